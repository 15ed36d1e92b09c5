/*
 * Builds the main window, passes refreshes and font changes on to the open views, and controls how
 * the window closes. The constructor creates the parts that its members refer to; SetupWindow adds
 * the ribbon, layout and command bindings, and must run before the ribbon is used. At the end,
 * CanClose deals with editors, settings and views in that order, and DestroyChildren deletes what
 * is left.
 */
#include "app/frame/Frame.h"

#include "app/App.h"
#include "app/bars/MainRibbon.h"
#include "app/bars/StatusBar.h"
#include "res/Strings.h"
#include "res/ids/Shell.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "ui/MdiClient.h"
#include "ui/progress/SelectThermoDialog.h"
#include "views/window/ViewWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kScreenMarginPercent = 5;

// The margin is taken off every side. A screen of 1920 by 1080 loses 96 pixels left and right and
// 54 above and below, which leaves 1728 by 972.
QRect DefaultPlacement(const QRect& screen)
{
    const int across = screen.width() * kScreenMarginPercent / 100;
    const int down = screen.height() * kScreenMarginPercent / 100;
    return screen.adjusted(across, down, -across, -down);
}

QString VerbOf(EntryAction action)
{
    switch (action) {
    case EntryAction::Modify:
        return LoadString(Str::ModifyVerb);
    case EntryAction::Delete:
        return LoadString(Str::DeleteVerb);
    case EntryAction::Finish:
        // Finish is served by the return after the switch, which also gives the function a result
        // on every path.
        break;
    }
    return LoadString(Str::FinishVerb);
}

} // namespace

// Members are initialised in the order of their declaration, so the client and the status bar must
// be declared before mViews and mHelpFilter, which take references to them.
RVFrame::RVFrame(MNApp& app)
    : mApp(app),
      mClient(new MNClient(this)),
      mStatusBar(new MNStatusBar(this)),
      mMenus(*this),
      mViews(*mClient),
      mHelpFilter(*menuBar(), *mStatusBar)
{
    setWindowTitle(LoadString(Str::ProductName));
    setGeometry(DefaultPlacement(screen()->geometry()));
}

void RVFrame::SetupWindow()
{
    // BindWindowCommands dereferences the ribbon, so it has to exist before the commands are
    // bound.
    mRibbon = new MNMainRibbon(this);
    setCentralWidget(new QWidget(this));
    auto* layout = new QVBoxLayout(centralWidget());
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(mRibbon);
    layout->addWidget(mClient);
    layout->addWidget(mStatusBar);
    // No smaller than keeps the menu bar on one line, the bars whole and a list window usable.
    mClient->setMinimumSize(MNViewWindow::SmallestSize());
    setMinimumWidth(std::max({menuBar()->sizeHint().width(), mRibbon->sizeHint().width(), minimumSizeHint().width()}));

    BindFileCommands();
    BindPrintCommands();
    BindEntryCommands();
    BindSearchCommands();
    BindToolsCommands();
    BindSetupCommands();
    BindWindowCommands();
    BindHelpCommands();
    mMenus.UpdateEntryOptions();
    mMenus.UpdateSearchOptions();
    ReadStartup();
}

void RVFrame::DestroyChildren()
{
    mEditors.CloseLinkDialog();
    mEditors.DeleteEditors();
    // The search starts again after each deletion, because deleting one dialog may take others
    // with it and a list made beforehand could hold dead pointers.
    while (auto* dialog = findChild<QDialog*>({}, Qt::FindDirectChildrenOnly))
        delete dialog;
    mViews.DeleteViews();
    hide();
}

void RVFrame::BindToView(CmdId command, std::function<void(ListView&)> handler)
{
    mMenus.Bind(command, [this, handler = std::move(handler)] {
        // The view is looked up when the command runs, so the handler gets the one that is current
        // then and not at binding time.
        if (ListView* view = mViews.CurrentView())
            handler(*view);
    });
}

void RVFrame::DetermineRefreshStatus(const MNEntry* entry)
{
    for (ListView* view : mViews.OpenViews())
        view->DetermineRefreshStatus(entry);
}

void RVFrame::Refresh(bool force)
{
    // Without force, the current view is brought up to date ahead of the others.
    if (ListView* current = mViews.CurrentView(); current && !force)
        current->Refresh(false);
    for (ListView* view : mViews.OpenViews())
        view->Refresh(force);
    mEditors.RefreshDialogControls();

    // Focus moves only if it lies outside the current view's window, so a control inside that
    // window keeps the keyboard.
    if (ListView* current = mViews.CurrentView(); current && !current->Window().isAncestorOf(focusWidget()))
        current->Window().setFocus();
}

void RVFrame::ChangeFont()
{
    for (ListView* view : mViews.OpenViews())
        view->ChangeFont();
}

int RVFrame::ForEachSelected(MNEntry& entry, const EntryOperation& operation)
{
    return MNSelectThermoDlg(entry, operation, nullptr).Run();
}

void RVFrame::FailureMsg(EntryAction action, int count)
{
    RVErrorRecord::ShowText(FormatString(Str::UnableToChangeEntries, VerbOf(action), count), Box::Information);
}

bool RVFrame::AreYouSure(EntryAction action, int count)
{
    // The number picks the first part of the ending and the action the second. Finishing three
    // entries joins SeveralEntriesEnding and QuestionMark.
    const QString ending = LoadString(count == 1 ? Str::OneEntryEnding : Str::SeveralEntriesEnding) +
                           LoadString(action == EntryAction::Delete ? Str::FromTheDatabase : Str::QuestionMark);
    return Accepted(RVErrorRecord::ShowText(FormatString(Str::AreYouSure, VerbOf(action), count, ending), Box::YesNo));
}

// Gets its answer by closing the editors, so true means that none is open any more and the caller
// may go on.
bool RVFrame::canModifyingCurrentDatabase(StrId operation)
{
    const MNDatabase* database = mApp.Database();
    return mEditors.CloseEditors(FormatString(operation, database ? database->Name() : QString()));
}

MainBarStates RVFrame::GetButtonStates() const
{
    return mRibbon->GetButtonStates();
}

void RVFrame::SetButtonStates(const MainBarStates& states)
{
    mRibbon->SetButtonStates(states);
}

// The editors come first because the user can still cancel there, before anything is saved.
// Settings are saved while the views are still open, which means they may be saved even if a view
// then refuses to close.
bool RVFrame::CanClose(bool saveSettings)
{
    if (!canModifyingCurrentDatabase(Str::ExitingApplication))
        return false;
    if (saveSettings)
        saveAtExit();
    return mViews.CloseAllViews();
}

bool RVFrame::event(QEvent* event)
{
    // When a dialog and its progress box close together, a window manager may give the keyboard to no window at all.
    if (event->type() == QEvent::WindowUnblocked && QGuiApplication::applicationState() == Qt::ApplicationActive)
        QMetaObject::invokeMethod(this, &RVFrame::ActivateIfAlone, Qt::QueuedConnection);
    return QMainWindow::event(event);
}

// Called through the event queue, so that dialogs that are closing together can finish first. A
// count of 1 means that this window is the only visible one at top level; with a second one the
// activation is left alone.
void RVFrame::ActivateIfAlone()
{
    if (isVisible() && std::ranges::count_if(QApplication::topLevelWidgets(), &QWidget::isVisible) == 1)
        activateWindow();
}

void RVFrame::closeEvent(QCloseEvent* event)
{
    // If the application refuses, the event is not accepted, the window stays open and Closed is
    // not emitted.
    event->setAccepted(mApp.CanClose());
    if (event->isAccepted())
        emit Closed();
}
