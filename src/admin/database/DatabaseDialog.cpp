/*
 * Lets the user point at a database by folder and name, then passes the accepted pair on to the
 * chosen operation. SetupWindow fills the places and shows a first folder. After that, the folder
 * list and the places both lead back to ShowFolder, which sets mFolder and refills the lists from
 * it. Picking a database merely copies its name into the edit field, so typed and picked names
 * take the same way through CmOk. CmOk settles mName before it asks the window to close, because
 * the operations run in CanClose and read mFolder and mName.
 */
#include "admin/database/DatabaseDialog.h"

#include "admin/database/DatabaseNameEdit.h"
#include "admin/database/NoDatabaseDialog.h"
#include "res/Strings.h"
#include "res/ids/Databases.h"
#include "rvdb/Database.h"
#include "rvdb/system/LastPath.h"
#include "rvos/Errors.h"
#include "workspace/Workspace.h"

#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStyle>

using namespace open_database;

namespace {

// A rename by a user who is not supervisor falls through to the common template, which is why
// SetupWindow changes the name label in that case.
DlgId TemplateFor(DbOperation operation)
{
    const MNDatabase& database = CurrentDatabase();
    if (operation == DbOperation::New && database.System().IsSingleUser())
        return Dlg::NewDatabase;
    if (operation == DbOperation::Rename && database.User().IsSupervisor())
        return Dlg::RenameDatabase;
    return Dlg::OpenDatabase;
}

HelpId HelpFor(DbOperation operation)
{
    switch (operation) {
    case DbOperation::Open:
        break;
    case DbOperation::New:
    case DbOperation::TranslateInto:
        return Help::NewDatabase;
    case DbOperation::Copy:
    case DbOperation::Rename:
        return Help::RenameDatabase;
    case DbOperation::TranslateFrom:
        return Help::ChooseDatabaseToTranslate;
    case DbOperation::Rebuild:
        return Help::ChooseDatabaseToRebuild;
    }
    return Help::OpenDatabase;
}

bool IsFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

int DbOpnDlg::DbOpnDlgExec(DbOperation operation, QWidget* parent)
{
    Workspace& workspace = Workspace::Current();
    if (LinkDialog* link = workspace.Editors().OpenLinkDialog())
        link->CloseWindow();

    const int result = DbOpnDlg(operation, parent ? parent : workspace.Frame().MainWindow()).Execute();
    // A caller with a parent gets the plain result even if no database is open. NoDbDialog passes
    // itself as parent, so it is not opened a second time from within itself.
    if (parent || CurrentDatabase().IsOpen())
        return result;
    return NoDbDialog::ChooseDatabaseOrExit() ? Ctl::Ok : Ctl::Cancel;
}

// The base class comes first and builds the controls from the template, so the name field exists
// by the time mNameEdit is bound to it.
DbOpnDlg::DbOpnDlg(DbOperation operation, QWidget* parent)
    : MNDialog(HelpFor(operation), parent, TemplateFor(operation)),
      mOperation(operation),
      mNameEdit(Control<RVT_TEdit>(Name)),
      mPlaces(ListPlaces(CurrentDatabase().System().FilesPath()))
{
}

void DbOpnDlg::SetupWindow()
{
    const MNDatabase& database = CurrentDatabase();
    SetCaption();
    // Ticked to begin with. CreateTarget reads it back, and on a single-user system a tick means
    // that the new database is not networked.
    SetChecked(SingleUser);
    SetControlText(SystemLocation, database.Options().systemLocation);
    if (mOperation == DbOperation::Rename && !database.User().IsSupervisor())
        SetControlText(NameLabel, LoadString(Str::NewDatabaseNameLabel));

    for (const Place& place : mPlaces)
        Control<QComboBox>(Drives).addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), place.name);
    ShowFolder(StartFolder());
    // Connected after the first folder is shown, so filling the lists sets off none of the
    // handlers.
    ConnectLists();

    if ((mOperation == DbOperation::Open || mOperation == DbOperation::Rename) && database.IsOpen())
        mNameEdit.setText(database.Name());
    FocusControl(Name);
}

void DbOpnDlg::SetCaption()
{
    switch (mOperation) {
    case DbOperation::Open:
        break;
    case DbOperation::New:
    case DbOperation::TranslateInto:
        setWindowTitle(LoadString(Str::CreateDatabaseCaption));
        break;
    case DbOperation::Copy:
        setWindowTitle(LoadString(Str::CopyDatabaseCaption));
        break;
    case DbOperation::Rename:
        setWindowTitle(FormatString(Str::RenameDatabaseCaption, CurrentDatabase().Name()));
        break;
    case DbOperation::TranslateFrom:
        setWindowTitle(LoadString(Str::TranslateDatabaseCaption));
        break;
    case DbOperation::Rebuild:
        setWindowTitle(LoadString(Str::RebuildDatabaseCaption));
        break;
    }
}

void DbOpnDlg::ConnectLists()
{
    const auto takeName = [this](const QListWidgetItem* item) {
        if (item) {
            mNameEdit.Reset();
            mNameEdit.setText(item->text());
        }
    };
    auto& databases = Control<QListWidget>(Databases);
    // Pressing a row that is already selected changes no selection, so the press is connected as
    // well; it brings the row's name back after the user has typed another. When the selection
    // becomes empty, value(0) is null and the field keeps its text.
    connect(&databases, &QListWidget::itemSelectionChanged, this,
            [&databases, takeName] { takeName(databases.selectedItems().value(0)); });
    connect(&databases, &QListWidget::itemPressed, this, takeName);
    connect(&databases, &QListWidget::itemDoubleClicked, this, &DbOpnDlg::CmOk);

    // Queued, since the list is still busy with the row that is about to go.
    auto& folders = Control<QListWidget>(Folders);
    connect(&folders, &QListWidget::doubleClicked, this, &DbOpnDlg::EnterSelectedFolder, Qt::QueuedConnection);
    folders.installEventFilter(this);
    connect(&Control<QComboBox>(Drives), &QComboBox::activated, this, &DbOpnDlg::CmDriveCombobox_CloseUp);
}

