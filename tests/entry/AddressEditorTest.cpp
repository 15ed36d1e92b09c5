/*
 * Drives the entry editor as a user does, with keys, clicks, page changes and scripted dialogs,
 * and compares what its controls show with what the database holds afterwards. Closes() presses a
 * button and tells whether the editor went away; false means that it is still there, after a
 * refusal or with a further entry in it. One fixture has a single user. The other has a networked
 * database with a second user, Bob, whose locks and rights decide what can be edited.
 */
#include "EntryEditorFixture.h"
#include "editor/TextEditor.h"
#include "entry/fields/Salutations.h"
#include "res/ids/AddressFormats.h"
#include "res/ids/Edits.h"
#include "res/ids/Recurrence.h"
#include "res/ids/Storage.h"
#include "res/ids/Views.h"
#include "rvdb/system/InitFile.h"
#include "support/LocklessMount.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QRadioButton>

#include <functional>
#include <set>

using namespace entry_editor;
using Section = EntryPageSection;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AddressEditor : public EntryEditorFixture
{
protected:
    // Sets the alarm through the time picker. The answer is scripted before the click that opens
    // the picker, and the editor is activated afterwards so that the keys that follow reach it
    // again.
    void SetAlarm(MNEntryModify& editor, const QString& time)
    {
        script.ExpectDialog(Dlg::TimePicker, [time](QDialog&) { TypeText(time + '\n'); });
        Click(editor, Alarm);
        Activate(editor);
    }

    // Sends the two events of a real drag, entering and dropping. Both are handled before
    // sendEvent() returns, so the data may live on the stack.
    static void Drop(MNEntryModify& editor, const QStringList& files)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& file : files)
            urls.append(QUrl::fromLocalFile(file));
        data.setUrls(urls);
        QDragEnterEvent enter({}, Qt::CopyAction, &data, {}, {});
        QApplication::sendEvent(&editor, &enter);
        QDropEvent drop({}, Qt::CopyAction, &data, {}, {});
        QApplication::sendEvent(&editor, &drop);
    }
};

// Gives Bob his own login to the same database. As a member of the derived class he logs in after
// the book is set up and leaves before it is torn down.
class SharedAddressEditor : public EntryEditorFixture
{
protected:
    SharedAddressEditor() : EntryEditorFixture(TestDatabase::Networked) {}

    std::unique_ptr<MNDatabase> bob = book.Login("Bob");
};

TEST_F(AddressEditor, EveryFieldIsTypedSavedAndSurvivesAnotherVisit)
{
    MNEntryModify& editor = Add(EntryType::Address);
    EXPECT_EQ(editor.windowTitle(), "Adding Individual Address");
    // Typed in lower case, to see the fields capitalize it: o'neil is stored as O'Neil and,
    // further down, ny as NY. The last word goes into the date, and from July 19 tomorrow is July
    // 20.
    TypeText("o'neil\tzoë\tb\tprof.\t小林\tchef & owner\tØrsted A/S\ttomorrow\t");
    // Takes the focus to the work address, where the next text is typed.
    PressKey(Qt::Key_R, Qt::AltModifier);
    TypeText("1 main st\tFloor 2\tRoom 3\talbany\tny\t12207\tUSA");
    PickTab(editor, Section::HomeAddress);
    // The extra tabs skip the second and third line and the state, which have to be stored empty.
    TypeText("Große Straße 5\t\t\tKöln\t\t50667\tdeutschland");
    PickTab(editor, Section::PhoneNumbers);
    TypeText("2125551234\t12\t+49 221 123456789012");
    PickTab(editor, Section::Notes);
    TypeNotes("Ünïcode ✓\nsecond line");
    PickTab(editor, Section::CustomFields);
    TypeText("α\tβ");
    PickTab(editor, Section::EmailAddresses);
    TypeText("zoe@example.org\tz@example.net");
    ASSERT_TRUE(Closes(editor, Ctl::Ok));

    const EntryRecord saved = Newest(EntryType::Address);
    const AddressFields& address = saved.address;
    EXPECT_THAT((QStringList{address.last, address.first, address.initial, address.salutation, address.nickname,
                             address.title, address.company}),
                ElementsAre("O'Neil", "Zoë", "B", "Prof.", "小林", "Chef & Owner", "Ørsted A/S"));
    EXPECT_EQ(saved.date, un_date_time(1995, 7, 20));
    EXPECT_EQ(address.work, (PostalAddress{{"1 Main St", "Floor 2", "Room 3"}, "Albany", "NY", "12207", "USA"}));
    EXPECT_EQ(address.home, (PostalAddress{{"Große Straße 5"}, "Köln", "", "50667", "Deutschland"}));
    EXPECT_EQ(address.phones[0], (PhoneRow{"2125551234", "12", "Office"}));
    EXPECT_EQ(address.phones[1].number, "+49 221 123456789012");
    EXPECT_EQ(address.emails[1], (EmailRow{"Address 2", "z@example.net"}));
    EXPECT_EQ(saved.notes.text, "Ünïcode ✓\nsecond line");
    EXPECT_EQ(saved.custom[1], "β");

    MNEntryModify& again = Modify(saved.id);
    EXPECT_EQ(again.windowTitle(), "Individual Address ");
    // The typed salutation was remembered behind the four that the list starts with, so it is the
    // fifth.
    EXPECT_EQ(again.Control<QComboBox>(Salutation).itemText(4), "Prof.");
    // Shows each page once, backwards, so that its fields are filled and read again. The OK that
    // follows must store the record exactly as it was.
    for (int tab = 7; tab >= 0; --tab)
        PickTab(again, SectionFromTab(EntryType::Address, tab));
    ASSERT_TRUE(Closes(again, Ctl::Ok));
    EXPECT_EQ(book.Read(saved.id), saved);
}

