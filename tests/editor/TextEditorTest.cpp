/*
 * Sends real key, mouse, input method and accessibility events to a focused editor and checks its
 * text, its signals and what it reports to the workspace. The fixture gives it a dialog and a
 * second field, so that keys could go astray and the focus has somewhere to go. Messages and menus
 * are scripted before the key or click that raises them. Commands that go through the workspace,
 * such as dialing, are read from the calls it recorded.
 */
#include "EditorFixture.h"
#include "editor/text/Characters.h"
#include "platform/Commands.h"
#include "rvos/Clock.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>

using TextEditor = EditorFixture;

TEST_F(TextEditor, KeepsItsKeysFromTheDialogAndItsShortcuts)
{
    // The editor uses Ctrl+L itself, to delete the line, so this shortcut must stay silent. Ctrl+M
    // means nothing to it and has to reach the window.
    QShortcut taken(Qt::CTRL | Qt::Key_L, &window);
    QShortcut left(Qt::CTRL | Qt::Key_M, &window);
    const QSignalSpy takenSpy(&taken, &QShortcut::activated);
    const QSignalSpy leftSpy(&left, &QShortcut::activated);
    const QSignalSpy committed(&editor, &MNTextEditor::CommitRequested);
    const QSignalSpy escaped(&editor, &MNTextEditor::EscapePressed);
    const QSignalSpy zoomed(&editor, &MNTextEditor::ZoomRequested);

    Load("gone\n");
    PressKey(Qt::Key_L, Qt::ControlModifier);
    PressKey(Qt::Key_M, Qt::ControlModifier);
    TypeText("a\tb\nc");
    // The caret is at the end, so there is nothing to delete. The next key selects c, which gives
    // the first Esc a selection to drop.
    PressKey(Qt::Key_Delete, Qt::ShiftModifier);
    PressKey(Qt::Key_Left, Qt::ShiftModifier);
    PressKey(Qt::Key_Escape);
    EXPECT_EQ(escaped.size(), 0) << "the first Esc only drops the selection";
    PressKey(Qt::Key_Escape);
    PressKey(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    PressKey(Qt::Key_G, Qt::ControlModifier);

    // Tab and Enter went into the text instead of moving the focus or pressing a button of the
    // dialog, and Esc did not close it.
    EXPECT_EQ(editor.Text(), "a\tb\nc");
    EXPECT_TRUE(window.isVisible() && editor.hasFocus());
    EXPECT_EQ(takenSpy.size(), 0);
    for (const QSignalSpy* spy : {&leftSpy, &committed, &escaped, &zoomed})
        EXPECT_EQ(spy->size(), 1) << spy->signal().toStdString();
}

TEST_F(TextEditor, TakesTextFromAnInputMethod)
{
    Load("");
    // Text still being composed is not part of the note yet, so it must not mark the note as
    // modified.
    QInputMethodEvent composing("´", {});
    QApplication::sendEvent(&editor, &composing);
    EXPECT_FALSE(editor.IsModified());

    QInputMethodEvent composed;
    composed.setCommitString("é😀");
    QApplication::sendEvent(&editor, &composed);
    // One Backspace takes both code units of the emoji and leaves the é committed with it.
    PressKey(Qt::Key_Backspace);
    EXPECT_EQ(editor.Text(), "é");
}

TEST_F(TextEditor, StaysModifiedUntilTheTextIsSaved)
{
    const QSignalSpy changes(&editor, &MNTextEditor::ModifiedChanged);
    editor.ResetEditor({.text = "b", .tabWidth = 30, .wrapWidth = 610});
    // Nothing was changed, so the answer is No at once; no message is scripted here.
    EXPECT_EQ(editor.GetTextData(MessageButtons::YesNoCancel).answer, Answer::No);

    TypeText("aa");
    script.ExpectMessage("Do You Wish to Save the Modifications?", Answer::Cancel);
    EXPECT_EQ(editor.GetTextData(MessageButtons::YesNoCancel).answer, Answer::Cancel);

    // Without buttons to offer it does not ask and answers Yes. Reading the text is not saving it:
    // the editor stays modified until MarkSaved().
    const EditorTextData data = editor.GetTextData();
    EXPECT_EQ(std::tuple(data.answer, data.text, data.tabWidth, data.wrapWidth),
              std::tuple(Answer::Yes, "aab", 30, 610));
    EXPECT_TRUE(editor.IsModified());
    editor.MarkSaved();
    EXPECT_FALSE(editor.IsModified());
    // One signal for the first typed character and one for MarkSaved(); the second a changes
    // nothing about the state.
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(TextEditor, SaysWhenALimitIsReached)
{
    // One message is for the load, as seven characters exceed the limit of five, and one for the
    // typed x. Text() still gives back the whole text.
    script.ExpectMessage("Max characters exceeded").ExpectMessage("Max characters exceeded");
    editor.ResetEditor({.text = "one\ntwo", .maxCharacters = 5});
    TypeText("x");
    EXPECT_EQ(editor.Text(), "one\ntwo");
}

TEST_F(TextEditor, ReadOnlyRefusesEveryChange)
{
    editor.ResetEditor({.text = "text", .readOnly = true});
    // Copying changes nothing, so it works in read-only mode and needs no scripted message.
    editor.SetSel(0, 2);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "te");

    for (const Qt::Key key :
         {Qt::Key_X, Qt::Key_V, Qt::Key_L, Qt::Key_D, Qt::Key_T, Qt::Key_I, Qt::Key_R, Qt::Key_Delete}) {
        // Scripted anew for each key, because each refused key brings up its own message.
        script.ExpectMessage("Changes not allowed in read-only mode.");
        PressKey(key, Qt::ControlModifier);
    }
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete}) {
        script.ExpectMessage("Changes not allowed in read-only mode.");
        PressKey(key);
    }
    EXPECT_EQ(editor.Text(), "text");

    script.ExpectMenu([](QMenu& menu) {
        QStringList enabled;
        for (const QAction* item : menu.findChildren<QAction*>()) {
            // Leaves out the shortcut, which follows a tab in the item's text, and the ampersand
            // of the Alt key.
            if (CommandOf(item) && item->isEnabled())
                enabled += item->text().section(u'\t', 0, 0).remove(u'&');
        }
        EXPECT_EQ(enabled.join(", "), "Copy, Find Text..., Grow/Shrink Text, Phone Dialer..., Calendar");
    });
    PressKey(Qt::Key_M, Qt::AltModifier);
}