QString DbOpnDlg::StartFolder() const
{
    // Open starts where the last database was, and the others at the open one; without either, in the files folder.
    const MNDatabase& database = CurrentDatabase();
    QString folder = database.Path();
    if (mOperation == DbOperation::Open) {
        MNLastPath lastPath(database.User());
        const bool isRead = !Failed(lastPath.Transfer(TransferMode::Read));
        // With nothing remembered, or a list that cannot be read, the path is empty. IsFolder
        // refuses it and the files folder is used, as it is for a remembered folder that has since
        // gone.
        folder = isRead ? lastPath.GetLastDatabase().value_or(RememberedDatabase()).path : QString();
    }
    return IsFolder(folder) ? folder : database.System().FilesPath();
}

void DbOpnDlg::ShowFolder(const QString& folder)
{
    mFolder = AsFolderPath(folder);
    ShowFolderPath();
    // The combo box sends activated for a user's choice alone, so setting the index here does not
    // call CmDriveCombobox_CloseUp and start over.
    Control<QComboBox>(Drives).setCurrentIndex(FindPlace(mPlaces, mFolder));

    auto& folders = Control<QListWidget>(Folders);
    const QIcon icon = style()->standardIcon(QStyle::SP_DirIcon);
    folders.clear();
    for (const QString& name : ListFolders(mFolder))
        folders.addItem(new QListWidgetItem(icon, name));

    auto& databases = Control<QListWidget>(Databases);
    // A name typed before changing folder stays in the field, since the list sends no selection
    // signals while it is refilled.
    const QSignalBlocker keepsName(databases);
    databases.clear();
    databases.addItems(ListDatabases(mFolder));
}

void DbOpnDlg::ShowFolderPath()
{
    auto& label = Control<QLabel>(CurrentFolder);
    // Takes off margin and frame on both sides and one widest character to spare. With a minimum
    // width of 300, margin 2, frame 1 and widest character 14, the room is 300 - 6 - 14 = 280.
    // Cutting on the left keeps the innermost folder readable, and the tooltip has the whole path.
    const int room = label.minimumWidth() - 2 * (label.margin() + label.frameWidth()) - label.fontMetrics().maxWidth();
    label.setText(label.fontMetrics().elidedText(mFolder, Qt::ElideLeft, room));
    label.setToolTip(mFolder);
}

void DbOpnDlg::EnterSelectedFolder()
{
    const QListWidgetItem* item = Control<QListWidget>(Folders).currentItem();
    if (!item)
        return;
    // The entry ".." needs no case of its own: "/data/sales/" and ".." are joined and cleaned to
    // "/data/".
    const QString folder = AsFolderPath(mFolder + item->text());
    // On a folder the execute permission is what allows entering it. If it is missing the folder
    // stays unopened and the user is told why, including when it has vanished since it was listed.
    if (const QFileInfo info(folder); info.isExecutable())
        ShowFolder(folder);
    else
        Check(info.exists() ? Status::ReadOnly : Status::NotFound, FormatString(Str::OpeningFolder, folder));
}

void DbOpnDlg::CmDriveCombobox_CloseUp(int place)
{
    // The index fits mPlaces because SetupWindow added the places to the combo box in that order.
    const QString& root = mPlaces[place].root;
    MNLastPath lastPath(CurrentDatabase().User());
    const QString last = Failed(lastPath.Transfer(TransferMode::Read)) ? QString() : lastPath.GetDriveDirectory(root);
    ShowFolder(IsFolder(last) ? last : root);
}

bool DbOpnDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Return in the folder list opens the folder. Returning true stops the key here, so it does
    // not go on to the dialog.
    if (watched == FindControl(Folders) && event->type() == QEvent::KeyPress) {
        if (const int key = static_cast<QKeyEvent*>(event)->key(); key == Qt::Key_Return || key == Qt::Key_Enter) {
            EnterSelectedFolder();
            return true;
        }
    }
    return MNDialog::eventFilter(watched, event);
}

std::optional<QString> DbOpnDlg::CheckForValidName() const
{
    const auto& databases = Control<QListWidget>(Databases);
    // The exact spelling is tried first, then one that ignores case. With "Sales" and "SALES" both
    // listed, "SALES" finds itself, while "sales" finds the first match.
    for (const Qt::MatchFlags match : {Qt::MatchFlags(Qt::MatchExactly), Qt::MatchFlags(Qt::MatchFixedString)}) {
        if (const QListWidgetItem* item = databases.findItems(mNameEdit.text(), match).value(0))
            return item->text();
    }
    return std::nullopt;
}

void DbOpnDlg::CmOk()
{
    const QString typed = mNameEdit.text().trimmed();
    if (typed.isEmpty())
        return;

    const std::optional<QString> listed = CheckForValidName();
    // Open insists on a listed name. The other operations also take an unlisted one if it is
    // valid; a listed name needs no such test, as ListDatabases has already applied it.
    if (!listed && (mOperation == DbOperation::Open || !IsValidDatabaseName(typed))) {
        RVErrorRecord::ShowMessage(Str::InvalidDatabaseName);
        mNameEdit.Reset();
        FocusControl(Name);
        return;
    }
    mName = listed.value_or(typed);
    CloseWindow(Ctl::Ok);
}