TEST_F(AddressEditor, FullFieldsSurviveAVisitWhateverTheirCharacters)
{
    const EntryId id = book.AddAddress("Yoshida", "", [](EntryRecord& record) {
        // One character of two code units. A field that counted its limit in code units would cut
        // such text short or in half.
        const QString wide = u"\U00020BB7"_qs;
        record.address.initial = wide + wide;
        record.address.salutation = wide.repeated(AddressFields::kMaxSalutation);
        // The wide character takes the very last place, where a cut by code units would split it.
        record.address.work.city = QString(PostalAddress::kMaxCity - 1, u'X') + wide;
        record.address.emails[0] = {"Office", QString(100, u'x')};
    });
    // Read back before the visit, so that the comparison is with what the database holds and not
    // with what was handed to it.
    const AddressFields stored = book.Read(id).address;
    MNEntryModify& editor = Modify(id);
    PickTab(editor, Section::EmailAddresses);
    ASSERT_TRUE(Closes(editor, Ctl::Ok));

    const AddressFields saved = book.Read(id).address;
    EXPECT_EQ(saved.initial, stored.initial);
    EXPECT_EQ(saved.salutation, stored.salutation);
    EXPECT_EQ(saved.work.city, stored.work.city);
    EXPECT_EQ(saved.emails[0].address.size(), 100);
}

TEST_F(AddressEditor, OneEditorHoldsAnEntryUntilItIsCancelled)
{
    const EntryId id = book.AddAddress("Quill");
    MNEntryModify& editor = Modify(id);
    // The open editor already holds the entry, so no second one is made.
    EXPECT_EQ(MNEntryModify::ModifyEntry(id), nullptr);
    EXPECT_EQ(book->GetLockMode(id), LockMode::Exclusive);

    TypeText("Changed");
    ASSERT_TRUE(Closes(editor, Ctl::Cancel));
    EXPECT_EQ(book.Read(id).address.last, "Quill");
    // Cancelling has to give back the lock as well as drop the typed name, or the entry would stay
    // held.
    EXPECT_EQ(book->GetLockMode(id), LockMode::None);
}

TEST_F(AddressEditor, ABadOrUnwantedDateKeepsItOpenWithTheFocusThere)
{
    MNEntryModify& editor = Add(EntryType::Address);
    TypeInto(editor, Date, "soonish");
    // Moves the focus off the date, to prove that the refused OK brings it back there.
    editor.FocusControl(Last);
    ASSERT_FALSE(Closes(editor, Ctl::Ok));
    EXPECT_EQ(FocusedId(), Date);
    EXPECT_GT(sound.beeps, 0);

    // Replaces the refused word, which works because the field gets the focus with its text
    // selected.
    TypeText("yesterday");
    // Two questions for two attempts: the first is answered with Cancel and keeps the editor open,
    // the second lets the past date through.
    script.ExpectMessage("Please note that date is in past.", Answer::Cancel).ExpectMessage(Str::NoteIsInPast);
    ASSERT_FALSE(Closes(editor, Ctl::Ok));
    EXPECT_EQ(FocusedId(), Date);
    ASSERT_TRUE(Closes(editor, Ctl::Ok));

    EXPECT_TRUE(Closes(Modify(Newest(EntryType::Address).id), Ctl::Ok)) << "an unchanged date is not questioned";
}

TEST_F(AddressEditor, TheAlarmFollowsTheDate)
{
    MNEntryModify& editor = Add(EntryType::Address);
    // An alarm needs a day. The entry has no date yet, so setting the alarm fills in today's, and
    // clearing the date below turns the alarm off again.
    SetAlarm(editor, "3 pm");
    EXPECT_EQ(editor.ControlText(Date), "Wed-Jul 19, 1995");
    TypeInto(editor, Date, "none\t");
    EXPECT_FALSE(IsLatched(editor, Alarm));
    TypeInto(editor, Date, "tomorrow");
    SetAlarm(editor, "4 pm");
    ASSERT_TRUE(Closes(editor, Ctl::Ok));
    const EntryRecord saved = Newest(EntryType::Address);
    EXPECT_EQ(saved.alarm, un_date_time(1995, 7, 20, 16 * kMinutesPerHour));

    // Cancel has to come first: it leaves the stored alarm alone, so that the second round finds
    // it latched again and can remove it for good with OK.
    for (const int button : {Ctl::Cancel, Ctl::Ok}) {
        MNEntryModify& again = Modify(saved.id);
        EXPECT_TRUE(IsLatched(again, Alarm));
        Click(again, Finish);
        EXPECT_EQ(again.ControlText(Date), "None");
        EXPECT_FALSE(IsLatched(again, Alarm) || again.Control(Finish).isEnabled());
        ASSERT_TRUE(Closes(again, button));
        EXPECT_EQ(book.Read(saved.id).HasAlarm(), button == Ctl::Cancel);
    }
}

