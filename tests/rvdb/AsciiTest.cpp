/*
 * Checks the reading and writing of delimited text and the import and export of entries built on
 * it. The first tests run the reader alone and show each record as a short string, so line
 * numbers, separators and faults can be compared at a glance. The next cover the spelling of
 * single values. The rest export from or import into a database made for the test and look at the
 * entries, the message with the counts and the log beside the database. The script of expected
 * messages must be set up before the import that shows them.
 */
#include "res/ids/Ascii.h"

#include "res/Strings.h"
#include "rvdb/ascii/AsciiExport.h"
#include "rvdb/ascii/AsciiImport.h"
#include "rvdb/ascii/AsciiValues.h"
#include "rvdb/ascii/DelimitedText.h"
#include "rvdb/store/Store.h"
#include "rvos/File.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/TestDatabase.h"

#include <QBuffer>
#include <QDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace {

using enum FieldKind;

/// A file that cannot be read twice, handed over in pieces as a pipe does.
class Pipe : public QIODevice
{
public:
    static constexpr qint64 kPiece = 1 << 16;

    // Unbuffered keeps QIODevice from holding bytes of its own, so each read reaches readData and
    // bytesAvailable stays exact.
    explicit Pipe(QByteArray bytes) : mBytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }
    // A sequential device cannot seek, so the reader is unable to go back to the start after
    // looking for the separator.
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return std::min(mBytes.size() - mAt, kPiece); }

protected:
    // Hands over what is left at most, so mAt stays between 0 and the size. At the end it copies
    // nothing and returns 0.
    qint64 readData(char* data, qint64 size) override
    {
        size = std::min(size, mBytes.size() - mAt);
        std::copy_n(mBytes.constData() + mAt, size, data);
        mAt += size;
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray mBytes;
    qint64 mAt = 0;
};

/// Each record as "line:field|field", or "line!" for a faulty one and "first-last!" for one of several lines; or else
/// why the file is refused.
QStringList Records(QIODevice& file, qsizetype columns = DelimitedReader::kMaxFields)
{
    DelimitedReader reader(file);
    if (QString problem; Failed(reader.Begin(problem, columns)))
        return {problem};
    QStringList records;
    // The loop ends at the first Next that fails. A faulty record is not such a failure: it comes
    // back with its fault set, and reading goes on behind it.
    for (DelimitedRecord record; !Failed(reader.Next(record));) {
        const QString first = QString::number(record.line);
        const QString last = QString::number(record.line + record.lineCount - 1);
        if (record.fault == DelimitedRecord::Fault::None)
            records += first + ':' + record.fields.join('|');
        else
            records += (record.lineCount > 1 ? first + '-' + last : first) + '!';
    }
    return records;
}

// The bytes are taken by value because the buffer works on this very array, which has to live
// until the reading is done.
QStringList Records(QByteArray bytes, qsizetype columns = DelimitedReader::kMaxFields)
{
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    return Records(file, columns);
}

QByteArray Exported(MNDatabase& database, const MNEntrySet& entries, const FieldOrders& orders)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    EXPECT_OK(RvdbExportAscii(file, database, entries, orders));
    return file.data();
}

struct Imported
{
    ::Status status;
    RVDBAsciiImport::Counts counts;
};

// The namer supplies the names by which a heading is recognized and which the log uses. By default
// they are "#" and the number of the kind, so no real word in a test file can pass for a heading.
Imported Import(
    MNDatabase& database, QByteArray bytes, const ImportLayout& layout,
    RVTaskFeedbackProtocol& feedback = SilentFeedback(),
    RVFieldNamer namer = [](EntryType, FieldKind kind) { return QString("#%1").arg(int(kind)); })
{
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    RVDBAsciiImport importer(database, layout, std::move(namer));
    // Braces evaluate from left to right, so Run has finished before Result is asked for the
    // counts. As arguments in parentheses the two could run in either order.
    return {importer.Run(file, feedback), importer.Result()};
}

// Types that get no order here have an empty one; their entries are not exported.
FieldOrders OrdersOf(FieldOrder address, FieldOrder call = {})
{
    FieldOrders orders;
    orders[EntryType::Address] = std::move(address);
    orders[EntryType::PhoneCall] = std::move(call);
    return orders;
}

