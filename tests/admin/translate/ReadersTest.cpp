/*
 * Runs the readers for four older address file formats over byte arrays built in memory and
 * compares the records, labels and faults they give with expected ones. The file tests lay out
 * their input with the helpers of OlderFiles.h, pass it to a reader together with default values,
 * drain the reader through ReadAll() and then look at Faults(), which reading can add to.
 * Companion files, such as notes or a phone book, are passed with a state, so an absent or
 * unreadable one needs no disk. Smaller tests cover the functions that match labels to rows and
 * split streets and cities.
 */
#include "OlderFiles.h"
#include "admin/translate/readers/Dos21Reader.h"
#include "admin/translate/readers/Dos31Reader.h"
#include "admin/translate/readers/Dos41Reader.h"
#include "admin/translate/readers/SourceLabels.h"
#include "admin/translate/readers/WindowsReader.h"
#include "res/ids/Translation.h"
#include "rvdb/format/NameFormat.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using namespace phone_row;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The last number is minutes after midnight, so 615 is 10:15. Source dates carry no time, and the
// tests expect these minutes next to the date from the file.
constexpr un_date_time kNow(2026, 3, 9, 615);

SourceDefaults Defaults()
{
    // The area code is expected in front of numbers that come without one: 555-0102 turns into
    // 5035550102.
    SourceDefaults defaults{{}, "503"};
    defaults.entry.modified = kNow;
    // Gives the blank entry a category, so that the Windows test can see it removed from the
    // result.
    defaults.entry.categories.Set({WhoCatKind::PersonalCatName, 3});
    return defaults;
}

// Calls Next() until it returns nothing. A reader can stop early because of a fault, so callers
// check the size as well as Faults().
std::vector<SourceRecord> ReadAll(SourceReader& reader)
{
    std::vector<SourceRecord> records;
    while (std::optional<SourceRecord> record = reader.Next())
        records.push_back(*record);
    return records;
}

CompanionFile Present(const QByteArray& bytes)
{
    return {CompanionFile::State::Read, bytes};
}

// Lists the numbers in the order of the entry's own rows, not in the order of the source file.
// Empty rows stay in the list as empty strings, which is why the tests expect six elements.
QStringList NumbersOf(const SourceRecord& record)
{
    QStringList numbers;
    for (const PhoneRow& row : record.entry.address.phones)
        numbers += row.extension.isEmpty() ? row.number : row.number + " x" + row.extension;
    return numbers;
}

} // namespace

TEST(SourceLabels, PhonesFindTheirRows)
{
    // Known labels claim their rows first, whatever their case, and the rest fill the free rows in
    // the order Office, Home, Fax, Car, Other. In the third case "fax" takes Fax and "(w) direct"
    // takes Office, so the second "FAX" falls to Home and "4711" to Car.
    const std::pair<QStringList, std::vector<int>> cases[] = {
        {{"", "", "", "", ""}, {Office, Home, Fax, Car, Other}},
        {{"HOME", "pager", "Home 2", "auto"}, {Home, Office, Fax, Car}},
        {{"fax", "FAX", "4711", "(w) direct"}, {Fax, Home, Car, Office}},
        {{"Residence", "Business", "F.", "off", "carphone"}, {Home, Office, Fax, Other, Car}},
    };
    for (const auto& [labels, rows] : cases)
        EXPECT_EQ(AssignPhoneRows(labels), rows) << labels.join('|').toStdString();
}

TEST(SourceLabels, AddressesAreToldApart)
{
    // If the first label tells nothing, the second one decides: "Cabin" beside "Home" is the work
    // address, while "Fax" beside "store" is not. Two empty labels make the first address the work
    // one, and two "Home" labels do not.
    const std::tuple<QString, QString, bool> cases[] = {
        {"", "", true},          {"Work", "Office", true}, {"HOME", "OFFICE", false}, {"Home", "Home", false},
        {"Fax", "store", false}, {"Cabin", "Home", true},  {"Res.", "", false},
    };
    for (const auto& [first, second, isFirstWork] : cases)
        EXPECT_EQ(IsFirstAddressWork(first, second), isFirstWork) << (first + '|' + second).toStdString();
}

