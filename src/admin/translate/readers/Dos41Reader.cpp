/*
 * Turns fixed-size phone records into entries with two addresses, five phones, keys, categories
 * and notes. The constructor loads the category descriptions from the phone book, and ReadRecord
 * looks up the codes of each record there. Labels in the record decide which address is work or
 * home and which row a phone goes to; SourceLabels settles both. A note lies in a file of its own,
 * at the offset and length that the record gives.
 */
#include "admin/translate/readers/Dos41Reader.h"

#include "admin/translate/readers/SourceLabels.h"
#include "res/Strings.h"
#include "res/ids/Translation.h"

#include <utility>

namespace {

constexpr ByteRange kFirstRecord{1024, 1024};

constexpr qsizetype kFlagsAt = 0, kNoteOffsetAt = 22, kNoteLengthAt = 26;
constexpr int kSkipFlag = 0x10;
constexpr ByteRange kFirstContacted{4, 6}, kLastContacted{10, 6}, kModified{16, 6};
constexpr ByteRange kCoworker{28, 40}, kFirstName{69, 20}, kLastName{89, 20}, kInitial{109, 2}, kNickname{111, 40};
constexpr ByteRange kCompany{151, 40}, kTitle{191, 40}, kCoworkerTitle{231, 40};
constexpr ByteRange kBirthDate{271, 6}, kWeddingDate{277, 6};
// The runs adjoin: four named dates from 283 end at 387, ten codes at 427 and two addresses at
// 831. A code takes 4 bytes, a length byte and up to 3 characters, and kMaxCode has to agree with
// that.
constexpr ByteRange kFirstNamedDate{283, 26}, kFirstCode{387, 4}, kFirstAddress{427, 202}, kFirstPhone{831, 35};
constexpr int kNamedDates = 4, kCodes = 10, kPhones = 5;

// Within a date, a named date, an address and a phone
constexpr qsizetype kYearAt = 0, kMonthAt = 2, kDayAt = 4;
constexpr ByteRange kDateName{0, 20}, kNamedDate{20, 6};
constexpr ByteRange kFirstLine{0, 40}, kCity{120, 21}, kCountry{141, 21}, kState{162, 17}, kZip{179, 13};
constexpr ByteRange kAddressLabel{192, 10};
constexpr ByteRange kNumber{0, 20}, kExtension{20, 5}, kPhoneLabel{25, 8};

// The phone book
constexpr ByteRange kFirstBookRecord{64, 64}, kBookText{1, 63};
constexpr int kCategoryRecord = 7, kMaxCode = 3;

constexpr auto kBeforeDate = "  ";

std::map<QString, QString> ReadDescriptions(SourceBytes book)
{
    std::map<QString, QString> descriptions;
    for (qsizetype index = 0; index < book.Count(kFirstBookRecord); ++index) {
        const SourceBytes record = book.Part(kFirstBookRecord.Nth(index));
        if (record.Byte(0) != kCategoryRecord)
            continue;
        const QString text = record.Text(kBookText);
        // "VIPS", a tab and "Key clients" are stored as "VIP" with "Key clients", since a code in
        // a record has room for three characters. If the cut makes two codes equal, the first
        // description stays.
        descriptions.emplace(text.section(u'\t', 0, 0).left(kMaxCode), text.section(u'\t', 1));
    }
    return descriptions;
}

struct Date
{
    explicit Date(SourceBytes bytes) : year(bytes.Word(kYearAt)), month(bytes.Word(kMonthAt)), day(bytes.Word(kDayAt))
    {
    }

    // A partly filled date is neither blank nor whole. FormatDate drops it, while ContactLine
    // prints it, so that month 5 alone becomes "05/00/0".
    bool IsBlank() const { return year == 0 && month == 0 && day == 0; }
    bool IsWhole() const { return year != 0 && month != 0 && day != 0; }
    // March 15 of 1992 becomes "03/15/1992"; a year above 9999 is cut to its first four digits.
    QString Text() const { return QString::asprintf("%02d/%02d/", month, day) + QString::number(year).left(4); }

    int year, month, day;
};

QString FormatDate(SourceBytes bytes)
{
    const Date date(bytes);
    return date.IsWhole() ? date.Text() : QString();
}

QString ContactLine(StrId caption, SourceBytes bytes)
{
    const Date date(bytes);
    return date.IsBlank() ? QString() : LoadString(caption) + kBeforeDate + date.Text() + u'\n';
}

QStringList KeysOf(SourceBytes bytes)
{
    // Translator picks keys by position, so their order has to stay that of KeyLabels.
    QStringList keys{bytes.Text(kCoworker), bytes.Text(kCoworkerTitle), FormatDate(bytes.Part(kBirthDate)),
                     FormatDate(bytes.Part(kWeddingDate))};
    for (int index = 0; index < kNamedDates; ++index) {
        const SourceBytes named = bytes.Part(kFirstNamedDate.Nth(index));
        // An unused slot gives a key of two blanks, not an empty one.
        keys += named.Text(kDateName) + kBeforeDate + FormatDate(named.Part(kNamedDate));
    }
    return keys;
}

PostalAddress AddressOf(SourceBytes block)
{
    return {{block.Text(kFirstLine), block.Text(kFirstLine.Nth(1)), block.Text(kFirstLine.Nth(2))},
            block.Text(kCity),
            block.Text(kState),
            block.Text(kZip),
            block.Text(kCountry)};
}

void SetAddresses(AddressFields& address, SourceBytes bytes)
{
    const SourceBytes first = bytes.Part(kFirstAddress);
    const SourceBytes second = bytes.Part(kFirstAddress.Nth(1));
    address.work = AddressOf(first);
    address.home = AddressOf(second);
    // Both are filled as if the first were the work address, and change places when the labels say
    // otherwise.
    if (!IsFirstAddressWork(first.Text(kAddressLabel), second.Text(kAddressLabel)))
        std::swap(address.work, address.home);
}

} // namespace

