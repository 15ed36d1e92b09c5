// The notes editor's commands, whether they come from its keys, its own menu or the main window's.
#include "editor/EditorMenuButton.h"
#include "editor/TextEditor.h"
#include "editor/dialogs/FindTextDialog.h"
#include "editor/dialogs/MergeCodesDialog.h"
#include "editor/dialogs/ReplaceTextDialog.h"
#include "editor/dialogs/TabsAndMarginsDialog.h"
#include "editor/text/Inches.h"
#include "platform/Commands.h"
#include "res/ids/Commands.h"
#include "res/ids/Editor.h"
#include "rvdb/format/DateFormat.h"
#include "rvos/Clock.h"
#include "rvos/Text.h"
#include "ui/calendar/CalendarDialog.h"
#include "ui/edits/UserFormats.h"
#include "workspace/ListView.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>

namespace {

constexpr int kLongestNumberToDial = 39;

bool ClipboardHasText()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

// RunCommand refuses these commands in a read-only note and otherwise sends them to
// RunEditingCommand, so a command added there must be listed here too, or it ends in RunCommand's
// default and does nothing. The calendar is left out: it opens in a read-only note as well, and
// InsertDateFromCalendar looks at mReadOnly itself.
bool ChangesText(CmdId command)
{
    switch (command) {
    case Cmd::Cut:
    case Cmd::Paste:
    case Cmd::DeleteCharacter:
    case Cmd::DeleteLine:
    case Cmd::DeleteWord:
    case Cmd::InsertDate:
    case Cmd::InsertTime:
    case Cmd::InsertIndent:
    case Cmd::InsertMergeCodes:
    case Cmd::Replace:
        return true;
    default:
        return false;
    }
}

/// "Jul 19, 1995"
QString DateInText(un_date_time date)
{
    // Matches a comma with exactly four characters between it and the end, so "Jul 19,1995"
    // becomes "Jul 19, 1995". A date that has the space already has five characters there and
    // stays as it is.
    static const QRegularExpression kCommaBeforeYear(QStringLiteral(",(?=.{4}$)"));
    return RvdbFormatDate(date, DateStyle::Compact, UserPreferences()).replace(kCommaBeforeYear, QStringLiteral(", "));
}

ReplaceAnswer AskToReplace()
{
    switch (RVErrorRecord::ShowMessage(Str::ReplaceThisString, Box::YesNoCancel, Str::VerifyOptionCaption)) {
    case Answer::Yes:
        return ReplaceAnswer::Replace;
    case Answer::No:
        return ReplaceAnswer::Skip;
    default:
        return ReplaceAnswer::Stop;
    }
}

} // namespace

bool MNTextEditor::CanRunCommand(CmdId command) const
{
    // Tabs and margins alter no text, so ChangesText does not cover them and they are named here.
    if (mReadOnly && (ChangesText(command) || command == Cmd::TabsAndMargins))
        return false;
    if (command == Cmd::Cut || command == Cmd::Copy)
        return Cursor().HasSelection();
    return command != Cmd::Paste || ClipboardHasText();
}

void MNTextEditor::RunCommand(CmdId command)
{
    if (!mActive)
        return;
    if (ChangesText(command)) {
        if (!RefuseIfReadOnly())
            FinishEdit(RunEditingCommand(command));
        return;
    }

    using enum NoteDocument::TypingMode;
    switch (command) {
    case Cmd::Copy:
        return CopyToClipboard();
    case Cmd::ToggleInsert:
        mTypingMode = mTypingMode == Insert ? Overtype : Insert;
        return PaintEditor();
    case Cmd::EditorEscape:
        return EscapeKey();
    case Cmd::EditorCommit:
        return emit CommitRequested();
    case Cmd::EditorMenu:
        return mMenuButton ? mMenuButton->ShowMenu() : PopupMenuAtTop();
    case Cmd::EditorPopup:
        return PopupMenuAtTop();
    case Cmd::GrowShrinkText:
        return GrowShrink();
    case Cmd::TabsAndMargins:
        return EditorTabsAndMargins();
    case Cmd::FindText:
        return FindTextDlg();
    case Cmd::PhoneDialer:
        return EditorDialer();
    case Cmd::Calendar:
        return InsertDateFromCalendar();
    default:
        return;
    }
}

LimitHit MNTextEditor::RunEditingCommand(CmdId command)
{
    switch (command) {
    case Cmd::Paste:
        return PasteFromClipboard();
    case Cmd::InsertDate:
        return mNote.InsertSetApart(DateInText(RvosGetNow()));
    case Cmd::InsertTime:
        return mNote.InsertSetApart(RvdbFormatTime(RvosGetNow().Minutes(), TimeStyle::Edit, UserPreferences()));
    case Cmd::InsertIndent:
        return mNote.InsertIndent();
    case Cmd::InsertMergeCodes:
        return InsertMergeCodes();
    case Cmd::Replace:
        return ReplaceTextDlg();
    // The copy comes first, because it reads the selection that the next call deletes.
    case Cmd::Cut:
        CopyToClipboard();
        mNote.DeleteSelection();
        break;
    case Cmd::DeleteCharacter:
        mNote.DelChar();
        break;
    case Cmd::DeleteLine:
        mNote.DelLine();
        break;
    case Cmd::DeleteWord:
        mNote.DelWord();
        break;
    default:
        break;
    }
    return LimitHit::None;
}

