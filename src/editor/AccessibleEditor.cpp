/*
 * Answers Qt's accessibility queries about a notes editor and reports its changes to a screen
 * reader. Queries read the editor's present state, while changes are found by comparing that state
 * with the text and caret remembered from the last announcement. AnnounceEdits fetches the
 * editor's interface only while accessibility is active, and its Announce sends at most one text
 * event and then one caret event. Edits that a reader asks for go through the editor's own
 * selection and commands.
 */
#include "editor/AccessibleEditor.h"

#include "editor/TextEditor.h"
#include "editor/text/Characters.h"
#include "res/ids/Editor.h"
#include "ui/AccessibleParts.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace {

/// The indent marker is invisible: a reader gets a blank in its place, so that the offsets stay those of the note.
QString ReadableText(const MNTextEditor& editor)
{
    return editor.Text().replace(kIndentMarker, u' ');
}

class AccessibleEditor : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleEditor(MNTextEditor* editor)
        : QAccessibleWidget(editor, QAccessible::EditableText),
          mLastText(ReadableText(*editor)),
          mLastCaret(editor->GetCaretPos().offset)
    {
    }

    void Announce()
    {
        const QString text = ReadableText(Editor());
        // The remembered text is replaced before the event goes out, so a nested call during the
        // event finds nothing new to report.
        if (text != mLastText)
            AnnounceChange(std::exchange(mLastText, text), text);
        // The caret follows the text, so that its offset refers to text the reader has already
        // been told of.
        if (const int caret = cursorPosition(); caret != std::exchange(mLastCaret, caret)) {
            QAccessibleTextCursorEvent moved(&Editor(), caret);
            QAccessible::updateAccessibility(&moved);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Each base of a multiple inheritance has its own address, and a void pointer cannot be
        // adjusted later, so the cast to the exact interface must happen here.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        // The value drops the markers instead of blanking them, so offsets do not apply to it: a
        // note of 5 characters with one marker has a value of 4.
        return kind == QAccessible::Value ? Editor().Text().remove(kIndentMarker) : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.multiLine = true;
        result.selectableText = true;
        result.readOnly = Editor().IsReadOnly();
        result.editable = !Editor().IsReadOnly();
        return result;
    }

    // The text

    QString text(int start, int end) const override
    {
        const QString text = ReadableText(Editor());
        start = std::clamp(start, 0, static_cast<int>(text.size()));
        // A negative end means the end of the text, and an end before the start gives an empty
        // result. With 10 characters, (4, -1) reads 4 to 10 and (8, 3) reads nothing.
        end = end < 0 ? static_cast<int>(text.size()) : std::clamp(end, start, static_cast<int>(text.size()));
        return text.mid(start, end - start);
    }

    int characterCount() const override { return static_cast<int>(Editor().Text().size()); }

    // Only the caret's place is known outside the painting.
    QRect characterRect(int offset) const override
    {
        if (offset != cursorPosition())
            return {};
        const QRect caret = Editor().inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return caret.translated(Editor().mapToGlobal(QPoint()));
    }

    int offsetAtPoint(const QPoint&) const override { return -1; }
    // Moves the caret to the start of the substring, which also drops any selection.
    void scrollToSubstring(int start, int) override { setCursorPosition(start); }
    QString attributes(int, int* start, int* end) const override
    {
        *start = *end = -1;
        return {};
    }

    // The caret and the selection

    int cursorPosition() const override { return Editor().GetCaretPos().offset; }
    void setCursorPosition(int position) override { Editor().SetSel(position, position); }
    int selectionCount() const override { return Editor().SelectionRange().IsEmpty() ? 0 : 1; }

    void selection(int index, int* start, int* end) const override
    {
        const TextRange selected = Editor().SelectionRange();
        *start = index == 0 && !selected.IsEmpty() ? selected.start : 0;
        *end = index == 0 && !selected.IsEmpty() ? selected.end : 0;
    }

    // The editor has a single selection, so adding one replaces it.
    void addSelection(int start, int end) override { Editor().SetSel(start, end); }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            Editor().SetSel(start, end);
    }
    void removeSelection(int index) override
    {
        // Collapses the selection to the caret and leaves the text alone.
        if (index == 0)
            setCursorPosition(cursorPosition());
    }

    // Editing, within the note's limits, and not at all when it is read-only

    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }

    void replaceText(int start, int end, const QString& text) override
    {
        if (!Editor().IsActive() || Editor().IsReadOnly())
            return;
        Editor().SetSel(start, end);
        // Without the test on the offsets, an empty replacement of an empty range would run the
        // Delete key's command with nothing selected.
        if (!text.isEmpty())
            Editor().ReplaceSel(text);
        else if (start != end)
            Editor().RunCommand(Cmd::DeleteCharacter); // which takes the selection
    }

private:
    // The cast holds because the constructor takes nothing but an MNTextEditor. The widget must
    // still exist.
    MNTextEditor& Editor() const { return static_cast<MNTextEditor&>(*widget()); }

    // Reduces the difference to one replaced stretch between a common beginning and a common end.
    // From "cat" to "cut", start is 1 and kept is 1, so "a" is replaced by "u". From "aa" to
    // "aaa", start is 2 and the bounds hold kept at 0, giving an insertion of "a" at 2; without
    // them the same letters would count twice.
    void AnnounceChange(const QString& before, const QString& after)
    {
        const auto [same, rest] = std::ranges::mismatch(before, after);
        const auto start = static_cast<int>(same - before.begin());
        int kept = 0; // at the end, and not within what came before `start`
        while (kept < before.size() - start && kept < after.size() - start &&
               before[before.size() - 1 - kept] == after[after.size() - 1 - kept])
            ++kept;
        const QString removed = before.mid(start, before.size() - start - kept);
        const QString inserted = after.mid(start, after.size() - start - kept);
        if (removed.isEmpty()) {
            QAccessibleTextInsertEvent event(&Editor(), start, inserted);
            QAccessible::updateAccessibility(&event);
        } else if (inserted.isEmpty()) {
            QAccessibleTextRemoveEvent event(&Editor(), start, removed);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextUpdateEvent event(&Editor(), start, removed, inserted);
            QAccessible::updateAccessibility(&event);
        }
    }

    QString mLastText;
    int mLastCaret;
};

} // namespace

void MakeEditorsAccessible()
{
    InstallAccessibleInterface<MNTextEditor, AccessibleEditor>();
}

void AnnounceEdits(MNTextEditor& editor)
{
    // Nothing is compared meanwhile, so an interface that exists already reports the edits made in
    // between as one difference later.
    if (!QAccessible::isActive())
        return;
    // An interface created by this query starts from the present text and caret, so its first
    // Announce has nothing to send.
    if (auto* accessible = dynamic_cast<AccessibleEditor*>(QAccessible::queryAccessibleInterface(&editor)))
        accessible->Announce();
}
