/*
 * Drives the translation of an older file from the file dialog to the stored entries, with
 * scripted answers in place of a user. Put() writes the source files, Choose() and Assign() queue
 * what to do in the dialogs to come, and Translate() then runs the real dialog, which uses up
 * those answers in order. Entries() reads back what reached the database. A few tests skip the
 * dialog and run Translator directly, to control cancelling or to make a write fail.
 */
#include "res/ids/Translation.h"

#include "OlderFiles.h"
#include "admin/translate/DatabaseTypeDialog.h"
#include "admin/translate/TranslateDialog.h"
#include "admin/translate/Translator.h"
#include "admin/translate/readers/Dos21Reader.h"
#include "rvos/File.h"
#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/RecordingWorkspace.h"
#include "support/TestDatabase.h"
#include "ui/progress/Thermometer.h"

#include <QComboBox>
#include <QFileDialog>

#include <gmock/gmock.h>

using namespace select_custom_field;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

QByteArray Dos21File(int records)
{
    // The call to repeated() applies to the record alone, so the file keeps a single header.
    return Bytes(382) + Bytes(379).Text(0, "Quill").Text(352, "03/07/65").repeated(records);
}

// Holds a database, its workspace and the dialog script. The order of the members matters: the
// workspace is built from the database, so it has to be created after it and destroyed before it.
class Translation : public testing::Test
{
protected:
    explicit Translation(TestDatabase::Kind kind = TestDatabase::SingleUser) : book(kind) {}

    QString Put(const QString& name, const QByteArray& bytes)
    {
        // The folder name contains a dot, so code that looked for the extension in the whole path
        // could cut it at the wrong place.
        const QString folder = book.Folder() + "j.doe/";
        QDir().mkpath(folder);
        EXPECT_OK(RvosReplaceFile(folder + name, bytes));
        return folder + name;
    }

    void Choose(const QString& path, SourceFormat format)
    {
        // Runs when the dialog opens, after Choose() has returned, so path and format are captured
        // by value.
        script.ExpectDialog<QFileDialog>([=](QFileDialog& dialog) {
            // Uses the format's number as an index, which requires the dialog to list its filters
            // in the order of SourceFormat.
            dialog.selectNameFilter(dialog.nameFilters().at(static_cast<int>(format)));
            dialog.setDirectory(QFileInfo(path).path());
            TypeText(QFileInfo(path).fileName() + '\n');
        });
    }

    /// Presses OK after `act`.
    void Assign(const std::function<void(QDialog&)>& act = [](QDialog&) {})
    {
        script.ExpectDialog(Dlg::SelectCustomField, [=](QDialog& dialog) {
            act(dialog);
            Click(dialog, Ctl::Ok);
        });
    }

    static Status Translate()
    {
        // Run() picks the file and asks where the key fields go. Execute() does the translation
        // and may follow only after Ok, so a test that expects a cancel or a refusal queues no
        // progress dialog.
        MNTranslateRavwDlg dialog(nullptr);
        const Status status = dialog.Run();
        if (status == Status::Ok)
            dialog.Execute();
        return status;
    }

    std::vector<EntryRecord> Entries()
    {
        // Entries can also be written through another login, so the changes are fetched before
        // reading.
        book->PollChanges();
        std::vector<EntryRecord> entries;
        for (const EntryId id : book->EntriesOfType(EntryType::Address))
            entries.push_back(book.Read(id));
        return entries;
    }

    QString FieldName(int field) { return book->CustomFields().GetName(EntryType::Address, field); }

    // Names the fields from 0 on and leaves those after the list as they were. The exclusive read
    // has to come first, as it takes the lock under which the names are written.
    void NameFields(const QStringList& texts)
    {
        MNCustomFields names(book.Database());
        ASSERT_OK(names.Read(LockMode::Exclusive));
        for (int field = 0; field < texts.size(); ++field)
            names.SetName(EntryType::Address, field, texts[field]);
        ASSERT_OK(names.Write());
    }

    TestDatabase book;
    RecordingWorkspace workspace{book.Database()};
    ModalScript script;
};

class SharedTranslation : public Translation
{
protected:
    SharedTranslation() : Translation(TestDatabase::Networked) {}
};

} // namespace

