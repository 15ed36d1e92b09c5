// The controls that an editor answers when its template has them, which those of addresses and calls do not.
#include "EntryEditorFixture.h"
#include "entry/fields/AssignmentBlock.h"
#include "entry/fields/KeypadBlock.h"
#include "entry/timing/ElapsedTimeBlock.h"
#include "entry/timing/Timing.h"
#include "res/ids/Timing.h"
#include "res/ids/WhoCat.h"
#include "ui/edits/Edit.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>

using namespace entry_editor;

namespace {

// Opens an ordinary address editor and adds controls that its template lacks, so the code behind
// them can be tried by itself. The blocks are built in the tests after their controls have been
// added.
class OptionalControls : public EntryEditorFixture
{
protected:
    OptionalControls() : EntryEditorFixture(TestDatabase::Networked) {}

    template <typename Widget>
    Widget& AddControl(int id)
    {
        // The editor is the parent and deletes the control. The object name holds the id in
        // decimal, and show() is needed because a child added to a visible window stays hidden
        // without it.
        auto* control = new Widget(&editor);
        control->setObjectName(QString::number(id));
        control->show();
        return *control;
    }

    MNEntryModify& editor = Add(EntryType::Address);
    // Refers to the record inside the editor, so what a test sets here is what the blocks read and
    // change. It must be declared after editor.
    EntryRecord& record = editor.Entry().Record();
};

TEST_F(OptionalControls, TheElapsedTimeIsSetOnlyByTyping)
{
    auto& field = AddControl<MNRealTIEdit>(ElapsedTimeInput);
    auto& button = AddControl<QPushButton>(TimingButton);
    record.timing = {kNow, 0, 0, false};
    ElapsedTimeBlock block(editor);
    block.Fill();

    // Time passes while the field is left alone, and validating it must not turn the shown value
    // into a correction.
    clock.Advance(std::chrono::minutes(3));
    EXPECT_EQ(block.Validate(), std::nullopt);
    field.setText("+2 m");
    EXPECT_EQ(block.Validate(), std::nullopt);
    // Three minutes have passed and the typed offset adds two. The result of 50 for five minutes
    // shows that elapsed time is counted in tenths of a minute.
    EXPECT_EQ(ElapsedTime(record.timing, RvosGetNow()), 50);

    script.ExpectDialog(Dlg::TimingInformation, [](QDialog& dialog) {
        Click(dialog, timing_information::TimerOff);
        Click(dialog, Ctl::Ok);
    });
    button.click();
    EXPECT_TRUE(record.timing.stopped);

    field.setText("soon");
    script.ExpectMessage("");
    // On bad input, Validate names the control to return to; no value means that the field is
    // fine.
    EXPECT_EQ(block.Validate(), ElapsedTimeInput);
}

TEST_F(OptionalControls, TheKeypadTypesItsNumber)
{
    auto& number = AddControl<QLineEdit>(KeypadNumber);
    AddControl<QPushButton>(KeypadDial);
    std::vector<QPushButton*> keys;
    // Keys are numbered from the first one: 0 to 9 are the digits, 10 is the hash and 11 the star,
    // so this order types "*70#".
    for (const int key : {11, 7, 0, 10})
        keys.push_back(&AddControl<QPushButton>(FirstKeypadKey + key));
    const KeypadBlock block(editor);

    std::ranges::for_each(keys, &QPushButton::click);
    EXPECT_EQ(number.text(), "*70#");
    // After a key the focus is on the dial button, so Enter could dial straight away.
    EXPECT_EQ(FocusedId(), KeypadDial);
}

TEST_F(OptionalControls, TheRecipientsButtonShowsWhoIsChosen)
{
    auto& button = AddControl<QPushButton>(MailTo);
    auto& summary = AddControl<QLabel>(MailToText);
    AssignmentBlock block(editor);
    // The session ends with this statement; only Bob's number is kept. The summary is brought up
    // to date by the OK below, even though nothing is changed in the dialog.
    record.mailTo = {WhoOfUser(book.Login("Bob")->User().Number())};

    script.ExpectDialog<MNDialog>([](QDialog& dialog) { Click(dialog, Ctl::Ok); });
    button.click();
    EXPECT_EQ(summary.text(), "Bob");
}

TEST_F(OptionalControls, TheNotesLabelFollowsTheFocusAndTheClipboardGetsWhatIsTyped)
{
    // Added when the editor is already open, so the editor has to find the label later, when the
    // focus moves.
    auto& label = AddControl<QLabel>(NotesLabel);
    PickTab(editor, EntryPageSection::Notes);
    EXPECT_EQ(label.text(), "&Text Menu");
    TypeInto(editor, Last, "Quill");
    EXPECT_EQ(label.text(), "&Text");

    // Copying takes the typed name from the open editor, which has not been saved.
    editor.CmHandleCopyToClipboardBtn();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Quill"));
}

} // namespace