TEST(DelimitedTextTest, ReadsWhatSpreadsheetsWriteAndLosesOnlyTheFaultyRecord)
{
    const QByteArray longLine(DelimitedReader::kMaxRecordBytes * 3, 'x');
    // Blank lines give no record but are counted, hence 3 after 1 in the first case. Blanks around
    // a field go, those inside its quotes stay, and a quote in the middle of an unquoted field is
    // plain text. Bytes that are not UTF-8 are read as Windows-1252, line by line, so \x80 is the
    // euro sign. The arrays with a zero byte state their length, as a plain literal would end
    // there.
    const std::vector<std::pair<QByteArray, QStringList>> cases{
        {"\xEF\xBB\xBF\"a\",b\r\n\r\n c , \" d \" ,\n", {"1:a|b", "3:c| d |"}},
        {"a\rb\r\x1A", {"1:a", "2:b"}},
        {"\"say \"\"hi\"\", ok\",5\" disk", {"1:say \"hi\", ok|5\" disk"}},
        {"\"one\r\ntwo<cr>three\",x\r\nnext", {"1:one\ntwo\nthree|x", "3:next"}},
        {"Ren\xC3\xA9\nRen\xE9 \x80", {"1:René", "2:René €"}},
        // A quote that would close the field where a later line plainly opens one leaves that line its own.
        {"\"a\",\"never closed\n\"b\",\"ok\"", {"1!", "2:b|ok"}},
        {"\"open,a\ngood\n\"also\",good\nnext", {"1!", "2:good", "3:also|good", "4:next"}},
        {"\"a\",\"never closed\nb, \"c\"\n", {"1!", "2:b|c"}},
        {"\"Line one\nLine two\";\"Friends\"\r\n\"Quill\",\"Ada\"", {"1-2!", "3:Quill|Ada"}},
        {"\"a\"b\ngood\n\"never closed\nlast", {"1!", "2:good", "3!", "4:last"}},
        {QByteArray("a\0b\ngood", 8), {"1!", "2:good"}},
        {QByteArray("\"a\0\nb\",c\ngood", 13), {"1-2!", "3:good"}},
        {longLine + "\r\ngood", {"1!", "2:good"}},
    };
    // Only the first 60 bytes name the case, as one of them is longer than three full records.
    for (const auto& [bytes, records] : cases)
        EXPECT_EQ(Records(bytes), records) << bytes.left(60).toStdString();
}