TEST(WindowsFile, FieldsGoToTheirPlaces)
{
    // The byte E9 is é in the Windows character set, and A6 stands for a line break inside a
    // field. The label "4711" names no row, so its number gets the free Office row and the digits
    // become the extension.
    const QByteArray whole = WindowsRecord({"Caf\xE9 Ltd",
                                            "Ada",
                                            "Quill",
                                            "Buyer",
                                            "1 Elm St\xA6Suite 2",
                                            "Salem",
                                            "OR",
                                            "97301",
                                            "USA",
                                            "555-0100",
                                            "Home",
                                            "212-555-0101",
                                            "4711",
                                            "555-0102",
                                            "fax",
                                            "",
                                            "",
                                            "One\xA6Two",
                                            "Chess",
                                            "Rotary",
                                            "1988/11/05",
                                            "Cat",
                                            "1994/07/04",
                                            "",
                                            "1990/01/01",
                                            "",
                                            "extra"});
    // Stops after the city, so the remaining fields are absent from the record rather than empty.
    const QByteArray brief = WindowsRecord({"", "", "Brief", "", "2 Oak St", "Bend"});
    // The header announces two records but three follow, and the third must not be read.
    WindowsReader reader(WindowsHeader(2) + whole + brief + whole, Defaults());
    // The date label "Joined" comes last here, though it stands before "Pet" in the header. The
    // keys of a record follow the same order, or values would end up under the wrong label.
    EXPECT_THAT(reader.KeyLabels(), ElementsAre("Hobby", "Club", "Pet", "Joined"));

    const auto records = ReadAll(reader);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_THAT(reader.Faults(), IsEmpty());
    const EntryRecord& entry = records[0].entry;
    EXPECT_THAT((QStringList{entry.address.company, entry.address.first, entry.address.last, entry.address.title}),
                ElementsAre("Café Ltd", "Ada", "Quill", "Buyer"));
    EXPECT_EQ(entry.address.work, (PostalAddress{{"1 Elm St", "Suite 2", ""}, "Salem", "OR", "97301", "USA"}));
    // The rows run Office, Fax, Home. The number that has its own area code keeps 212 and does not
    // get the default 503.
    EXPECT_THAT(NumbersOf(records[0]), ElementsAre("2125550101 x4711", "5035550102", "5035550100", "", "", ""));
    EXPECT_EQ(entry.notes.text, "One\nTwo");
    EXPECT_THAT(records[0].keys, ElementsAre("Chess", "Rotary", "Cat", "11/05/88"));
    // The day is taken from the field after the last key, not from the later 1990 date, and the
    // minutes come from the defaults.
    EXPECT_EQ(entry.modified, un_date_time(1994, 7, 4, kNow.Minutes()));
    // The category set in Defaults() must not reach entries from this format.
    EXPECT_TRUE(entry.categories.IsEmpty());

    // A record that ends early inherits nothing from the one before.
    EXPECT_EQ(records[1].entry.address.work, (PostalAddress{{"2 Oak St", "", ""}, "Bend", "", "", ""}));
    EXPECT_EQ(records[1].entry.notes.text, "");
    EXPECT_EQ(records[1].entry.modified, kNow);
}

TEST(WindowsFile, ALongStreetLosesNoCharacter)
{
    // A line holds 39 characters. The break is wanted after a comma, as in the second case, where
    // 25 characters stay on the first line. In the third case the comma comes too early to be
    // useful, so the break follows the last blank that fits, after 35 characters. Without a usable
    // comma or blank the text is cut at 39. The blank at a break stays on one of the two lines, so
    // joining them gives the input back.
    const std::array<QString, 2> cases[] = {
        {QString(39, 'a'), ""},
        {"The Old Granary, Unit 12,", " 1400 Riverside Industrial Park"},
        {"A, 1400 North Riverside Industrial ", "Parkway West"},
        {QString(39, 'a'), ", b"},
        {QString(39, 'a'), "b"},
    };
    for (const auto& lines : cases)
        EXPECT_EQ(SplitStreet(lines[0] + lines[1]), lines);
}

