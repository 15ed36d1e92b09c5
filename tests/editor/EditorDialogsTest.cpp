/*
 * Works the editor's dialogs with clicks and key presses and then checks the text or settings they
 * leave behind. Each test first tells the script which dialog or message will come and what to do
 * in it, and only then runs the command or presses the key that opens it. Messages are announced
 * in the same way, before the input that causes them.
 */
#include "EditorFixture.h"
#include "editor/SearchStrings.h"
#include "res/ids/Edits.h"
#include "rvos/Clock.h"
#include "support/Desktop.h"

#include <QComboBox>

using EditorDialogs = EditorFixture;

TEST_F(EditorDialogs, FindNextWalksThroughTheMatches)
{
    // The search strings are shared beyond one test, so old ones would spoil the counts below.
    MNSearchStrings::Shared() = {};
    SoundRecorder sounds;
    // Position 12 is the end of the text, so nothing lies ahead of the caret until the search
    // starts from the beginning.
    editor.ResetEditor({.text = "smith, Smith", .caret = EditorCaretPos{.offset = 12}});
    script.ExpectDialog(Dlg::FindText, [&](QDialog& dialog) {
        Click(dialog, find_text::FindNext);
        EXPECT_EQ(sounds.beeps, 1);

        Click(dialog, find_text::FromBeginning);
        TypeInto(dialog, find_text::SearchFor, "SMITH\n");
        EXPECT_EQ(editor.SelectedText(), "smith");
        PressKey(Qt::Key_Return);
        EXPECT_EQ(editor.SelectedText(), "Smith");
        // The search does not wrap around: after the second match it reports failure and leaves
        // the selection where it was.
        script.ExpectMessage("String not found");
        PressKey(Qt::Key_Return);
        EXPECT_EQ(editor.SelectedText(), "Smith");
        EXPECT_EQ(ControlOf<QComboBox>(dialog, find_text::SearchFor).count(), 1);
        PressKey(Qt::Key_Escape);
    });
    PressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(MNSearchStrings::Shared().All(), QStringList{"SMITH"});
}

TEST_F(EditorDialogs, ReplaceAsksAboutEachMatch)
{
    Load("cat Cat cat");
    // The tab moves to the replacement field and the line end confirms the dialog.
    script.ExpectDialog(Dlg::ReplaceText, [](QDialog&) { TypeText("cat\tdog\n"); });
    // The answers go to the matches in order, so "Cat" is kept. That it is asked about at all
    // shows that case is ignored.
    for (const Answer answer : {Answer::Yes, Answer::No, Answer::Yes})
        script.ExpectMessage("Replace This String?", answer);
    PressKey(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(editor.Text(), "dog Cat dog");
    EXPECT_TRUE(editor.IsModified());
}

TEST_F(EditorDialogs, TabsAndMarginsChangeOnlyWhenBothAreRight)
{
    using namespace tabs_and_margins;
    Load("text");
    script.ExpectDialog(Dlg::TabsAndMargins, [](QDialog& dialog) { Click(dialog, Ctl::Ok); });
    editor.RunCommand(Cmd::TabsAndMargins);

    script.ExpectDialog(Dlg::TabsAndMargins, [&](QDialog& dialog) {
        Click(dialog, WrapAtWidth);
        // Each row has one wrong field and one good one, so the message must come from the wrong
        // one. The dialog stays open after each refusal.
        for (const auto& [tabs, wrap, message] :
             {std::tuple("2a", "5", "Please input only numbers."),
              std::tuple("0", "5", "Value is too big or too small"),
              std::tuple("1", "2.5.1", "Please input only numbers."), std::tuple("1", "50", "Value is too big")}) {
            TypeInto(dialog, TabWidth, tabs);
            TypeInto(dialog, WrapWidth, wrap);
            script.ExpectMessage(message);
            Click(dialog, Ctl::Ok);
        }
        Click(dialog, Ctl::Cancel);
    });
    editor.RunCommand(Cmd::TabsAndMargins);
    EXPECT_FALSE(editor.IsModified());

    script.ExpectDialog(Dlg::TabsAndMargins, [](QDialog& dialog) {
        EXPECT_EQ(ControlOf<QLineEdit>(dialog, TabWidth).text(), "0.25");
        TypeInto(dialog, TabWidth, ".3");
        Click(dialog, WrapAtWidth);
        TypeText("49.99\n");
    });
    editor.RunCommand(Cmd::TabsAndMargins);
    const EditorTextData data = editor.GetTextData();
    // Widths are kept in hundredths: .3 becomes 30 and 49.99 becomes 4999, just under the 50
    // refused above.
    EXPECT_EQ(std::pair(data.tabWidth, data.wrapWidth), std::pair(30, 4999));

    // Choosing the fixed width again goes on to its field.
    script.ExpectDialog(Dlg::TabsAndMargins, [](QDialog& dialog) {
        TypeInto(dialog, TabWidth, ".3");
        Click(dialog, WrapAtWidth);
        TypeText("3\n");
    });
    editor.RunCommand(Cmd::TabsAndMargins);
    EXPECT_EQ(editor.GetTextData().wrapWidth, 300);
}

TEST_F(EditorDialogs, MergeCodesReplaceTheSelection)
{
    Load("Dear you,");
    // Selects "you" and leaves the comma, which therefore ends the result.
    editor.SetSel(5, 8);
    script.ExpectDialog(Dlg::MergeCodes, [](QDialog& dialog) {
        // Clicked out of order on purpose of the check below: the codes come out in address order,
        // with the name on its own line.
        for (const int box : {merge_codes::City, merge_codes::FirstName, merge_codes::State})
            Click(dialog, box);
        Click(dialog, Ctl::Ok);
    });
    editor.RunCommand(Cmd::InsertMergeCodes);
    EXPECT_EQ(editor.Text(), "Dear [First Name]\n[City], [State],");
}

TEST_F(EditorDialogs, TheCalendarInsertsTheChosenDayUnlessReadOnly)
{
    // The clock stands at March 11, so one press of Right gives March 12 whatever the real date.
    const ManualClock clock({2026, 3, 11, 0});
    for (const auto& [readOnly, key, text] :
         {std::tuple(false, Qt::Key_Return, "Mar 12, 2026 call"), std::tuple(false, Qt::Key_Escape, "call"),
          std::tuple(true, Qt::Key_Return, "call")}) {
        editor.ResetEditor({.text = "call", .readOnly = readOnly});
        script.ExpectDialog(Dlg::DatePicker, [lastKey = key](QDialog&) {
            PressKey(Qt::Key_Right);
            PressKey(lastKey);
        });
        editor.RunCommand(Cmd::Calendar);
        EXPECT_EQ(editor.Text(), text);
    }
}