TEST_F(AddressEditor, AFollowUpCanRecur)
{
    MNEntryModify& editor = Add(EntryType::Address);
    script.ExpectDialog(Dlg::RecurringRule, [](QDialog& dialog) { Click(dialog, Ctl::Ok); });
    Click(editor, Recurring);
    // The rule decides the dates now, so the date can no longer be typed.
    EXPECT_FALSE(editor.Control(Date).isEnabled());
    ASSERT_TRUE(Closes(editor, Ctl::Ok));
    const EntryRecord saved = Newest(EntryType::Address);
    ASSERT_TRUE(saved.IsRecurring());

    MNEntryModify& again = Modify(saved.id);
    EXPECT_EQ(again.ControlText(Date), book->DescribeRecurrence(saved.recurrence));
    // Clicking a latched button and cancelling the dialog must neither release the button nor
    // change the stored rule.
    script.ExpectDialog(Dlg::RecurringRule, [](QDialog& dialog) { Click(dialog, Ctl::Cancel); });
    Click(again, Recurring);
    EXPECT_TRUE(IsLatched(again, Recurring));
    ASSERT_TRUE(Closes(again, Ctl::Ok));
    EXPECT_EQ(book.Read(saved.id), saved);
}

TEST_F(AddressEditor, AddAnotherStartsAfreshAndDuplicateGoesOnWithACopy)
{
    const EntryId call = book.AddCall("Ada");
    MNEntryModify& editor = Add(EntryType::Address);
    TypeText("Quill\t\t\tDr.");
    TypeInto(editor, FirstWorkField, "Main St");
    Drop(editor, {"/tmp/a.txt"});
    editor.addLinkRecord(call);

    // Saves the entry and goes on with a copy in the same editor, hence a false result although
    // the save worked.
    ASSERT_FALSE(Closes(editor, Duplicate));
    const EntryRecord first = Newest(EntryType::Address);
    EXPECT_THAT(LinksOf(first.id), ElementsAre(call));
    // Replaces the copied last name only; the salutation, the street and the attachment come from
    // the first entry.
    TypeText("Reed");
    ASSERT_FALSE(Closes(editor, AddAnother));
    const EntryRecord copy = Newest(EntryType::Address);
    EXPECT_EQ(copy.address.last + copy.address.salutation + copy.address.work.lines[0], "ReedDr.Main St");
    EXPECT_EQ(copy.attachments, first.attachments);
    EXPECT_EQ(copy.attachments.size(), 1U);

    // Still four, because Dr. was in the list before it was typed.
    EXPECT_EQ(editor.Control<QComboBox>(Salutation).count(), 4);
    ASSERT_TRUE(Closes(editor, Ctl::Ok));
    // OK on the untouched blank entry stores it too, with the fields of a new record and without
    // the attachment of the one before.
    const EntryRecord blank = Newest(EntryType::Address);
    EXPECT_EQ(blank.address, book->NewRecord(EntryType::Address).address);
    EXPECT_TRUE(blank.attachments.empty());
    // Attachments are copied, links are not: the call knows the first entry alone.
    EXPECT_THAT(LinksOf(call), ElementsAre(first.id));
}

TEST_F(AddressEditor, DeleteAsksBeforeItTouchesAnything)
{
    const EntryId id = book.AddAddress("Quill");
    MNEntryModify& editor = Modify(id);
    TypeInto(editor, FirstWorkField, "Main St");
    PickTab(editor, Section::Notes);
    script.ExpectMessage("Are you sure you want to delete this entry?", Answer::No);
    ASSERT_FALSE(Closes(editor, Delete));
    // Declining keeps what was typed on a page that has since been left.
    EXPECT_EQ(editor.Entry().Record().address.work.lines[0], "Main St");

    editor.addLinkRecord(book.AddCall("Ada"));
    script.ExpectMessage(Str::AreYouSureToDelete, Answer::Yes);
    ASSERT_TRUE(Closes(editor, Delete));
    EXPECT_TRUE(Stored(EntryType::Address).empty());
    // Deleting the address also removes the link at the call's end, so the call does not point to
    // an entry that is gone.
    EXPECT_TRUE(LinksOf(Newest(EntryType::PhoneCall).id).empty());
}

TEST_F(AddressEditor, TooManyAttachmentsLeadToTheirPage)
{
    MNEntryModify& editor = Add(EntryType::Address);
    // Fifty paths of 201 characters each, 10050 together.
    Drop(editor, QStringList(50, '/' + QString(200, 'x')));
    script.ExpectMessage(Str::TooManyAttachments);
    ASSERT_FALSE(Closes(editor, Ctl::Ok));
    EXPECT_EQ(FocusedId(), AttachmentList);
    // The refused save takes nothing out of the list, so the user can choose what to remove.
    EXPECT_EQ(editor.Control<QListWidget>(AttachmentList).count(), 50);
}