TEST(WindowsFile, DamageIsNoticed)
{
    const QByteArray record = WindowsRecord({"", "Ada", "Quill"});
    // Changing byte 0 or byte 3 of the header is enough to make the file invalid.
    EXPECT_FALSE(WindowsReader(WindowsHeader(1).replace(0, 1, "1") + record, {}).IsValid());
    EXPECT_FALSE(WindowsReader(WindowsHeader(1).replace(3, 1, "1") + record, {}).IsValid());

    // At 100 bytes the header still has its opening bytes and its count of 1 but ends before the
    // labels at 408. That counts as a valid file with empty labels and no records, and not as a
    // fault.
    WindowsReader stub(WindowsHeader(1).left(100), {});
    EXPECT_TRUE(stub.IsValid());
    EXPECT_THAT(stub.KeyLabels(), ElementsAre("", "", "", ""));
    EXPECT_FALSE(stub.Next());
    EXPECT_THAT(stub.Faults(), IsEmpty());

    // Drops the final carriage return of the second record. The first record is still delivered,
    // and the fault is noted when the reader meets the unfinished one.
    WindowsReader cut(WindowsHeader(2) + record + record.chopped(1), {});
    EXPECT_EQ(ReadAll(cut).size(), 1U);
    EXPECT_THAT(cut.Faults(), ElementsAre(Str::WindowsFileInvalid));

    // A record may end right after a street that its line break ended.
    WindowsReader shortStreet(WindowsHeader(2) + "\tBo\tZed\t\t1 Elm St\xA6*\r" + record, {});
    const auto records = ReadAll(shortStreet);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].entry.address.last, "Zed");
    EXPECT_EQ(records[1].entry.address.last, "Quill");
    EXPECT_THAT(shortStreet.Faults(), IsEmpty());
}

