// Looking addresses up for others: the fax phone book and caller ID.
#include "LinksTest.h"
#include "links/callerid/CallerIdDialog.h"
#include "links/callerid/CallerList.h"
#include "links/fax/PhonebookConversation.h"
#include "support/Desktop.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LookupTest : public LinksTest
{
protected:
    LookupTest() : LinksTest(TestDatabase::Networked)
    {
        book.AddAddress("Dorn", "", [](EntryRecord& entry) {
            entry.address.work.city = "Boston";
            entry.address.phones = {Phone("212 555 1235"), Phone("212 556 0000")};
            entry.notes.text = "Met in May";
            entry.rights = {};
        });
        book.AddAddress("Ábel", "Dora", [](EntryRecord& entry) { entry.address.company = "Zenith"; });
        book.AddCall("Doe", [](EntryRecord& entry) { entry.call.phone = Phone("212 555 1234"); });
    }

    /// The full names that a search with these pokes finds.
    QString Search(const QStringList& pokes = {})
    {
        for (const QString& poke : QStringList{"StartSearch=p"} + pokes + QStringList{"EndSearch=P\r\n"})
            EXPECT_TRUE(fax.HandlePoke(poke.section(u'=', 0, 0), poke.section(u'=', 1)));
        QStringList names;
        for (int index = 1; fax.HandlePoke("SetIndex", QString::number(index)); ++index)
            names << Request("FullName");
        return names.join(u'|');
    }

    QString Request(const QString& item)
    {
        const QStringList texts = fax.HandleRequest(item);
        return texts.isEmpty() ? "no data" : texts.join(u'|');
    }

    MNPhonebookConversation fax;
};

} // namespace

TEST_F(LookupTest, TheFaxSearchGoesByItsLastCriterion)
{
    const std::pair<QStringList, const char*> cases[] = {
        {{}, "Ábel, Dora|Doe, Jane|Dorn, "},
        {{"sort1=company"}, "Doe, Jane|Dorn, |Ábel, Dora"},
        {{"FullName=dO"}, "Doe, Jane|Dorn, "},
        {{"FullName=áb"}, "Ábel, Dora"},
        {{"FullName=ab"}, ""},
        {{"Company=Do"}, ""},
        {{"FullName=Doe", "Company=zen"}, "Ábel, Dora"},
        {{"FirstName=do"}, "Ábel, Dora"},
        {{"City=b"}, "Dorn, "},
        {{"City=?"}, ""},
        {{"Notes=met"}, "Dorn, "},
        {{"Notes=May"}, ""},
        {{"BillingCode=D"}, ""},
    };
    for (const auto& [pokes, names] : cases)
        EXPECT_EQ(Search(pokes), names) << pokes.join(u' ').toStdString();
    for (const char* item : {"StartSearch", "EndSearch", "Sort1", "Weather"})
        EXPECT_FALSE(fax.HandlePoke(item, "X"));
}

TEST_F(LookupTest, TheFaxSearchFindsAFewAmongMany)
{
    EntryRecord other = book->NewRecord(EntryType::Address);
    other.address.last = "Smith";
    other.address.home.city = "Boston";
    std::vector<EntryRecord> others(500, other);
    EXPECT_OK(book->AddEntries(others));
    book.AddAddress("Dóra", "Eve");
    book.AddAddress("Dove", "Eve");

    EXPECT_EQ(Search({"FullName=do"}), "Doe, Jane|Dorn, |Dove, Eve");
    EXPECT_EQ(Search({"City=bos"}), "Dorn, ");
}