TEST_F(TextEditor, CutsPastesAndDials)
{
    Load("555-1234\nrest");
    // Selects "555-1234", the line break and "re". Only the first line of it is dialed, while the
    // cut below takes all eleven characters.
    editor.SetSel(0, 11);
    PressKey(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(workspace.calls.contains("ShowDialer 555-1234"));

    script.ExpectMenu(Cmd::Cut);
    Click(editor, notes_editor::MenuButton);
    Settle();
    Activate(window);
    // "st" is left after the cut, so pasting at its end gives the number behind it.
    PressKey(Qt::Key_End);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor.Text(), "st555-1234\nre");

    QApplication::clipboard()->clear();
    script.ExpectMessage("Clipboard does not contain Text Formatted Data");
    PressKey(Qt::Key_V, Qt::ControlModifier);
}

TEST_F(TextEditor, InsertsTheDateAndTimeEvenWhenOvertyping)
{
    // The last value is minutes of the day: 15 * 60 + 30 is 3:30 pm.
    const ManualClock clock({2026, 3, 11, 15 * 60 + 30});
    Load("end");
    // Switches to overtyping. The date and time are inserted all the same and leave "end" whole;
    // then the typed E replaces just the e.
    PressKey(Qt::Key_Insert);
    PressKey(Qt::Key_D, Qt::ControlModifier);
    PressKey(Qt::Key_T, Qt::ControlModifier);
    TypeText("E");
    EXPECT_EQ(editor.Text(), "Mar 11, 2026 3:30 pm End");
    EXPECT_FALSE(workspace.status.insert);
}

TEST_F(TextEditor, HoldsTheMenusAndStatusBarWhileItHasTheFocus)
{
    editor.ResetEditor({.text = "a\nbc", .readOnly = true, .caret = EditorCaretPos{.offset = 4}});
    EXPECT_EQ(workspace.textEditor, &editor);
    EXPECT_TRUE(workspace.status.editorMode && workspace.status.readOnly);
    EXPECT_EQ(std::pair(workspace.status.line, workspace.status.column), std::pair(2, 3));

    QMenuBar menuBar(&window);
    menuBar.show();
    // A menu bar that takes the focus must not release the editor, or its menu commands would have
    // nothing to act on. Another field does release it.
    menuBar.setFocus(Qt::MenuBarFocusReason);
    EXPECT_EQ(workspace.textEditor, &editor);

    field.setFocus();
    EXPECT_EQ(workspace.textEditor, nullptr);
    EXPECT_FALSE(workspace.status.editorMode || workspace.status.readOnly);

    editor.setFocus();
    editor.DeactivateEditor();
    EXPECT_EQ(workspace.textEditor, nullptr);
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(TextEditor, DraggingBelowTheWindowSelectsOnUntilTheEnd)
{
    const QString text = QString("line\n").repeated(14) + "last";
    Load(text);
    const QPoint below(editor.width() / 2, editor.height() + 20);
    QTest::mousePress(&editor, Qt::LeftButton, {}, {3, 5});
    QTest::mouseMove(&editor, below);
    // The mouse rests below the editor and no further move is sent, so the selection can grow only
    // while the editor scrolls by itself. Waiting lets that happen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.SelectedText() == text; }));
    QTest::mouseRelease(&editor, Qt::LeftButton, {}, below);
    EXPECT_GT(editor.GetCaretPos().firstLine, 0);

    // A double click drops the selection and does not select a word.
    QTest::mouseDClick(&editor, Qt::LeftButton, {}, {20, 5});
    EXPECT_EQ(editor.SelectedText(), "");
}

TEST_F(TextEditor, AClickBelowTheWholeRowsScrollsOnlyWithoutASelection)
{
    const QString text = QString("line\n").repeated(30) + "last";
    // Two pixels above the bottom edge is the row that is only partly visible.
    const QPoint below(20, editor.height() - 2);
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
        Load(text);
        QTest::mouseClick(&editor, Qt::LeftButton, modifier, below);
        // A plain click there scrolls by one line to bring the row into view. With Shift the click
        // selects up to it and the view stays.
        EXPECT_EQ(editor.GetCaretPos().firstLine, modifier == Qt::NoModifier ? 1 : 0);
        EXPECT_EQ(editor.SelectedText().isEmpty(), modifier == Qt::NoModifier);
    }
}