// The point is in the editor's own coordinates. With Qt::AlignHCenter it marks the middle of the
// menu: for x 300, a menu 200 wide opens at 200.
void MNTextEditor::PopupMenu(QPoint point, Qt::Alignment alignment)
{
    setFocus();
    const auto menu = LoadEditorMenu(*this);
    if (alignment == Qt::AlignHCenter)
        point.rx() -= menu->sizeHint().width() / 2;

    // Events are still handled while the menu is open, and one of them may destroy the editor. The
    // guarded pointer is then null, and the test below keeps RunCommand from being called on a
    // dead object.
    const QPointer alive(this);
    const std::optional<CmdId> chosen = menu->Track(mapToGlobal(point));
    if (alive && chosen)
        RunCommand(*chosen);
}

void MNTextEditor::PopupMenuAtTop()
{
    PopupMenu({contentsRect().center().x(), contentsRect().top()}, Qt::AlignHCenter);
}

// Escape works in two steps: while there is a selection it only drops that, and the signal goes
// out when nothing is selected.
void MNTextEditor::EscapeKey()
{
    if (!Cursor().HasSelection())
        return emit EscapePressed();
    Cursor().DropSelection();
    PaintEditor();
}

void MNTextEditor::GrowShrink()
{
    // With a zoom button, zooming is left to whoever listens to the signal. Without one, the
    // current list view toggles its note, and nothing happens if there is no such view.
    if (mZoomButton)
        emit ZoomRequested();
    else if (ListView* view = Workspace::Current().Views().CurrentView())
        view->CmToggleNote();
}

void MNTextEditor::CopyToClipboard() const
{
    if (Cursor().HasSelection())
        QApplication::clipboard()->setText(SelectedText());
}

LimitHit MNTextEditor::PasteFromClipboard()
{
    if (ClipboardHasText())
        return mNote.InsertText(QApplication::clipboard()->text());
    RVErrorRecord::ShowMessage(Str::ClipboardHasNoText, Box::Information);
    return LimitHit::None;
}

void MNTextEditor::InsertDateFromCalendar()
{
    const std::optional<un_date_time> date = MNCalendarDlg::Pick(window(), RvosGetNow());
    // The calendar does not take the editing path of RunCommand, so the read-only check and
    // FinishEdit are done here.
    if (date && !mReadOnly)
        FinishEdit(mNote.InsertSetApart(DateInText(*date)));
}

LimitHit MNTextEditor::InsertMergeCodes()
{
    MNEditorMailMergeDlg dialog(window());
    // RunCommand looked at mReadOnly before the dialog opened; it is read again because it may
    // have changed meanwhile.
    if (dialog.Execute() != Ctl::Ok || mReadOnly)
        return LimitHit::None;
    return mNote.InsertText(MergeCodesText(dialog.Chosen()));
}

void MNTextEditor::EditorTabsAndMargins()
{
    // The dialog works in hundredths of an inch: at 96 dots per inch, a wrap width of 480 pixels
    // is passed as 500.
    const int windowWidth = UnitsToHundredths(int(mNote.Text().Breaker().WrapWidth()), logicalDpiX());
    EditorTabsAndMarginsDialog dialog(window(), mMargins, windowWidth);
    // The dialog also answers Cancel when OK was pressed with nothing altered, so the note is not
    // marked as modified then.
    if (dialog.Execute() != Ctl::Ok)
        return;
    mMargins = dialog.Margins();
    if (!mReadOnly)
        mNote.SetModified(true);
    // The new widths must be in force before the caret is looked for, since they can move it to
    // another row. FollowCaret then scrolls sideways and repaints.
    GetWinDimension();
    Cursor().ScrollToCaret();
    FollowCaret();
}

void MNTextEditor::FindTextDlg()
{
    // The dialog writes its controls into mSearch before it calls this function, so SearchText
    // works with the new settings while the dialog stays open.
    EditorFindTextDialog dialog(*this, mSearch, [this](MatchAtCaret atCaret) {
        const bool found = SearchText(mNote, mSearch, atCaret);
        if (found)
            FollowCaret();
        return found;
    });
    dialog.Execute();
}

LimitHit MNTextEditor::ReplaceTextDlg()
{
    if (EditorReplaceTextDialog(window(), mSearch).Execute() != Ctl::Ok || mReadOnly)
        return LimitHit::None;
    // The caret is brought into view before the question, so that the user can see the place it is
    // about.
    const ReplaceResult result = ReplaceText(mNote, mSearch, [this] {
        FollowCaret();
        return AskToReplace();
    });
    if (result == ReplaceResult::NotFound)
        RVErrorRecord::ShowMessage(Str::StringNotFound, Box::Information);
    return result == ReplaceResult::NoRoom ? LimitHit::Characters : LimitHit::None;
}

void MNTextEditor::EditorDialer()
{
    // Cutting at \n and then at \r ends the line at whichever comes first: "555-0100\r\nAnn" gives
    // "555-0100".
    const QString firstLine = SelectedText().section(u'\n', 0, 0).section(u'\r', 0, 0);
    Workspace::Current().Telephony().ShowDialer(RvosCopyField(firstLine, kLongestNumberToDial), window());
}