Dos41Reader::Dos41Reader(Dos41Files files, SourceDefaults defaults)
    : SourceReader(std::move(defaults)),
      mFiles(std::move(files)),
      mDescriptions(ReadDescriptions(SourceBytes(mFiles.phoneBook.bytes)))
{
}

QStringList Dos41Reader::KeyLabels() const
{
    QStringList labels;
    for (const StrId label : {Str::KeyCoworker, Str::KeyCoworkerTitle, Str::KeyBirthDate, Str::KeyWedding,
                              Str::KeySpouse, Str::KeyChild1, Str::KeyChild2, Str::KeyChild3})
        labels += LoadString(label);
    return labels;
}

std::int64_t Dos41Reader::Total() const
{
    return SourceBytes(mFiles.phones).Count(kFirstRecord);
}

bool Dos41Reader::ReadRecord(std::int64_t index, SourceRecord& record)
{
    const SourceBytes bytes = SourceBytes(mFiles.phones).Part(kFirstRecord.Nth(index));
    // Any flags with this bit set, such as 0x30, give up the record before a field is copied.
    if ((bytes.Byte(kFlagsAt) & kSkipFlag) != 0)
        return false;

    EntryRecord& entry = record.entry;
    AddressFields& address = entry.address;
    address.last = bytes.Text(kLastName);
    address.first = bytes.Text(kFirstName);
    // An empty initial becomes one blank.
    address.initial = bytes.Text(kInitial).leftJustified(1);
    address.nickname = bytes.Text(kNickname);
    address.title = bytes.Text(kTitle);
    address.company = bytes.Text(kCompany);
    address.emails[0].address = kFiller;
    SetAddresses(address, bytes);
    SetPhones(entry, bytes);

    const SourceBytes modified = bytes.Part(kModified);
    SetModified(entry, modified.Word(kYearAt), modified.Byte(kMonthAt), modified.Word(kDayAt));

    record.keys = KeysOf(bytes);
    record.categories = CategoriesOf(bytes);
    entry.notes.text = ContactLine(Str::NoteFirstContacted, bytes.Part(kFirstContacted)) +
                       ContactLine(Str::NoteLastContacted, bytes.Part(kLastContacted)) + ReadPhnNotes(bytes);
    return true;
}

void Dos41Reader::SetPhones(EntryRecord& entry, SourceBytes bytes) const
{
    const auto phone = [&](int slot) { return bytes.Part(kFirstPhone.Nth(slot)); };
    QStringList labels;
    for (int slot = 0; slot < kPhones; ++slot)
        labels += phone(slot).Text(kPhoneLabel);
    // Rows are assigned once all five labels are known, so that a later label can claim its row
    // before an unlabelled phone takes it.
    const std::vector<int> rows = AssignPhoneRows(labels);
    for (int slot = 0; slot < kPhones; ++slot)
        SetPhone(entry, rows[slot], phone(slot).Text(kNumber), phone(slot).Text(kExtension));
}

std::vector<SourceCategory> Dos41Reader::CategoriesOf(SourceBytes bytes)
{
    std::vector<SourceCategory> categories;
    for (int index = 0; index < kCodes && mFiles.phoneBook.Exists(); ++index) {
        const QString code = bytes.Text(kFirstCode.Nth(index));
        // An empty slot does not reach Require, so a record without codes does not ask for the
        // phone book. Codes it does not describe are left out.
        if (code.isEmpty() || !Require(mFiles.phoneBook, Str::CannotOpenPhoneBook, Str::CannotReadPhoneBook))
            continue;
        if (const auto found = mDescriptions.find(code); found != mDescriptions.end())
            categories.push_back({code, found->second});
    }
    return categories;
}

QString Dos41Reader::ReadPhnNotes(SourceBytes bytes)
{
    const ByteRange note{bytes.DoubleWord(kNoteOffsetAt), bytes.Word(kNoteLengthAt)};
    // Offset 0 means that the record has no note, and the note file is then not asked for.
    if (note.offset == 0 || !Require(mFiles.notes, Str::CannotOpenNoteFile, Str::CannotReadNoteFile))
        return {};
    const SourceBytes notes(mFiles.notes.bytes);
    // The warning does not end the read: offset 900 and length 200 in a file of 1000 bytes still
    // yield the 100 bytes that exist.
    if (!notes.Holds(note))
        Warn(Str::CannotReadNoteFile);
    return notes.Characters(note);
}