TEST_F(TextEditor, ScrollsSidewaysToTheCaretInAWideNote)
{
    const auto bars = editor.findChildren<QScrollBar*>();
    const QScrollBar& bar = **std::ranges::find(bars, Qt::Horizontal, &QScrollBar::orientation);
    Load(QString("word ").repeated(40));
    // The loaded note wraps at the window's width, so there is nothing to scroll to sideways.
    EXPECT_FALSE(bar.isVisible());

    // Gives no text, so the words loaded above stay and are laid out in rows wider than the
    // window.
    editor.ResetEditor({.wrapWidth = 4000});
    PressKey(Qt::Key_End);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_GT(bar.value(), 0);
    const auto caretX = [&] { return editor.inputMethodQuery(Qt::ImCursorRectangle).toRect().x(); };
    EXPECT_TRUE(editor.rect().contains(editor.inputMethodQuery(Qt::ImCursorRectangle).toRect()));

    // The bar moves the text by whole average characters, as far as the last one.
    const int average = QFontMetrics(editor.inputMethodQuery(Qt::ImFont).value<QFont>()).averageCharWidth();
    // The bar was found as a const reference, but the widget itself is not const, so it may be
    // moved.
    auto& steps = const_cast<QScrollBar&>(bar);
    const int before = caretX();
    steps.triggerAction(QAbstractSlider::SliderSingleStepSub);
    // Scrolling one step back moves the text, and the caret with it, to the right by one average
    // character.
    EXPECT_EQ(caretX() - before, average);
    steps.setValue(0);
    const int leftmost = caretX();
    steps.setValue(steps.maximum());
    EXPECT_EQ((leftmost - caretX()) % average, 0);
}

TEST_F(TextEditor, ScreenReadersReadTheNoteMoveTheCaretAndEditAsTheKeysWould)
{
    Load(QString("one two\nthree") + kIndentMarker + "four");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&editor);
    QAccessibleTextInterface* text = accessible->textInterface();
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    ASSERT_TRUE(text && editable);
    // Eight for "one two" and its break, five for "three", one for the marker and four for "four".
    EXPECT_EQ(text->characterCount(), 18);
    EXPECT_EQ(text->text(4, 7), "two");
    EXPECT_EQ(text->text(8, -1), "three four") << "the indent marker reads as a blank";
    int bars = 0;
    for (int index = 0; index < accessible->childCount(); ++index) {
        if (QAccessibleInterface* child = accessible->child(index); child->role() == QAccessible::ScrollBar) {
            EXPECT_EQ(child->text(QAccessible::Name), accessible->text(QAccessible::Name)) << "as its scroll bars";
            ++bars;
        }
    }
    EXPECT_EQ(bars, 2);

    // The offsets come in reverse order, caret before anchor, and have to be read back in
    // ascending order.
    text->setSelection(0, 7, 4);
    EXPECT_EQ(editor.SelectedText(), "two");
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(4, 7));
    EXPECT_EQ(text->selectionCount(), 1);
    // Placing the caret drops the selection, hence the count of 0 below.
    text->setCursorPosition(3);
    EXPECT_EQ(text->cursorPosition(), 3);
    EXPECT_EQ(text->selectionCount(), 0);
    EXPECT_EQ(text->characterRect(3).topLeft(),
              editor.mapToGlobal(editor.inputMethodQuery(Qt::ImCursorRectangle).toRect().topLeft()));

    // Each call works on the result of the one before: "one 2", then "#one 2", then "#ne 2" once
    // the o at offset 1 is gone.
    editable->replaceText(4, 7, "2");
    editable->insertText(0, "#");
    editable->deleteText(1, 2);
    EXPECT_EQ(editor.Text(), QString("#ne 2\nthree") + kIndentMarker + "four");
    EXPECT_TRUE(editor.IsModified());

    editor.ResetEditor({.text = "text", .readOnly = true});
    // No message is scripted: the keyboard's refusal is spoken in a message, this one is silent.
    editable->insertText(0, "x");
    EXPECT_EQ(editor.Text(), "text") << "refused, and without a message";
}