TEST_F(LookupTest, TheFaxProgramStepsAndSeeks)
{
    Search();
    EXPECT_FALSE(fax.HandlePoke("SetIndex", "99999999999999999999"));
    EXPECT_EQ(Request("Total") + Request("Index") + Request("Inc"), "333");
    EXPECT_TRUE(fax.HandlePoke("SetIndex", "0"));
    EXPECT_EQ(Request("Company"), "no data");
    EXPECT_EQ(Request("Inc"), "1");

    for (const auto& [text, index] : {std::pair("dor", "3"), {"\t\tz", "1"}, {"\tja", "2"}, {"do\tj\tac", "2"}}) {
        EXPECT_TRUE(fax.HandlePoke("Seek", text));
        EXPECT_EQ(Request("Index"), index);
    }
    EXPECT_FALSE(fax.HandlePoke("Seek", "Doe\tX"));
    EXPECT_EQ(Request("Index"), "2");
    for (const char* refused : {"-5", "abc", "", "1x", "0x1"}) {
        EXPECT_FALSE(fax.HandlePoke("SetIndex", refused)) << refused;
        EXPECT_EQ(Request("Index"), "2") << refused;
    }
    EXPECT_TRUE(fax.HandlePoke("SetIndex", "3\r\n"));
    EXPECT_EQ(Request("Index"), "3");

    workspace.CloseDatabase();
    EXPECT_EQ(Request("Total"), "0");
    EXPECT_EQ(Search(), "");
}

TEST_F(LookupTest, TheFaxProgramGetsAnAddressInItsOwnFormats)
{
    book.Modify(jane, [](EntryRecord& entry) {
        entry.address.salutation = "Professor";
        entry.address.work = {{"1 Main St", "Floor 2"}, "New York", "NY", "10001"};
        entry.address.phones[0] = Phone("+44 20 7946 0958", "7");
        entry.address.phones[3] = Phone("123 4567", "12");
        entry.address.emails[0].address = "jane@acme.example";
        entry.notes.text = "First line\nSecond line, which takes the notes past the length that is sent with them";
    });
    Search({"FullName=Doe"});
    const std::pair<const char*, const char*> answers[] = {
        {"LAreaCode", "555"},
        {"LCountryCode", "1"},
        {"Company", "Acme"},
        {"Phone1", "Fax [1] (212) 555-9999 X"},
        {"Phone2", "Office +44 20 7946 0958 X7"},
        {"Phone3", ""},
        {"Phone4", "Car [1] (555) 123-4567 X12"},
        {"EntireRecord", "Profess|Doe|Jane|Acme|1 Main St|Floor 2|New York|NY|10001||"
                         "First line\nSecond line, which takes the notes past the length that is sent with|"
                         "|||+44 20 7946 0958 X7||F|1|212|555-9999|||||jane@acme.example||||"},
        {"Weather", "no data"},
    };
    for (const auto& [item, answer] : answers)
        EXPECT_EQ(Request(item), answer);
    EXPECT_EQ(fax.HandleRequest("EntireRecord").size(), 29);
}

TEST_F(LookupTest, OthersPrivateAddressesAreNotFound)
{
    const auto bob = book.Login("Bob");
    const RecordingWorkspace bobsWorkspace(*bob);
    EXPECT_EQ(Search({"FullName=Do"}), "Doe, Jane");
    for (const Caller& caller : FindCallers(*bob, "212 555 1235"))
        EXPECT_EQ(caller.entry, jane);
}

TEST_F(LookupTest, CallerIdListsExactMatchesOrElseNearOnes)
{
    const SoundRecorder sounds;
    script.ExpectDialog(Dlg::CallerId, [&](QDialog& dialog) {
        const auto find = [&](const QString& number) {
            TypeInto(dialog, caller_id::Number, number + u'\n');
            return RowsOf(dialog, caller_id::Callers);
        };
        EXPECT_THAT(find("1-212-555-1234"), ElementsAre("(212) 555-1234\tDoe, Jane"));
        EXPECT_THAT(find("999-999-9999"), IsEmpty());
        EXPECT_THAT(find("nobody"), IsEmpty());
        EXPECT_EQ(sounds.beeps, 2);
        EXPECT_FALSE(ControlOf(dialog, caller_id::Modify).isEnabled());
        EXPECT_THAT(find("212-555-0001"),
                    ElementsAre("(212) 555-1234\tDoe, Jane", "(212) 555-1235\tDorn", "(212) 555-9999\tDoe, Jane"));
        Click(dialog, caller_id::Modify);
    });
    OpenCallerIDDialog(nullptr);
    EXPECT_EQ(LastEditor().EditedEntry(), jane);
}