TEST(Dos41File, FieldsGoToTheirPlaces)
{
    Bytes ada(1024);
    // The month word is 0x0A0C, of which the low byte alone counts, giving 12. The words from 22
    // on place the note: start 4 and length 5 cut "Hello" out of "....Hello..".
    ada.Words(4, {1989, 2, 1}).Words(16, {1993, 0x0A0C, 24}).Words(22, {4, 0, 5});
    // The byte 82 is é in the DOS character set. The literal is split because the following e is a
    // hex digit and would be read as part of the escape.
    ada.Text(28, "Bo")
        .Text(69, "Ren\x82"
                  "e")
        .Text(89, "Quill")
        .Text(111, "Ren")
        .Text(151, "Acme")
        .Text(191, "Buyer");
    // Month 0 in the second date is not a date, and the key made from it is empty.
    ada.Text(231, "Clerk").Words(271, {1965, 3, 7}).Words(277, {1990, 0, 2});
    ada.Text(283, "Sam").Words(303, {1964, 12, 31}).Text(361, "Kim");
    // Category codes stand four bytes apart, from 387 to 423. "NO" has no record in the phone book
    // and is left out of the result.
    ada.Text(387, "VIP").Text(391, "NO").Text(423, "X");
    ada.Text(427, "1 Elm St").Text(507, "Rear").Text(547, "Salem").Text(568, "USA").Text(589, "OR").Text(606, "97301");
    // These two labels decide which address is which, so the first address in the file becomes the
    // home one.
    ada.Text(619, "Home").Text(629, "9 Mill Rd").Text(821, "Office");
    // A phone takes 35 bytes, with the extension 20 and the label 25 bytes after the number.
    // Offset 971 is therefore the fifth phone: 831 + 4 * 35.
    ada.Text(831, "555-0100").Text(856, "Car").Text(971, "555-0104").Text(991, "12").Text(996, "Work");
    // Type 7 marks a category and type 6 does not, so the first "VIP" text must not be picked up.
    const QByteArray book = Bytes(64) + PhoneBookRecord(6, "VIP\tNot a category") +
                            PhoneBookRecord(7, "VIP\tVery important") + PhoneBookRecord(7, "X\tCards");
    // After the 1024-byte header comes a record whose first byte is 0x10, which is passed over,
    // then the one to be read. The last 500 bytes are too few for a record and are ignored without
    // a fault.
    Dos41Reader reader(
        {Bytes(1024) + Bytes(ada).Byte(0, 0x10) + ada + Bytes(500), Present(book), Present("....Hello..")}, Defaults());

    const auto records = ReadAll(reader);
    ASSERT_EQ(records.size(), 1U);
    // The record passed over counts as done, so progress can reach the end although one entry came
    // out.
    EXPECT_EQ(reader.Done(), 2);
    EXPECT_THAT(reader.Faults(), IsEmpty());
    const AddressFields& address = records[0].entry.address;
    EXPECT_THAT(
        (QStringList{address.first, address.initial, address.last, address.nickname, address.title, address.company}),
        ElementsAre("Renée", " ", "Quill", "Ren", "Buyer", "Acme"));
    // The initial is a single blank here, and the formatted name must not show it as an extra
    // space.
    EXPECT_EQ(RvdbFormatPersonName(address, NameOrder::FirstNameFirst), "Renée Quill");
    EXPECT_EQ(address.home, (PostalAddress{{"1 Elm St", "", "Rear"}, "Salem", "OR", "97301", "USA"}));
    EXPECT_EQ(address.work.lines[0], "9 Mill Rd");
    EXPECT_THAT(NumbersOf(records[0]), ElementsAre("5035550104 x12", "", "", "5035550100", "", ""));
    EXPECT_THAT(records[0].keys, ElementsAre("Bo", "Clerk", "03/07/1965", "", "Sam  12/31/1964", "  ", "  ", "Kim  "));
    EXPECT_THAT(records[0].categories,
                ElementsAre(SourceCategory{"VIP", "Very important"}, SourceCategory{"X", "Cards"}));
    EXPECT_EQ(records[0].entry.notes.text, "First Contacted -   02/01/1989\nHello");
    EXPECT_EQ(records[0].entry.modified, un_date_time(1993, 12, 24, kNow.Minutes()));
}

TEST(Dos41File, WrongLengthsAndDatesStayInTheirFields)
{
    Bytes record(1024);
    // Month 17 is no month, so the default date stays. The note claims 65535 bytes from position 2
    // of a five-byte file, which leaves "end". The length byte 255 is larger than the field, which
    // has 19 characters before the next one starts at 89.
    record.Words(16, {1993, 17, 1}).Words(22, {2, 0, 0xFFFF}).Text(69, QByteArray(19, 'a')).Byte(69, 255);
    record.Text(89, "Quill").Text(387, "VIP");
    const QByteArray file = Bytes(1024) + record + record;

    Dos41Reader reader({file, {}, Present("..end")}, Defaults());
    const auto records = ReadAll(reader);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].entry.address.first, QString(19, 'a'));
    EXPECT_EQ(records[0].entry.modified, kNow);
    EXPECT_EQ(records[0].entry.notes.text, "end");
    // Both records have the bad note length, but the fault is listed once.
    EXPECT_THAT(reader.Faults(), ElementsAre(Str::CannotReadNoteFile));

    // A phone book that cannot be opened is as good as none.
    Dos41Reader heldBook({file, {CompanionFile::State::Unopenable, {}}, Present("..end")}, Defaults());
    EXPECT_EQ(ReadAll(heldBook).size(), 2U);
    EXPECT_THAT(heldBook.Faults(), ElementsAre(Str::CannotReadNoteFile));

    // Without a note file the first record is still handed out, and then reading stops.
    Dos41Reader withoutNotes({file, {}, {}}, Defaults());
    EXPECT_EQ(ReadAll(withoutNotes).size(), 1U);
    EXPECT_THAT(withoutNotes.Faults(), ElementsAre(Str::CannotOpenNoteFile));
}