TEST_F(AddressEditor, TheFormatNamesAndHidesFieldsAndTheUserChoosesTheFirstPage)
{
    // A copy of the stored formats, which has to be saved before the editor opens and looks them
    // up.
    RVAddressCustomization formats = book->AddressFormats();
    RVAddressFormat& format = *formats.AddFormat("Abroad");
    // An empty label hides the field together with its caption.
    format.SetFieldLabel(eAddressFieldID::Last, "");
    format.SetFieldLabel(eAddressFieldID::Nickname, "");
    format.SetFieldLabel(eAddressFieldID::Company, "R&D centre");
    format.SetFieldLabel(eAddressFieldID::Zip, "Postcode");
    format.SetFieldLabel(eAddressFieldID::Salutation, "Form of address");
    formats.SetDefaultFormatName("Abroad");
    ASSERT_EQ(formats.Save(book.Database(), true), Status::Ok);
    WriteDefaultAddressSection(book->User(), Section::HomeAddress);

    MNEntryModify& editor = Add(EntryType::Address);
    EXPECT_EQ(editor.CurrentSection(), Section::HomeAddress);
    EXPECT_FALSE(editor.Control(Nickname).isVisible() || editor.Control(NicknameLabel).isVisible());
    // The doubled ampersand shows as one, and the single one gives the Alt key to c, not to a
    // letter of R&D.
    EXPECT_EQ(editor.ControlText(CompanyLabel), "R&&D &centre");
    EXPECT_EQ(editor.Control<QComboBox>(Salutation).lineEdit()->accessibleName(), "Form of address")
        << "what a screen reader reads as the keyboard reaches it";
    // Works by the field and not by its caption: Postcode has no z.
    PressKey(Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(FocusedId(), FirstHomeField + PostalField::kZip);
    ASSERT_FALSE(Closes(editor, AddAnother));
    // The last name, where a new entry usually begins, is hidden by this format, so the focus goes
    // to the next field.
    EXPECT_EQ(FocusedId(), First);
}

TEST_F(AddressEditor, InitialHasAHiddenAltKeyAndMrMsNone)
{
    MNEntryModify& editor = Modify(book.AddAddress("Quill"));
    EXPECT_EQ(editor.ControlText(InitialLabel), "Initial");
    EXPECT_EQ(editor.ControlText(SalutationLabel), "Mr/Ms");
    EXPECT_EQ(editor.Control<QComboBox>(Salutation).maxVisibleItems(), 4);

    // Starts from another page, as the hidden key has to work from there too. Alt+M then leads
    // nowhere and leaves the focus as it is.
    PickTab(editor, Section::PhoneNumbers);
    PressKey(Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(FocusedId(), Initial);
    PressKey(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(FocusedId(), Initial);
}

TEST_F(AddressEditor, ZoomedNotesFillTheWindowAndGiveItBack)
{
    MNEntryModify& editor = Add(EntryType::Address);
    PickTab(editor, Section::Notes);
    // The page has to be laid out before its sizes are measured; the same goes for the two waits
    // after zooming.
    Settle();
    auto& notes = editor.Control<MNTextEditor>(Notes);
    const QSize window = editor.size();
    const QSize usual = notes.size();

    emit notes.ZoomRequested();
    Settle();
    // Zooming gives the notes the room of the other controls and leaves the window's own size
    // alone.
    EXPECT_EQ(editor.size(), window);
    EXPECT_GT(notes.height(), window.height() * 3 / 4);
    emit notes.ZoomRequested();
    Settle();
    EXPECT_EQ(notes.size(), usual);

    EXPECT_EQ(notes.Text(), "Unspecified.");
    // Typing the placeholder itself, in whatever case, counts as saying nothing, so empty notes
    // are stored.
    TypeNotes("UNSPECIFIED.");
    script.ExpectMessage(Str::ExitTextField, Answer::Yes);
    PressKey(Qt::Key_Escape);
    EXPECT_EQ(FocusedId(), Ctl::Ok);
    ASSERT_TRUE(Closes(editor, Ctl::Ok));
    EXPECT_EQ(Newest(EntryType::Address).notes.text, "");
}

TEST_F(AddressEditor, TheFirstKeyReplacesTheUnspecifiedOfEmptyNotes)
{
    // One way to come to the notes before typing, and what is stored after it.
    struct Case
    {
        const char* way;
        std::function<void(MNTextEditor&)> reach;
        QString stored;
    };
    const QPoint inText(12, 6);
    // Captures the point by value, because the copies of this function in the table carry it
    // along.
    const auto click = [inText](MNTextEditor& notes) { QTest::mouseClick(&notes, Qt::LeftButton, {}, inText); };
    const std::vector<Case> cases{
        {"typing at once", [](MNTextEditor&) {}, "Call back"},
        {"after a click", click, "Call back"},
        {"after a double click",
         [inText](MNTextEditor& notes) { QTest::mouseDClick(&notes, Qt::LeftButton, {}, inText); }, "Call back"},
        {"after a click and Home",
         [click](MNTextEditor& notes) {
             click(notes);
             PressKey(Qt::Key_Home);
         },
         "Call backUnspecified."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        MNEntryModify& editor = Add(EntryType::Address);
        TypeText("Lamb");
        PickTab(editor, Section::Notes);
        Settle();
        auto& notes = editor.Control<MNTextEditor>(Notes);
        c.reach(notes);
        // Even a click into the middle of the placeholder leaves the caret in front of it.
        EXPECT_EQ(notes.GetCaretPos(), EditorCaretPos{});
        TypeText("Call back");
        ASSERT_TRUE(Closes(editor, Ctl::Ok));
        EXPECT_EQ(Newest(EntryType::Address).notes.text, c.stored);
    }

    // Notes that say something come up with the caret in front of them and nothing selected.
    const EntryId id = Stored(EntryType::Address).back();
    MNEntryModify& editor = Modify(id);
    PickTab(editor, Section::Notes);
    Settle();
    const auto& notes = editor.Control<MNTextEditor>(Notes);
    EXPECT_EQ(notes.GetCaretPos(), EditorCaretPos{});
    EXPECT_TRUE(notes.SelectedText().isEmpty());
    ASSERT_TRUE(Closes(editor, Ctl::Cancel));
}

TEST_F(AddressEditor, EmailAddressesAreReadByTheirDescriptions)
{
    MNEntryModify& editor = Add(EntryType::Address);
    PickTab(editor, Section::EmailAddresses);
    script.ExpectDialog(Dlg::EmailDescription, [](QDialog&) { TypeText("Work\n"); });
    Click(editor, FirstEmailDescription + 1);
    EXPECT_EQ(editor.Control(FirstEmailAddress).accessibleName(), "Address 1");
    // The description given to the second row becomes the name of its address field; the first row
    // keeps its default.
    EXPECT_EQ(editor.Control(FirstEmailAddress + 1).accessibleName(), "Work");
}

TEST_F(AddressEditor, PhoneRowsDialAndTakeDescriptionsAndDialCodes)
{
    MNEntryModify& editor = Add(EntryType::Address);
    PickTab(editor, Section::PhoneNumbers);
    EXPECT_EQ(editor.Control(PageArea).accessibleName(), "Phone Numbers");
    script.ExpectDialog(Dlg::PhoneDescription, [](QDialog&) { TypeText("R&D\n"); });
    Click(editor, FirstPhoneDescription + 2);
    Activate(editor);
    // What a screen reader calls each control of a row, the balloon staying its description.
    for (const auto& [row, caption] : {std::pair{0, "Office"}, {2, "R&D"}, {4, "Other, row 5"}, {5, "Other, row 6"}}) {
        const auto nameOf = [&](int first) { return editor.Control(first + row).accessibleName().toStdString(); };
        const auto readOf = [&](int first) {
            return QAccessible::queryAccessibleInterface(&editor.Control(first + row))->text(QAccessible::Name);
        };
        EXPECT_EQ(readOf(FirstPhoneDescription), caption);
        EXPECT_EQ(nameOf(FirstPhoneNumber), caption);
        EXPECT_EQ(nameOf(FirstExtension), std::string("Extension of ") + caption);
        EXPECT_EQ(nameOf(FirstDialButton), std::string("Dial ") + caption);
        EXPECT_EQ(nameOf(FirstDialCodeButton), std::string("Dial code of ") + caption);
    }
    EXPECT_EQ(editor.Control(FirstDialButton).accessibleDescription(), "Dial the phone");
    EXPECT_FALSE(editor.Control(FirstDialButton + 2).isEnabled());
    // Goes into the number of the row just described, which has the focus after the dialog. Until
    // then there was nothing to dial and the button was off.
    TypeText("555-1234");
    EXPECT_TRUE(editor.Control(FirstDialButton + 2).isEnabled());
    Click(editor, FirstDialButton + 2);
    EXPECT_THAT(workspace.calls, testing::Contains("DialPhoneRow 555-1234"));

    workspace.chosenDialCode = 5;
    // The two clicks give one beep between them, and the row is still saved with code 5.
    Click(editor, FirstDialCodeButton + 2);
    Click(editor, FirstDialCodeButton + 2);
    EXPECT_EQ(sound.beeps, 1);

    // A row whose caption was emptied is called by its number, no longer by the caption that it had.
    script.ExpectDialog(Dlg::PhoneDescription, [](QDialog&) {
        PressKey(Qt::Key_A, Qt::ControlModifier);
        PressKey(Qt::Key_Delete);
        PressKey(Qt::Key_Return);
    });
    Click(editor, FirstPhoneDescription);
    Activate(editor);
    EXPECT_EQ(editor.Control(FirstPhoneNumber).accessibleName(), "Phone number 1");
    EXPECT_EQ(editor.Control(FirstExtension).accessibleName(), "Extension of Phone number 1");
    EXPECT_EQ(editor.Control(FirstDialButton).accessibleName(), "Dial Phone number 1");
    EXPECT_EQ(editor.Control(FirstDialCodeButton).accessibleName(), "Dial code of Phone number 1");
    ASSERT_TRUE(Closes(editor, Ctl::Ok));
    const PhoneRow row = Newest(EntryType::Address).address.phones[2];
    EXPECT_EQ(row.description, "R&D");
    EXPECT_EQ(row.dialCode, 5);
}

TEST_F(AddressEditor, AnEmptiedDescriptionLeavesItsButtonBlankUntilThePageIsFilledAgain)
{
    // A page with described rows, the button and field of its second row, and the names expected
    // while the caption is blank and after it is filled in again.
    struct Case
    {
        Section page;
        DlgId dialog;
        int button;
        int field;
        QString restored;
        QString blankName; ///< what a screen reader calls the blank button and the row's field
    };
    const Case cases[] = {{Section::PhoneNumbers, Dlg::PhoneDescription, FirstPhoneDescription + 1,
                           FirstPhoneNumber + 1, "FAX", "Phone number 2"},
                          {Section::EmailAddresses, Dlg::EmailDescription, FirstEmailDescription + 1,
                           FirstEmailAddress + 1, "Address 2", "Address 2"}};
    // Asks as a screen reader would, since a button's name can come from its text as well as from
    // the name set for it.
    const auto nameOf = [](QWidget& control) {
        return QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Name);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restored.toStdString());
        MNEntryModify& editor = Add(EntryType::Address);
        PickTab(editor, c.page);
        script.ExpectDialog(c.dialog, [](QDialog&) {
            PressKey(Qt::Key_A, Qt::ControlModifier);
            PressKey(Qt::Key_Delete);
            PressKey(Qt::Key_Return);
        });
        Click(editor, c.button);
        EXPECT_EQ(editor.ControlText(c.button), "");
        EXPECT_EQ(nameOf(editor.Control(c.button)), c.blankName);
        EXPECT_EQ(nameOf(editor.Control(c.field)), c.blankName);
        // Leaving the page and coming back fills it again, which puts the default caption on the
        // button.
        PickTab(editor, Section::Notes);
        PickTab(editor, c.page);
        EXPECT_EQ(editor.ControlText(c.button), c.restored);
        EXPECT_EQ(nameOf(editor.Control(c.button)), c.restored);
        ASSERT_TRUE(Closes(editor, Ctl::Cancel));
    }
}

TEST_F(AddressEditor, TenSalutationsAreRememberedAndNoBlankOnes)
{
    // Blank ones are passed over and mr. counts as Mr. in another case. With 10 the list is full,
    // so 11 takes the last place from it and the older ones stay.
    for (const char* typed : {"", "   ", "mr.", "5", "6", "7", "8", "9", "10", "11"})
        RememberSalutation(book->User(), typed);
    EXPECT_THAT(ReadSalutations(book->User()), ElementsAre("Mr.", "Ms.", "Mrs.", "Dr.", "5", "6", "7", "8", "9", "11"));

    {
        // The block closes the settings before they are read again. Name4 was Dr.: reading stops
        // at that gap, so 5 and those after it disappear from view although they are still stored.
        MNUserInitFile settings(book->User());
        settings.SelectSection("Mr/Ms");
        settings.DeleteKey("Name4");
        settings.WriteString("Name1", QString(60, u'x'));
    }
    EXPECT_THAT(ReadSalutations(book->User()), ElementsAre(QString(50, u'x'), "Ms.", "Mrs."));

    // A new one fills the gap, and what is stored beside it stays as it is.
    RememberSalutation(book->User(), "Prof.");
    EXPECT_THAT(ReadSalutations(book->User()),
                ElementsAre(QString(50, u'x'), "Ms.", "Mrs.", "Prof.", "5", "6", "7", "8", "9", "11"));
    MNUserInitFile settings(book->User());
    settings.SelectSection("Mr/Ms");
    // The list shows the name cut to 50 characters, but the stored 60 are not overwritten when
    // another name is added.
    EXPECT_EQ(settings.ReadString("Name1"), QString(60, u'x'));
}

TEST_F(SharedAddressEditor, AnEntryInUseOpensReadOnlyAndIsNotWritten)
{
    const EntryId id = book.AddAddress("Quill", "Ada", [](EntryRecord& record) { record.date = kNow; });
    MNEntry held(*bob);
    // Bob holds the lock, so Ann's editor can open the entry for reading only.
    EXPECT_OK(held.Read(id, ReadParts::All, LockMode::Exclusive));

    script.ExpectMessage(Str::EntryInUseReadOnly);
    MNEntryModify& editor = Modify(id);
    EXPECT_EQ(editor.windowTitle(), "Individual Address Created By Ann");
    EXPECT_FALSE(editor.Control(Delete).isEnabled() || editor.Control(Finish).isEnabled() || editor.acceptDrops());
    // The editor does not become writable when the lock goes away; the typing that follows must
    // still be ignored.
    held.Unlock();
    TypeText("Changed");
    EXPECT_EQ(editor.ControlText(Last), "Quill");
    // The copy is a new entry, which takes typing again.
    ASSERT_FALSE(Closes(editor, Duplicate));
    TypeText("Changed");
    ASSERT_TRUE(Closes(editor, Ctl::Ok));
    EXPECT_EQ(book.Read(id).address.last, "Quill");
    EXPECT_EQ(Newest(EntryType::Address).address.last, "Changed");
}

// The controls of every page that would still take typing or a choice, or write a field, each named by its id.
std::set<int> Changeable(MNEntryModify& editor)
{
    const auto inRows = [](int id, int first, int rows) { return id >= first && id < first + rows; };
    // Buttons take no typing themselves, but these open a dialog or flip a state that ends up in
    // the record.
    const auto writesAField = [&](int id) {
        return id == DateButton || id == TimeButton || id == Recurring || id == Alarm || id == Notice ||
               id == Customize || inRows(id, FirstPhoneDescription, kPhoneRows) ||
               inRows(id, FirstDialCodeButton, kPhoneRows) || inRows(id, FirstEmailDescription, kEmailRows);
    };
    std::set<int> found;
    auto& tabs = editor.Control<TabStrip>(Tabs);
    for (int tab = 0; tab < tabs.Count(); ++tab) {
        // Goes through the pages by clicking their tabs, since what counts is what each page shows
        // when the user gets there.
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(tab).center());
        for (QWidget* widget : editor.findChildren<QWidget*>()) {
            const auto* edit = qobject_cast<QLineEdit*>(widget);
            const bool takes = (edit && !edit->isReadOnly()) || qobject_cast<QComboBox*>(widget) ||
                               qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget) ||
                               writesAField(ControlId(*widget));
            // Visible relative to the editor: controls of other pages and hidden fields do not
            // count, nor do disabled ones.
            if (takes && widget->isEnabled() && widget->isVisibleTo(&editor))
                found.insert(ControlId(*widget));
        }
        if (auto* notes = editor.FindControl<MNTextEditor>(Notes); notes && !notes->IsReadOnly())
            found.insert(Notes);
    }
    return found;
}