TEST_F(Translation, KeyFieldsGoWhereTheUserSays)
{
    NameFields({"", "Sport"});
    // Eighteen empty fields come before the first key. The labels are Hobby, Club, Joined and Pet,
    // but the date is asked about last.
    QByteArrayList fields(18);
    fields << QByteArray(45, 'h') << "Rotary"
           << "1988/11/05"
           << "Cat"
           << "1994/07/04";
    Choose(Put("old.dyn", WindowsHeader(1) + WindowsRecord(fields)), SourceFormat::Windows);
    // "Sport" already names field 1, so the value goes there and no new name is made.
    Assign([](QDialog& dialog) { TypeInto(dialog, AnyName, "Sport"); });
    // Takes the first free field, 0, whose name still reads "Unused" afterwards.
    Assign([](QDialog& dialog) { Click(dialog, AssignUnused); });
    Assign([](QDialog& dialog) { Click(dialog, DoNotAdd); });
    // The later click wins: the value is added after all, under its own label "Joined".
    Assign([](QDialog& dialog) {
        Click(dialog, DoNotAdd);
        Click(dialog, AssignByName);
    });
    script.ExpectDialog(Dlg::Progress, [](QDialog&) { EXPECT_EQ(PageOfF1(), "contents.md"); });
    ASSERT_OK(Translate());

    const EntryRecord entry = Entries().at(0);
    // The value of 45 letters is cut to 39, and "Cat" is gone because its question was answered
    // with DoNotAdd.
    EXPECT_THAT(std::span(entry.custom).first(4), ElementsAre("Rotary", QString(39, 'h'), "11/05/88", ""));
    EXPECT_THAT((QStringList{FieldName(0), FieldName(1), FieldName(2), FieldName(3)}),
                ElementsAre("Unused", "Sport", "Joined", "Unused"));
    EXPECT_EQ(entry.modified.ToQDate(), QDate(1994, 7, 4));
}

TEST_F(Translation, WithNoFieldFreeANameCanOnlyBePicked)
{
    // Twelve names leave no field free. "Birth Date" is number 5, and pressing OK without a change
    // puts the date there, so it is already selected when the dialog opens.
    NameFields(QString("A,B,C,D,E,Birth Date,G,H,I,J,K,L").split(','));
    Choose(Put("old.dat", Dos21File(1)), SourceFormat::Dos21);
    Assign([](QDialog& dialog) {
        EXPECT_FALSE(ControlOf(dialog, AnyName).isVisible());
        EXPECT_FALSE(ControlOf(dialog, AssignUnused).isVisible());
        EXPECT_EQ(ControlOf<QComboBox>(dialog, ExistingName).count(), kCustomFields);
    });
    script.ExpectDialog(Dlg::Progress);
    ASSERT_OK(Translate());
    EXPECT_EQ(Entries().at(0).custom[5], "03/07/65");
}

TEST_F(Translation, ACancelledQuestionKeepsEarlierNamesAndTranslatesNothing)
{
    // A header and one record of zeros are enough to bring up the questions.
    Choose(Put("old.pho", Bytes(2048)), SourceFormat::Dos41);
    Assign();
    script.ExpectDialog(Dlg::SelectCustomField, [](QDialog& dialog) { Click(dialog, Ctl::Cancel); });
    EXPECT_EQ(Translate(), Status::Cancelled);
    // The name given by the first answer stays although the second question was cancelled.
    EXPECT_EQ(FieldName(0), "Coworker");
    EXPECT_THAT(Entries(), IsEmpty());
    // Reading with an exclusive lock succeeds again, so the cancelled run has let go of its own.
    EXPECT_OK(MNCustomFields(book.Database()).Read(LockMode::Exclusive));
}

TEST_F(Translation, RefusalsAreExplained)
{
    Choose(Put("old.dyn", "Not an address file"), SourceFormat::Windows);
    script.ExpectMessage(Str::WindowsFileInvalid);
    EXPECT_EQ(Translate(), Status::Reported);

    // Stays alive until the end of the test and so keeps the names locked. No question is queued,
    // because the run is refused before it asks one.
    MNCustomFields held(book.Database());
    ASSERT_OK(held.Read(LockMode::Exclusive));
    Choose(Put("old.dat", Dos21File(1)), SourceFormat::Dos21);
    script.ExpectMessage(Str::RecordLocked);
    EXPECT_EQ(Translate(), Status::Locked);
}

TEST_F(Translation, TheBarShowsNoughtPercentBeforeTheFirstRecord)
{
    const MNTranslateRavwDlg dialog(nullptr);
    const auto* bar = dialog.findChild<MNThermometerControl*>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->text(), "0%");
}

TEST_F(Translation, CancelKeepsWhatWasReadSoFar)
{
    struct : RVTaskFeedbackProtocol
    {
        // Returns Ok 1001 times and cancels on the 1002nd call. The test expects 1002 of the 1100
        // records, so the one just read is kept too.
        Status CheckCancel() override { return --left > 0 ? Status::Ok : Status::Cancelled; }
        int left = 1002;
    } feedback;
    Dos21Reader reader(Dos21File(1100), {book->NewRecord(EntryType::Address), {}});
    Translator(book.Database(), {}).Run(reader, feedback);
    EXPECT_EQ(Entries().size(), 1002U);
}