TEST(Dos31File, FieldsGoToTheirPlaces)
{
    // Text ends at the first underscore, so "Quill___" is read as "Quill" and the nickname "_none"
    // as empty. Fields left unset consist of underscores and are empty for the same reason.
    Bytes ada = Dos31Record("Quill___");
    // The number 12 is padded with blanks here but with zeros in the index, where its keys begin
    // with 00012.
    ada.Text(4, "   12").Text(31, "Ada").Text(76, "_none").Text(112, "Acme").Text(256, "Rear").Text(292, "Salem");
    // "A_" has to match the table's "A ", while "ZZ" is not in the table and is dropped.
    ada.Text(313, "OR").Text(330, "97301").Text(365, "A_").Text(368, "ZZ").Text(389, "AB").Text(567, "12");
    for (int phone = 0; phone < 6; ++phone)
        ada.Text(392 + 19 * phone, "555-010" + QByteArray::number(phone));
    // The 9 and the first # belong to phone 0, the second # to phone 1. The code ? stands in no
    // table and adds nothing to the heading.
    ada.Raw(540, "9").Raw(554, "#").Raw(556, "#").Raw(548, "?").Text(594, "070494");
    SourceDefaults defaults = Defaults();
    // Without a default area code the numbers are expected with 000 in front.
    defaults.areaCode = "";
    // The lines of note 12 are spread over both blocks and out of order. Sorted by place they are
    // records 2, 1 and 3 of the line file, "First", "Second", "Last". Place 03 is missing, which
    // is allowed, and "Other" belongs to note 11.
    const QByteArray index = NoteIndex({{{"0001101", 0}, {"0001202", 1}}, {{"0001201", 2}, {"0001204", 3}}});
    Dos31Reader reader({Bytes(614) + Dos31Record("") + ada, Present(index),
                        Present(NoteLines({"Other", "Second", "First", "Last"})),
                        Present(DialCodeTable('9', "Outside")), Present(DialCodeTable('#', "Card")),
                        Present(CategoryTable({"AB", "A "}))},
                       defaults);

    const auto records = ReadAll(reader);
    ASSERT_EQ(records.size(), 1U);
    EXPECT_THAT(reader.Faults(), IsEmpty());
    const AddressFields& address = records[0].entry.address;
    EXPECT_THAT((QStringList{address.last, address.first, address.nickname, address.company}),
                ElementsAre("Quill", "Ada", "", "Acme"));
    EXPECT_EQ(address.work, (PostalAddress{{"", "", "Rear"}, "Salem", "OR", "97301", "United States"}));
    EXPECT_THAT(NumbersOf(records[0]),
                ElementsAre("0005550101 x12", "0005550104", "0005550100", "0005550103", "0005550102", "0005550105"));
    EXPECT_THAT(records[0].categories, ElementsAre(SourceCategory{"A", "About A"}, SourceCategory{"AB", "About AB"}));
    // The heading follows the order of the entry's rows, so the Office number ...101 comes before
    // the Home number ...100.
    EXPECT_EQ(records[0].notesHeading, "Phone Number -  5550101  Suffix - Card \n"
                                       "Phone Number -  5550100  Prefix - Outside   Suffix - Card \n\n");
    EXPECT_EQ(records[0].entry.notes.text, "First\nSecond\nLast\n");
    EXPECT_EQ(records[0].entry.modified, un_date_time(1994, 7, 4, kNow.Minutes()));
}