TEST_F(SharedAddressEditor, AnEntryThatMayNotBeModifiedTakesNoTyping)
{
    // Declared before the login that goes through it, so that the login is destroyed first and the
    // mount after it.
    LocklessMount share;
    const Permission everyone{Audience::Everyone, {}};
    // Everyone may look at the entries; who may modify them is the argument, and an empty one
    // leaves Bob out.
    const auto rightsOf = [everyone](Permission modify) {
        return [everyone, modify](EntryRecord& record) { record.rights = {everyone, modify}; };
    };
    const std::pair shared{book.AddAddress("Quill", "Ada", rightsOf(everyone)),
                           book.AddCall("Reed", rightsOf(everyone))};
    const std::pair viewed{book.AddAddress("Stone", "Sam", rightsOf({})), book.AddCall("Wood", rightsOf({}))};
    MNEntry heldAddress(*bob);
    MNEntry heldCall(*bob);
    std::unique_ptr<MNDatabase> throughShare;

    // One reason why an entry cannot be modified. Opening is a function, so that locks are taken
    // and messages scripted only when its turn comes.
    struct Way
    {
        const char* name;
        std::pair<EntryId, EntryId> entries; ///< an address and a call
        std::function<MNDatabase&()> open;   ///< the database in which the editors open
        bool mounts = false;
    };
    const Way ways[] = {
        {"held by another user", shared,
         [&]() -> MNDatabase& {
             EXPECT_OK(heldAddress.Read(shared.first, ReadParts::All, LockMode::Exclusive));
             EXPECT_OK(heldCall.Read(shared.second, ReadParts::All, LockMode::Exclusive));
             // Twice, as the address and the call each open with this message.
             script.ExpectMessage(Str::EntryInUseReadOnly).ExpectMessage(Str::EntryInUseReadOnly);
             return book.Database();
         }},
        {"without the right to modify", viewed, [&]() -> MNDatabase& { return *bob; }},
        {"on a share that only reads", shared,
         [&]() -> MNDatabase& {
             script.ExpectMessage(Str::OpensReadOnly);
             throughShare = book.LoginThrough(share.Mount(book.BootPath()), "Ann");
             return *throughShare;
         },
         true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Tested before open(), which would script a message that nobody then shows.
        if (way.mounts && !LocklessMount::IsPossible())
            continue; // the other ways still count
        MNDatabase& database = way.open();
        // Makes this database the one in which the editors of this round open.
        const RecordingWorkspace session(database);
        for (const auto& [id, typedInto] :
             {std::pair{way.entries.first, Company}, std::pair{way.entries.second, Party}}) {
            MNEntryModify& editor = Modify(id);
            ASSERT_FALSE(editor.MayModify());
            EXPECT_THAT(Changeable(editor), IsEmpty());
            const QString before = editor.ControlText(typedInto);
            editor.FocusControl(typedInto);
            PressKey(Qt::Key_End);
            TypeText(" Ltd");
            EXPECT_EQ(editor.ControlText(typedInto), before);
            // OK closes the editor even though there is nothing it may write.
            ASSERT_TRUE(Closes(editor, Ctl::Ok));
        }
        // The last way opens the same two entries as the first, so the locks have to be gone by
        // then.
        heldAddress.Unlock();
        heldCall.Unlock();
    }

    // What an entry that may be modified shows on the same pages.
    MNEntryModify& editor = Modify(shared.first);
    // The counterpart of the empty sets above: it proves that the helper does find these controls
    // when they can be changed.
    EXPECT_THAT(Changeable(editor),
                testing::IsSupersetOf({Last, Company, Salutation, Date, DateButton, Alarm, Customize, Notes,
                                       FirstWorkField, FirstCustomField, FirstPhoneNumber, FirstPhoneDescription,
                                       FirstDialCodeButton, FirstEmailAddress, FirstEmailDescription}));
    ASSERT_TRUE(Closes(editor, Ctl::Cancel));
    MNEntryModify& call = Modify(shared.second);
    EXPECT_THAT(Changeable(call), testing::IsSupersetOf({Party, Number, Date, DateButton, Time, TimeButton, Length,
                                                         CallStatus, Purge, Incoming, TimerOn, FirstCustomField}));
    ASSERT_TRUE(Closes(call, Ctl::Cancel));
}

TEST_F(SharedAddressEditor, RightsDecideWhatOpensAndWhatCanBeDone)
{
    const Permission everyone{Audience::Everyone, {}};
    const EntryId hidden = book.AddAddress("Quill", "", [](EntryRecord& record) { record.rights = {}; });
    const EntryId shared = book.AddAddress("Reed", "", [&](EntryRecord& record) {
        record.rights = {everyone, everyone};
    });
    const EntryId shown = book.AddAddress("Stone", "", [&](EntryRecord& record) { record.rights = {everyone, {}}; });
    {
        // Within this block Bob is the user of the workspace; it ends before Cleo gets hers.
        RecordingWorkspace asBob(*bob);
        script.ExpectMessage("No Viewing Rights.");
        EXPECT_EQ(MNEntryModify::ModifyEntry(hidden), nullptr);
        MNEntryModify& editor = Modify(shared);
        EXPECT_TRUE(editor.MayModify());
        // The right to modify does not include the right to delete somebody else's entry.
        EXPECT_FALSE(editor.Control(Delete).isEnabled());
        EXPECT_EQ(MNEntryModify::ModifyEntry(shared), nullptr) << "the editor that holds it comes to the top";

        MNEntryModify& viewer = Modify(shown);
        EXPECT_FALSE(viewer.MayModify());
        EXPECT_NE(&Modify(shown), &viewer) << "what is only viewed is not held";
    }

    const auto cleo = book.Login("Cleo");
    const RecordingWorkspace asCleo(*cleo);
    // Cleo is refused even a new entry, and no editor is made.
    EXPECT_EQ(MNEntryModify::AddEntry(EntryType::Address), nullptr);
}

TEST_F(SharedAddressEditor, AnEntryThatIsRefusedOrNotDeletedIsLeftUnlocked)
{
    const EntryId task = book.Add(EntryType::Task, [](EntryRecord&) {});
    script.ExpectMessage(Str::EntryTypeNotEditable);
    EXPECT_EQ(MNEntryModify::ModifyEntry(task), nullptr);
    // The refusal comes for the type of entry, and no lock may be left behind by it.
    EXPECT_EQ(book->GetLockMode(task), LockMode::None);

    const EntryId id = book.AddAddress("Reed", "", [](EntryRecord& record) {
        record.rights = {{Audience::Everyone, {}}, {Audience::Everyone, {}}};
    });
    const RecordingWorkspace asBob(*bob);
    MNEntryModify& editor = Modify(id);
    // The editor turned the button off for Bob. Turning it on lets the click go through, so that
    // the refusal comes from the database.
    editor.EnableControl(Delete, true);
    script.ExpectMessage(Str::AreYouSureToDelete, Answer::Yes);
    // The editor closes although the deletion failed; the failure is reported and the lock given
    // back.
    ASSERT_TRUE(Closes(editor, Delete));
    EXPECT_THAT(asBob.calls, testing::Contains("FailureMsg Delete 1"));
    EXPECT_EQ(book->GetLockMode(id), LockMode::None);
}

TEST_F(SharedAddressEditor, AFailedWriteKeepsTheEditorItsTextAndItsLock)
{
    const EntryId id = book.AddAddress("Quill");
    MNEntryModify& editor = Modify(id);
    PickTab(editor, Section::Notes);
    TypeNotes("Precious");

    editor.Entry().Record().type = EntryType::Multiple; // which the engine refuses
    script.ExpectMessage(Str::SavingEntry);
    ASSERT_FALSE(Closes(editor, Ctl::Ok));
    // The lock has to outlast the failed write, or someone else could change the entry before the
    // next attempt.
    EXPECT_EQ(book->GetLockMode(id), LockMode::Exclusive);
    EXPECT_EQ(FocusedId(), Notes);

    // With the valid type back, the same editor saves the text that it kept.
    editor.Entry().Record().type = EntryType::Address;
    ASSERT_TRUE(Closes(editor, Ctl::Ok));
    EXPECT_EQ(book.Read(id).notes.text, "Precious");
}

} // namespace