TEST_F(SharedTranslation, CategoriesThatCannotBeAddedGoIntoTheNotes)
{
    const WhoCatId known = book.AddItem(WhoCatKind::SharedCatName, "AA");
    // "AA" is already in the shared list and appears twice, with the unknown "BB" between.
    const Bytes record = Dos31Record("Quill").Text(362, "AA").Text(365, "BB").Text(368, "AA");
    // The companions are found by the source name without its last extension, whatever the case of
    // the letters. The category table has a fixed name instead.
    Put("my.old.ntx", NoteIndex({{{"0000701", 0}}}));
    Put("MY.OLD.NTE", NoteLines({"Note"}));
    Put("Category.tbl", CategoryTable({"AA", "BB"}));
    // The first record has underscores for a number and thus no note; the second has number 7,
    // which the index knows.
    const QString path = Put("my.old.rvd", Bytes(614) + record + Bytes(record).Text(4, "7"));
    const auto translate = [&] {
        Choose(path, SourceFormat::Dos31);
        script.ExpectDialog(Dlg::Progress);
        EXPECT_OK(Translate());
    };

    {
        const auto bob = book.Login("Bob"); // who may not add to the shared lists
        // The dialog is given no database, so the current workspace decides whose rights apply.
        // The block ends before the second run, which goes through the fixture's own workspace
        // again.
        RecordingWorkspace bobsWorkspace(*bob);
        translate();
    }
    translate();

    const std::vector<EntryRecord> entries = Entries();
    ASSERT_EQ(entries.size(), 4U);
    EXPECT_EQ(entries[0].categories, WhoCatSet{known});
    // Once "BB" cannot be added, the second "AA" after it goes into the notes as well, although
    // the category itself is set.
    EXPECT_EQ(entries[0].notes.text, "BB - About BB\nAA - About AA\n");
    EXPECT_EQ(entries[1].notes.text, "BB - About BB\nAA - About AA\n\nNote\n\n");

    const WhoCatItem* added = book->WhoCat().Find(WhoCatKind::SharedCatName, "BB");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->description, "About BB");
    // With the right to add, "BB" becomes a shared category, and the repeated "AA" leaves no trace
    // in the notes.
    EXPECT_EQ(entries[3].categories, (WhoCatSet{known, added->id}));
    EXPECT_EQ(entries[3].notes.text, "Note\n");
}

TEST_F(SharedTranslation, AFailedWriteIsReported)
{
    const auto cleo = book.Login("Cleo");
    Dos21Reader reader(Dos21File(2), {cleo->NewRecord(EntryType::Address), {}});
    // The file has two records, but one message is expected: the first failure ends the run.
    script.ExpectMessage("Entries added so far: 0");
    Translator(*cleo, {}).Run(reader, SilentFeedback());
    EXPECT_THAT(Entries(), IsEmpty());
}

TEST_F(Translation, AnEntryThatCannotBeWrittenKeepsThoseBeforeIt)
{
    // Hands out numbered names; one of them makes an entry that the database refuses.
    class Refused : public SourceReader
    {
    public:
        explicit Refused(EntryRecord blank) : SourceReader({std::move(blank), {}}) {}
        std::int64_t Total() const override { return 10; }

    protected:
        bool HasRecord(std::int64_t index) const override { return index < Total(); }
        bool ReadRecord(std::int64_t index, SourceRecord& record) override
        {
            record.entry.address.last = QString("N%1").arg(index);
            // Makes the sixth record the bad one. Numbers 0 to 4 are stored by then, and 6 to 9
            // are never added.
            if (index == 5)
                record.entry.type = static_cast<EntryType>(kStoredEntryTypes);
            return true;
        }
    } reader(book->NewRecord(EntryType::Address));
    script.ExpectMessage("Entries added so far: 5");
    Translator(book.Database(), {}).Run(reader, SilentFeedback());
    EXPECT_EQ(Entries().size(), 5U);
}

TEST_F(Translation, TheDatabaseTypeDialogGivesTheChosenType)
{
    using enum OldDatabaseType;
    // The last row clicks no type button. The variable holds Version1 by then, yet Version2 is
    // expected, so the dialog opens on Version2 and not on the value passed in.
    const std::pair<int, OldDatabaseType> cases[] = {
        {database_type::AddressBook, AddressBook}, {database_type::Version1, Version1}, {Ctl::None, Version2}};
    OldDatabaseType type = Version2;
    for (const auto& [button, expected] : cases) {
        script.ExpectDialog(Dlg::DatabaseType, [button = button](QDialog& dialog) {
            if (button != Ctl::None)
                Click(dialog, button);
            Click(dialog, Ctl::Ok);
        });
        MNTranslateDBTypeDlg(nullptr, type).Execute();
        EXPECT_EQ(type, expected);
    }
}