TEST(Dos31File, OnlyTheNoteFilesAreRequired)
{
    const QByteArray record = Dos31Record("Quill").Text(4, "1").Text(362, "AB").Text(392, "555-0100").Raw(540, "9");
    const CompanionFile index = Present(NoteIndex({{{"0000101", 0}}}));
    const CompanionFile lines = Present(NoteLines({"Note"}));
    const CompanionFile unreadable{CompanionFile::State::Unreadable, {}};
    const CompanionFile unopenable{CompanionFile::State::Unopenable, {}};
    const QByteArray file = Bytes(614) + record + record;
    // The number is how many of the two records come through. A bad index yields none, a missing
    // line file lets one through, and an empty one lets both through. Tables that are absent or
    // cannot be opened cost nothing. An unreadable prefix table alone is no fault either, but with
    // the other two unreadable as well, reading stops after one record.
    const std::tuple<Dos31Files, std::size_t, std::vector<StrId>> cases[] = {
        {{file, index, lines, {}, {}, {}}, 2, {}},
        {{file, {}, lines, {}, {}, {}}, 0, {Str::CannotOpenNoteIndex}},
        {{file, Present("short"), lines, {}, {}, {}}, 0, {Str::CannotReadNoteIndex}},
        {{file, index, {}, {}, {}, {}}, 1, {Str::CannotOpenNoteFile}},
        {{file, index, Present(""), {}, {}, {}}, 2, {Str::CannotReadNoteFile}},
        {{file, index, lines, unreadable, {}, {}}, 2, {}},
        {{file, index, lines, unopenable, unopenable, unopenable}, 2, {}},
        {{file, index, lines, unreadable, unreadable, unreadable},
         1,
         {Str::CannotReadPrefixTable, Str::CannotReadCategoryTable}},
    };
    for (const auto& [files, count, faults] : cases) {
        Dos31Reader reader(files, Defaults());
        EXPECT_EQ(ReadAll(reader).size(), count);
        EXPECT_EQ(reader.Faults(), faults);
    }
}

TEST(Dos21File, FieldsGoToTheirPlaces)
{
    Bytes ada(379, ' ');
    // Address lines are 29 bytes apart, so "Rear" at 108 is the third. City and state share one
    // field and are split by SplitCityState().
    ada.Text(0, "Quill  ").Text(21, "Ada").Text(50, "1 Elm St").Text(108, "Rear").Text(137, "Salem, OR");
    ada.Text(156, "97301").Text(167, "USA").Text(196, "555-0100").Text(213, "555-0101").Text(230, "12");
    // The note text has no length byte, hence Raw(). It is read as three lines of 28 characters,
    // and blank ones are kept as long as one line has text.
    ada.Text(236, "Acme").Raw(295, "Middle").Text(352, "03/07/65").Text(361, "07/04/94");
    // The second record is blank but for a date without a year. It still makes an entry, with no
    // name, no notes and the default date.
    Dos21Reader reader(Bytes(382) + ada + Bytes(379, ' ').Text(361, "07/04/  "), Defaults());

    const auto records = ReadAll(reader);
    ASSERT_EQ(records.size(), 2U);
    const EntryRecord& entry = records[0].entry;
    EXPECT_THAT((QStringList{entry.address.last, entry.address.first, entry.address.company, entry.address.salutation}),
                ElementsAre("Quill", "Ada", "Acme", "   "));
    EXPECT_EQ(entry.address.work, (PostalAddress{{"1 Elm St", "", "Rear"}, "Salem", "OR", "97301", "USA"}));
    EXPECT_THAT(NumbersOf(records[0]), ElementsAre("5035550101 x12", "", "5035550100", "", "", ""));
    const QString blankLine = QString(28, ' ') + '\n';
    EXPECT_EQ(entry.notes.text, blankLine + QString("Middle").leftJustified(28) + '\n' + blankLine);
    EXPECT_THAT(records[0].keys, ElementsAre("03/07/65"));
    EXPECT_EQ(entry.modified, un_date_time(1994, 7, 4, kNow.Minutes()));

    EXPECT_EQ(records[1].entry.address.last, "");
    EXPECT_EQ(records[1].entry.notes.text, "");
    EXPECT_EQ(records[1].entry.modified, kNow);

    // A single word is taken as the state. A city of two words stays whole, and blanks at the end
    // do not hide the state.
    EXPECT_EQ(SplitCityState("Oregon"), (CityAndState{"", "Oregon"}));
    EXPECT_EQ(SplitCityState("New York  NY  "), (CityAndState{"New York", "NY"}));
}
