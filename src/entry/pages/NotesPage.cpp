/*
 * Shows an entry's notes in a text editor and reads them back. Empty notes appear as a placeholder
 * text, which Fill selects, the event filter keeps selected on a plain click, and ReadBack turns
 * into empty notes again.
 */
#include "entry/pages/NotesPage.h"

#include "editor/TextEditor.h"
#include "res/Strings.h"
#include "res/ids/EntryEditor.h"
#include "rvdb/Database.h"

#include <QMouseEvent>

namespace {

constexpr int kBlanksOfMultipleModify = 78;

} // namespace

NotesPage::NotesPage(MNEntryModify& editor)
    : EditorPart(editor), mText(editor.Control<MNTextEditor>(entry_editor::Notes))
{
    connect(&mText, &MNTextEditor::CommitRequested, &editor, &MNDialog::CmOk);
    connect(&mText, &MNTextEditor::ZoomRequested, &editor, &MNEntryModify::CmHandleZoomButton);
    connect(&mText, &MNTextEditor::EscapePressed, this, &NotesPage::Leave);
    connect(&mText, &MNTextEditor::FocusChanged, this, &NotesPage::ShowFocus);
    mText.installEventFilter(this);
}

QString NotesPage::ShownText() const
{
    if (Changes())
        return QString(kBlanksOfMultipleModify, u' ');
    return mRecord.notes.text.isEmpty() ? LoadString(Str::UnspecifiedNotes) : mRecord.notes.text;
}

// An entry without notes says so, and saying so is stored as no notes.
void NotesPage::Fill()
{
    mText.ResetEditor({.text = ShownText(),
                       .tabWidth = mRecord.notes.tabWidth,
                       .wrapWidth = mRecord.notes.wrapWidth,
                       .readOnly = Changes() || !mEditor.MayModify(),
                       .font = Database().User().textFont});
    // Comes after ResetEditor, for it judges the text and the modified and read-only states that
    // the editor has now.
    SelectUntouchedPlaceholder();
}

bool NotesPage::ShowsUntouchedPlaceholder() const
{
    // As soon as the user has changed something, the text counts as their own, even if it reads
    // like the placeholder.
    return !mText.IsReadOnly() && !mText.IsModified() && mText.Text() == LoadString(Str::UnspecifiedNotes);
}

// What the user types first replaces the "Unspecified." of empty notes instead of being stored in front of it.
void NotesPage::SelectUntouchedPlaceholder()
{
    if (ShowsUntouchedPlaceholder())
        mText.SelectFromStart();
}

// A click into the untouched placeholder keeps it whole and selected, rather than putting the caret inside it.
bool NotesPage::eventFilter(QObject* watched, QEvent* event)
{
    const bool isPress = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (watched != &mText || !isPress || !ShowsUntouchedPlaceholder())
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    // Other buttons, and clicks with a modifier such as Shift, go on to the editor as usual.
    if (mouse->button() != Qt::LeftButton || mouse->modifiers() != Qt::NoModifier)
        return false;
    SelectUntouchedPlaceholder();
    // Swallows the press, so that the editor cannot set its caret and lose the selection.
    return true;
}

void NotesPage::ReadBack()
{
    const EditorTextData data = mText.GetTextData();
    // Without a Yes the record keeps its former notes and widths.
    if (data.answer != Answer::Yes)
        return;
    // Compares the whole text: "unspecified." is stored as no notes, but "Unspecified. Call back"
    // is kept as it stands. The widths are stored in both cases.
    const bool isUnspecified = data.text.compare(LoadString(Str::UnspecifiedNotes), Qt::CaseInsensitive) == 0;
    mRecord.notes.text = isUnspecified ? QString() : data.text;
    mRecord.notes.tabWidth = data.tabWidth;
    mRecord.notes.wrapWidth = data.wrapWidth;
}

void NotesPage::ShowFocus(bool focused)
{
    const StrId caption = focused && mEditor.MayModify() ? Str::NotesLabelFocused : Str::NotesLabelIdle;
    mEditor.SetControlText(entry_editor::NotesLabel, LoadString(caption));
}

void NotesPage::Leave()
{
    // Unchanged text is left without a question. After any answer but Yes the focus stays where it
    // is.
    if (!mText.IsModified() || RVErrorRecord::ShowMessage(Str::ExitTextField, Box::YesNo) == Answer::Yes)
        mEditor.FocusControl(Ctl::Ok);
}