TEST(DelimitedTextTest, ReadsTheSeparatorThatEveryRecordHasAsOftenAsEachOther)
{
    // Semicolons and tabs count outside quotes, and one of them is the separator when each record
    // has it equally often. In "a;b\tc" and "d;e" the semicolons are 1 and 1, the tabs 1 and 0, so
    // the semicolon wins. Commas need not agree in number if neither of the others appears, but
    // they win where they agree too.
    const std::vector<std::pair<QByteArray, QStringList>> cases{
        // Spreadsheets quote only where a value holds the separator.
        {"Doe, Jr.;Jo\nQuill;Ada\n", {"1:Doe, Jr.|Jo", "2:Quill|Ada"}},
        {"Quill\tAda, Jo\tNib, Inc.\nDoe\tJo\t\n", {"1:Quill|Ada, Jo|Nib, Inc.", "2:Doe|Jo|"}},
        {"a,b;c\nd,e\n", {"1:a|b;c", "2:d|e"}}, // a comma file may have semicolons in its values
        {"a,b\nc,d,e\n", {"1:a|b", "2:c|d|e"}}, // and the same number of commas in each line is no must
        {"Quill;Ada\r\nDoe;Jo\r\n", {"1:Quill|Ada", "2:Doe|Jo"}},
        {"\"Quill\";\"Line one\nLine two\";\"Friends\"\n\n\"Doe, Jo\";\"\";\"\"\"x\"\"\"\n;;\n\x1A",
         {"1:Quill|Line one\nLine two|Friends", "4:Doe, Jo||\"x\"", "5:||"}},
        {"Quill\tAda\t\tFriends\r\nDoe\t Jo \t\"a;b\"\t\r\n", {"1:Quill|Ada||Friends", "2:Doe|Jo|a;b|"}},
        {"a;b\n\"c;d\ne;f", {"1:a|b", "2!", "3:e|f"}},      // a quote never closed holds only its line
        {"a;b,c\n\"d;e\",f\tg", {"1:a;b|c", "2:d;e|f\tg"}}, // a comma comes first where several agree
        {"Quill\n\"a;b\"\n", {"1:Quill", "2:a;b"}},
        {"a;b\tc\nd;e", {"1:a|b\tc", "2:d|e"}},
    };
    for (const auto& [bytes, records] : cases)
        EXPECT_EQ(Records(bytes), records) << bytes.left(60).toStdString();

    // The whole file is surveyed, past what the reader holds at once, and then read from its start.
    const QByteArray many = QByteArray("Doe, Jo\tAcme\n").repeated(200'000) + "Roe\tInc\n";
    const QStringList records = Records(many);
    ASSERT_EQ(records.size(), 200'001);
    EXPECT_EQ(records.front(), "1:Doe, Jo|Acme");
    EXPECT_EQ(records.back(), "200001:Roe|Inc");
    // The message gives the number of lines and then how often semicolons and tabs occur: 150
    // lines with one semicolon and one with two make 151, "1 to 2" and "0".
    EXPECT_EQ(Records(QByteArray("a;b\n").repeated(150) + "c;d;e\n"),
              QStringList{FormatString(Str::SeparatorUnknown, 151, "1 to 2", "0")});
}

TEST(DelimitedTextTest, ReadsEachLineAsOneFieldWhereThereIsOneColumn)
{
    // With a single column wanted, separators are taken as part of the value unless the file
    // clearly has more. "Quill; Ada" and "Doe; Jo" have one semicolon each and would be split if
    // more columns were allowed, but no quoted field stands beside it.
    const std::vector<std::pair<QByteArray, QStringList>> cases{
        {"Quill\nDoe; Jr.\nRoe\n", {"1:Quill", "2:Doe; Jr.", "3:Roe"}},
        {"Quill; Ada\nDoe; Jo\n", {"1:Quill; Ada", "2:Doe; Jo"}},
        {"\"Doe, Jr.\"\nQuill; Ada\n", {"1:Doe, Jr.", "2:Quill; Ada"}},
        {"Doe, Jr.\nQuill; Ada\n", {"1:Doe, Jr.", "2:Quill; Ada"}},
        // A file plainly of several columns is read as such: commas as often in every line, as an export writes
        // them, or a semicolon or tab as often in every line that stands beside a quoted field.
        {"\"Doe\",\"John\"\r\n\"Roe\",\"Jo\"\r\n", {"1:Doe|John", "2:Roe|Jo"}},
        {"Doe,John\nRoe,Jo\n", {"1:Doe|John", "2:Roe|Jo"}},
        {"\"Doe\";\"John\"\n\"Roe\";\"Jo\"\n", {"1:Doe|John", "2:Roe|Jo"}},
        {"\"Doe\";John\nRoe;Jo\n", {"1:Doe|John", "2:Roe|Jo"}},
        {"Doe\t\"John\"\nRoe\tJo\n", {"1:Doe|John", "2:Roe|Jo"}},
    };
    for (const auto& [bytes, records] : cases)
        EXPECT_EQ(Records(bytes, 1), records) << bytes.left(60).toStdString();
}

TEST(DelimitedTextTest, RefusesAFileWhoseSeparatorOrEncodingCannotBeRead)
{
    // In the first case neither sign is regular, in the second both are, so neither can be chosen;
    // the blank line in the third is not counted. The first UTF-16 text is written as two literals
    // because \xFE followed directly by an "a" would be read as one longer number. The mark of
    // little-endian UTF-32 begins with that of UTF-16, so the zeros after it must be looked at as
    // well.
    const std::vector<std::pair<QByteArray, QString>> cases{
        {"a;b\nc;d;e\n\"f,g\";h\n", FormatString(Str::SeparatorUnknown, 3, "1 to 2", "0")},
        {"a;b\tc\nd;e\tf", FormatString(Str::SeparatorUnknown, 2, "1", "1")},
        {"a\tb\n  \nc;d\n", FormatString(Str::SeparatorUnknown, 2, "0 to 1", "0 to 1")},
        {QByteArray("\xFF\xFE"
                    "a\0,\0b\0\r\0 \0",
                    12),
         FormatString(Str::FileIsNotUtf8, "UTF-16")},
        {QByteArray("\xFE\xFF\0a", 4), FormatString(Str::FileIsNotUtf8, "UTF-16")},
        {QByteArray("\xFF\xFE\0\0a\0\0\0", 8), FormatString(Str::FileIsNotUtf8, "UTF-32")},
        {QByteArray("\0\0\xFE\xFF\0\0\0a", 8), FormatString(Str::FileIsNotUtf8, "UTF-32")},
    };
    for (const auto& [bytes, problem] : cases)
        EXPECT_EQ(Records(bytes), QStringList{problem}) << bytes.left(60).toStdString();

    // One that cannot be read twice is surveyed as far as the reader's buffer holds it, each line there counted.
    QByteArray lines = QByteArray("a;b\n").repeated(300'000);
    // The second line gets two semicolons and keeps its 4 bytes. Every line is thus 4 bytes long,
    // and the number of lines surveyed is the size of the buffer divided by 4.
    lines.replace(4, 4, "c;;\n");
    Pipe pipe(lines);
    EXPECT_EQ(Records(pipe).front(),
              FormatString(Str::SeparatorUnknown, DelimitedReader::kMaxRecordBytes / 4, "1 to 2", "0"));
}

TEST(DelimitedTextTest, WritesLineBreaksAsMarkersAndMarksTextThatLooksLikeOne)
{
    // Each kind of line break becomes one marker, and \r\n does not become two. Text that already
    // looks like a marker gets one more backslash, "<cr>" becoming "<\cr>" and "<\cr>" becoming
    // "<\\cr>", so that a reader can take one off again. Near misses such as "<c r>" and "<\x" are
    // left alone.
    const std::vector<std::pair<QString, QString>> cases{
        {"", R"("")"},
        {"plain, text", R"("plain, text")"},
        {"a\r\nb\rc\nd\r\n\n", R"("a<cr>b<cr>c<cr>d<cr><cr>")"},
        {"say \"hi\"", R"("say ""hi""")"},
        {R"(<cr> <\cr> <<cr <c r> <\x)", R"("<\cr> <\\cr> <<cr <c r> <\x")"},
        {"<<cr>\n<", R"("<<\cr><cr><")"},
    };
    for (const auto& [value, written] : cases) {
        QString record;
        AppendQuotedField(record, value);
        EXPECT_EQ(record, written) << value.toStdString();
    }
}

TEST(AsciiValuesTest, ReadsTheUsualSpellings)
{
    // Slashes follow the flag, here month first, whereas dots mean day first: 7/4 and 4.7 are the
    // same day.
    for (const char* text : {"1995-07-04", "7/4/1995", "7/4/95", "4.7.1995", "Jul 4, 1995", "4 july 1995", "04-Jul-95"})
        EXPECT_EQ(ReadAsciiDate(text, false), un_date_time(1995, 7, 4)) << text;
    // With the flag set the day comes first, so 7/4/26 is 7 April 2026, and 2:05 PM is 14 x 60 + 5
    // = 845 minutes.
    EXPECT_EQ(ReadAsciiDate("7/4/26 2:05 PM", true), un_date_time(2026, 4, 7, 14 * 60 + 5));
    // A month of 13 is refused and not swapped with the day. So are days that do not exist, text
    // after the date and digits without separators.
    for (const char* text : {"Date", "2/30/1995", "13/1/1995", "1700-01-01", "1995-07-04 soon", "19950704"})
        EXPECT_EQ(ReadAsciiDate(text, false), std::nullopt) << text;

    // Times are minutes after midnight. 24:00 is accepted as the end of the day, 1440, but nothing
    // beyond it, and "pm" does not go with an hour of 13.
    const std::vector<std::pair<const char*, std::optional<int>>> times{
        {"12:10 am", 10}, {"12 pm", 720}, {"09:30:00", 570}, {"24:00", 1440}, {"24:01", {}}, {"13:00 pm", {}}};
    for (const auto& [text, minutes] : times)
        EXPECT_EQ(ReadAsciiTime(text), minutes) << text;
    // A bare number is minutes, a colon separates hours from minutes, and "h" makes the number
    // hours: 1.5 x 60 = 90.
    for (const char* text : {"90", "90 min", "1:30", "1:30 hr", "1.5 h", "1:30:00"})
        EXPECT_EQ(ReadAsciiDuration(text), 90) << text;
    EXPECT_EQ(ReadAsciiDuration("-5"), std::nullopt);
}

TEST(AsciiTest, WritesQuotedLinesInTheOrderGiven)
{
    TestDatabase book;
    book.AddAddress("Quill", "   ", [](EntryRecord& record) {
        record.notes.text = "say \"hi\"\nbye";
        record.address.emails[0].address = "ada@example.org";
    });
    book.AddCall("Not wanted");
    // Entry 2 is a call, for which there is no order, and 99 does not exist; neither leaves a
    // line. The first name of three blanks is written as an empty field.
    EXPECT_EQ(Exported(book.Database(), {1, 2, 99}, OrdersOf({LastName, FirstName, Type, EMailAddress, Text})),
              "\"Quill\",\"\",\"Address\",\"ada@example.org\",\"say \"\"hi\"\"<cr>bye\"\r\n");
}

TEST(AsciiTest, AnExportImportedAgainGivesTheSameEntries)
{
    TestDatabase from;
    // Several categories share one field, so a comma or backslash within a name has to be told
    // apart from what separates the names.
    const WhoCatSet categories{from.AddItem(WhoCatKind::PersonalCatName, "A, b\\"),
                               from.AddItem(WhoCatKind::PersonalCatName, "Work")};
    from.AddAddress("Ångström", " Ada ", [&](EntryRecord& record) {
        // A year of two digits would not bring 2090 back, so the export has to write it in full.
        // The alarm at minute 0 must also stay different from no alarm.
        record.date = un_date_time(2090, 2, 28);
        record.alarm = un_date_time(2090, 2, 28, 0);
        record.address.company = "\"Nib\", Inc. 🖋";
        record.address.home = {{"1", "2", "3"}, "Salem", "OR", "07301", "USA"};
        record.address.emails[3].address = "a@b";
        record.address.phones[0].number = "2125551234";
        record.address.phones[5].extension = "12";
        RvdbParsePhoneNumber(record.address.phones[5], u"+49 171 234567", u"");
        record.custom[11] = "=1";
        // Holds a real marker, an escaped one, unfinished ones and line breaks at the end, which
        // all have to come back as they were.
        record.notes.text = "<cr> <\\cr> <\n<\\\n\ttab\n\n";
        record.categories = categories;
    });
    from.AddCall("Ada", [](EntryRecord& record) {
        // The call begins at minute 1440, which is written as 24:00 and must not slip to the next
        // day.
        record.date = un_date_time(1995, 7, 19, kMinutesPerDay);
        record.call = {"Ada", {}, 1234, 5, true};
        // Each line break takes four characters as "<cr>" but counts as one in the entry. A limit
        // applied before the markers are turned back would cut this text.
        record.notes.text = QString(EntryNotes::kMaxText, '\n');
    });

    FieldOrder everything;
    for (int kind = 0; kind < kFieldKinds; ++kind)
        everything.push_back(kAllFields.At(kind));
    std::erase_if(everything, [](FieldKind kind) { return kind == EMailAddress || kind == Status; });
    const auto orders = OrdersOf(everything, {BeginTime, Date, Type, ElapsedTime, NameCompany, Phone, Status,
                                              CallOrExpenseType, Text, Category});
    TestDatabase to;
    // No type is given for the whole file, so the Type column decides for each line which of the
    // two orders applies.
    EXPECT_OK(Import(to.Database(), Exported(from.Database(), {1, 2}, orders), {orders, {}}).status);
    for (const EntryId id : {1, 2}) {
        EntryRecord read = to.Read(id);
        const EntryRecord written = from.Read(id);
        // The import stamps its own times on the entries, so these two are made equal before the
        // rest is compared.
        read.created = written.created;
        read.modified = written.modified;
        EXPECT_TRUE(read == written) << id;
    }
    EXPECT_THAT(to->WhoCat().Names(to.Read(1).categories, to->User().Number()), testing::ElementsAre("A, b\\", "Work"));
}

TEST(AsciiTest, SkipsAndLogsBadLinesAndLogsWhatItCuts)
{
    TestDatabase book;
    // One that anyone may read, as an earlier import could have left it. The log quotes what the file holds.
    const QString logPath = RVDBAsciiImport::LogPath(book.Database());
    EXPECT_OK(RvosReplaceFile(logPath, "Line 1 was skipped: Ada's number\n"));
    QFile::setPermissions(logPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    ModalScript script;
    script.ExpectMessage("Entries imported: 2\nLines skipped: 4\nValues cut or left out: 2");
    const auto orders = OrdersOf({Type, Category, Date, Initial}, {Type, Date, Status});
    EXPECT_OK(Import(book.Database(),
                     "Type,Category,Date\n"
                     "address,,,ABC\n"
                     "Address,Never,31/31/31\n"
                     ",,,\n"
                     "Address,,,A,B\n"
                     "Phone Call,,Busy\n"
                     "Phone Call,1/2/2003,Asleep,,\n",
                     {orders, {}})
                  .status);

    QByteArray log;
    EXPECT_OK(RvosReadFile(logPath, log));
    EXPECT_EQ(QFile::permissions(logPath),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser); // only its owner's
    EXPECT_EQ(log, "Line 1 was skipped: its Type is neither \"Address\" nor \"Phone Call\".\n"
                   "Line 2 was imported, but #13 \"ABC\" was cut to 2 characters.\n"
                   "Line 3 was skipped: #1 \"31/31/31\" is not understood.\n"
                   "Line 5 was skipped: it has 5 fields, and only 4 are included.\n"
                   "Line 6 was skipped: a phone call needs a date.\n"
                   "Line 7 was imported, but there is no status \"Asleep\"; it is \"Completed\" instead.\n");
    EXPECT_EQ(book->WhoCat().Find(WhoCatKind::PersonalCatName, "Never"), nullptr);
}

TEST(AsciiTest, SkipsAHeadingLineAndEveryLineOfARefusedRecord)
{
    TestDatabase book;
    const QString logPath = RVDBAsciiImport::LogPath(book.Database());
    EXPECT_OK(RvosReplaceFile(logPath, "Line 9 was skipped: an earlier import\n"));
    const auto name = [](FieldKind kind) { return QString("#%1").arg(int(kind)).toUtf8(); };
    // The names stand in the order of the columns. The blanks around the third show that they are
    // compared after trimming.
    const QByteArray heading = name(LastName) + ";" + name(FirstName) + "; " + name(Text) + " ;" + name(Category);
    ModalScript script;
    script.ExpectMessage("Entries imported: 2\nLines skipped: 3\nValues cut or left out: 0");
    EXPECT_OK(Import(book.Database(),
                     heading + "\r\n"
                               "\"Quill\";\"Ada\";\"Line one\r\nLine two\";\"Friends\"\r\n"
                               "\"Doe\";\"\";\"Line one\r\nLine two\" x;\"Friends\"\r\n"
                               "Doe;Jo;;\r\n",
                     {OrdersOf({LastName, FirstName, Text, Category}), EntryType::Address})
                  .status);

    QByteArray log;
    EXPECT_OK(RvosReadFile(logPath, log));
    EXPECT_EQ(log,
              "Line 1 was skipped: it is a heading, the names of the fields in their columns.\n"
              "Line 4 was skipped: a quoted field does not end with a quote, or a quote inside it is not doubled.\n"
              "Line 5 was skipped: it continues line 4, which was skipped.\n");
    const EntryRecord ada = book.Read(1);
    EXPECT_EQ(ada.address.last + '|' + ada.address.first + '|' + ada.notes.text, "Quill|Ada|Line one\nLine two");
    EXPECT_THAT(book->WhoCat().Names(ada.categories, book->User().Number()), testing::ElementsAre("Friends"));
    EXPECT_EQ(book.Read(2).address.last, "Doe");
    // Had the heading been imported, its last column would have become a category.
    EXPECT_EQ(book->WhoCat().Find(WhoCatKind::PersonalCatName, name(Category)), nullptr);
    EXPECT_EQ(book->EntriesOfType(EntryType::Address).Count(), 2);

    // In a mixed file the heading may be that of either order; only the first line can be one.
    const auto orders = OrdersOf({Type, LastName}, {Type, Date, NameCompany, Text});
    const QByteArray mixedHeading = name(Type) + "," + name(Date) + "," + name(NameCompany) + ",";
    script.ExpectMessage("Entries imported: 1\nLines skipped: 2\nValues cut or left out: 0");
    EXPECT_OK(Import(book.Database(), mixedHeading + "\nAddress,Roe\n" + mixedHeading, {orders, {}}).status);
    EXPECT_OK(RvosReadFile(logPath, log));
    // The log is that of this import alone; the lines of the one before are replaced.
    EXPECT_EQ(log, "Line 1 was skipped: it is a heading, the names of the fields in their columns.\n"
                   "Line 3 was skipped: its Type is neither \"Address\" nor \"Phone Call\".\n");
    EXPECT_EQ(book.Read(3).address.last, "Roe");
}

TEST(AsciiTest, RefusesAFileItCannotReadBeforeImportingAnythingAndLeavesNoOldLog)
{
    const std::vector<std::pair<QByteArray, QString>> cases{
        // A joiner's CR, read byte by byte, once let a fragment through.
        {QByteArray("\xFF\xFEQ\0u\0i\0l\0l\0\r\0\n\0=\0\xD8\0\x0D\x20i\0\xDC\0", 26),
         FormatString(Str::FileIsNotUtf8, "UTF-16")},
        {"Quill;Ada\nDoe;Jo;Friends\n", FormatString(Str::SeparatorUnknown, 2, "1 to 2", "0")},
    };
    for (const auto& [bytes, problem] : cases) {
        TestDatabase book;
        const QString logPath = RVDBAsciiImport::LogPath(book.Database());
        // An old log is planted so that its removal can be seen even when the file is refused
        // before any record is read.
        EXPECT_OK(RvosReplaceFile(logPath, "Line 1 was skipped: an earlier import\n"));
        ModalScript script;
        script.ExpectMessage(problem);
        const Imported result = Import(book.Database(), bytes, {OrdersOf({LastName, FirstName}), EntryType::Address});
        // Reported means that the user has already been shown the problem, so the caller need not
        // show it again.
        EXPECT_EQ(result.status, ::Status::Reported);
        EXPECT_EQ(book->EntriesOfType(EntryType::Address).Count(), 0) << problem.toStdString();
        EXPECT_FALSE(QFile::exists(logPath));
    }

    TestDatabase book;
    const QString logPath = RVDBAsciiImport::LogPath(book.Database());
    EXPECT_OK(RvosReplaceFile(logPath, "Line 1 was skipped: an earlier import\n"));
    EXPECT_OK(Import(book.Database(), "Quill;Ada\n", {OrdersOf({LastName, FirstName}), EntryType::Address}).status);
    EXPECT_EQ(book.Read(1).address.first, "Ada");
    // An import with nothing to log leaves no file either, not even an empty one.
    EXPECT_FALSE(QFile::exists(logPath));
}

TEST(AsciiTest, ImportsWhatSpreadsheetsSaveFieldByFieldAndRefusesTheirUtf16Files)
{
    const std::map<FieldKind, QString> names{{LastName, "Last Name"},
                                             {FirstName, "First Name"},
                                             {Organization, "Organization"},
                                             {Text, "Text"},
                                             {Category, "Category"}};
    // Asking for a kind that is not in the map throws, so the layout and the names have to list
    // the same fields.
    const RVFieldNamer namer = [&](EntryType, FieldKind kind) { return names.at(kind); };
    const ImportLayout layout{OrdersOf({LastName, FirstName, Organization, Text, Category}), EntryType::Address};
    const auto read = [](const QString& name) {
        QByteArray bytes;
        EXPECT_OK(RvosReadFile(QString(RVAB_SPREADSHEET_FILES) + '/' + name, bytes));
        return bytes;
    };

    // Each with a heading; those of write-addresses.py quote only where a value holds the separator.
    const QStringList quotedEverywhere{"Quill|Ada|Nib & Co; Ltd|Line one\nLine two|Friends",
                                       "Ångström|Zoë||Says \"hi\"|Work", "Doe|Jo|Acme|Codes 👩‍💻|"};
    QStringList addresses{"Quill|Ada|Nib & Co; Ltd|Line one\nLine two|Friends",
                          "Doe, Jr.|John|Foo, Inc.|Says \"hi\"|Friends,Work", "Ångström|Zoë||Col A\tCol B|Work",
                          "Roe|Jo; Ann|Acme|Codes 👩‍💻|", "Smith||Bar; Baz, LLC|a, b; c|Work"};
    QStringList addressesWithoutTab = addresses;
    addressesWithoutTab[2] = "Ångström|Zoë||Col ACol B|Work"; // LibreOffice drops a tab from a cell
    const std::vector<std::pair<const char*, QStringList>> files{
        {"semicolons.csv", quotedEverywhere},
        {"tabs.txt", quotedEverywhere},
        {"addresses.python-excel.csv", addresses},
        {"addresses.python-excel-tab.txt", addresses},
        {"addresses.python-semicolons.csv", addresses},
        {"addresses.libreoffice-semicolons.csv", addressesWithoutTab},
        {"addresses.libreoffice-tabs.csv", addressesWithoutTab},
    };
    for (const auto& [name, expected] : files) {
        TestDatabase book;
        const QString logPath = RVDBAsciiImport::LogPath(book.Database());
        EXPECT_OK(RvosReplaceFile(logPath, "Line 9 was skipped: an earlier import\n"));
        ModalScript script; // a heading alone is no error to tell of
        EXPECT_OK(Import(book.Database(), read(name), layout, SilentFeedback(), namer).status);
        QStringList entries;
        // Numbers in a new database start at 1 and follow the file. An entry made from the heading
        // would shift them all and show up in the comparison.
        for (EntryId id = 1; id <= expected.size(); ++id) {
            const EntryRecord entry = book.Read(id);
            const AddressFields& address = entry.address;
            entries += QStringList{address.last, address.first, address.company, entry.notes.text,
                                   book->WhoCat().Names(entry.categories, book->User().Number()).join(',')}
                           .join('|');
        }
        EXPECT_EQ(entries, expected) << name;
        // The loop above reads as many entries as are expected; this catches any beyond them.
        EXPECT_EQ(book->EntriesOfType(EntryType::Address).Count(), expected.size()) << name;
        EXPECT_EQ(book->WhoCat().Find(WhoCatKind::PersonalCatName, "Category"), nullptr);
        EXPECT_FALSE(QFile::exists(logPath)) << name;
    }

    TestDatabase book;
    ModalScript script;
    script.ExpectMessage(FormatString(Str::FileIsNotUtf8, "UTF-16"));
    EXPECT_EQ(Import(book.Database(), read("utf16.txt"), layout, SilentFeedback(), namer).status, ::Status::Reported);
    EXPECT_EQ(book->EntriesOfType(EntryType::Address).Count(), 0);
}

TEST(AsciiTest, ImportsAFileOfOneColumnWhateverItsValuesHold)
{
    // In the second case each line has exactly one semicolon, which would make two columns if the
    // order had more than its single field.
    const std::vector<std::pair<QByteArray, QStringList>> cases{
        {"Quill\nDoe; Jr.\nRoe\n", {"Quill", "Doe; Jr.", "Roe"}},
        {"Quill; Ada\nDoe; Jr.\nRoe; Jo\n", {"Quill; Ada", "Doe; Jr.", "Roe; Jo"}},
    };
    for (const auto& [bytes, expected] : cases) {
        TestDatabase book;
        ModalScript script;
        EXPECT_OK(Import(book.Database(), bytes, {OrdersOf({LastName}), EntryType::Address}).status);
        QStringList names;
        for (const EntryId id : {1, 2, 3})
            names += book.Read(id).address.last;
        EXPECT_EQ(names, expected);
        EXPECT_EQ(book->EntriesOfType(EntryType::Address).Count(), 3);
    }
}

TEST(AsciiTest, ACancelKeepsTheEntriesOfTheLinesBeforeIt)
{
    // Lets the import start and asks it to stop at the first check after some progress has been
    // reported. Cancelling from the outset would leave no entries to look at.
    struct CancelsOnceBegun : RVTaskFeedbackProtocol
    {
        void SetProgress(std::int64_t done, std::int64_t) override { begun = done > 0; }
        ::Status CheckCancel() override { return begun ? ::Status::Cancelled : ::Status::Ok; }
        bool begun = false;
    } feedback;
    TestDatabase book;
    // The file has to be long enough for progress to be reported well before its end; a short one
    // could be finished before the cancel is noticed.
    const Imported result = Import(book.Database(), QByteArray("Quill,Ada\n").repeated(20'000),
                                   {OrdersOf({LastName, FirstName}), EntryType::Address}, feedback);
    EXPECT_EQ(result.status, ::Status::Cancelled);
    EXPECT_THAT(result.counts.imported, testing::AllOf(testing::Gt(0), testing::Lt(20'000)));
    // The count given to the user must match what is really stored, and the last of these entries
    // must be complete.
    EXPECT_EQ(book->EntriesOfType(EntryType::Address).Count(), result.counts.imported);
    EXPECT_EQ(book.Read(result.counts.imported).address.first, "Ada");
}

TEST(AsciiTest, ALogThatCannotBeOpenedIsToldOfOnceNoWriteIsOpen)
{
    // Keeps the text of each message and remembers whether any was shown while the store was
    // writing. A message waits for an answer, and a write left open meanwhile would hold up
    // others.
    struct Presenter : MessagePresenter
    {
        explicit Presenter(TestDatabase& book) : book(book) {}
        Answer Present(const RVErrorRecord& message) override
        {
            texts += message.text;
            // Once true it stays true, so a later message at a harmless moment cannot hide an
            // earlier one.
            writing = writing || book.Database().GetStore().IsWriting();
            return Answer::Ok;
        }
        TestDatabase& book;
        QStringList texts;
        bool writing = false;
    };
    TestDatabase book;
    // A folder at this path makes opening the log fail.
    QDir().mkpath(RVDBAsciiImport::LogPath(book.Database())); // where the log would go
    Presenter presenter(book);

    // The first line has an initial that is too long and so needs the log at once, while thousands
    // of lines are still to be written. The import must carry on without it: 1 + 9000 entries.
    const Imported result = Import(book.Database(), "Quill,Ada,ABC\n" + QByteArray("Quill,Ada\n").repeated(9000),
                                   {OrdersOf({LastName, FirstName, Initial}), EntryType::Address});
    EXPECT_OK(result.status);
    EXPECT_EQ(result.counts.imported, 9001);
    EXPECT_TRUE(presenter.texts.contains(LoadString(Str::CannotOpenLog)));
    EXPECT_FALSE(presenter.writing);
}

TEST(AsciiTest, RightsHoldInBothDirections)
{
    TestDatabase book(TestDatabase::Networked);
    book.AddAddress("Secret", {}, [](EntryRecord& record) { record.rights = {}; });
    book.AddAddress("Open");
    const auto orders = OrdersOf({LastName});
    // Bob has no rights to the first entry, and the export leaves it out without an error. The
    // session he logs in with lasts to the end of this statement, long enough for the call.
    EXPECT_EQ(Exported(*book.Login("Bob"), {1, 2}, orders), "\"Open\"\r\n");

    ModalScript script;
    script.ExpectMessage(StatusText(::Status::NoRights));
    // Importing needs rights that this user does not have; the user is told so once and the status
    // is Reported.
    EXPECT_EQ(Import(*book.Login("Cleo"), "Intruder", {orders, EntryType::Address}).status, ::Status::Reported);
}

} // namespace
