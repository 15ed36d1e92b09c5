/*
 * Turns fixed-size address records into entries and resolves the numbers and codes in them through
 * companion files. The constructor loads the note index and the tables for dialling codes and
 * categories into maps, which ReadRecord then looks up for each record. The note lines themselves
 * are cut from their file when a record needs them. Companion files go through Require before
 * their contents are used for a record, and a missing one costs its notes or categories, not the
 * address.
 */
#include "admin/translate/readers/Dos31Reader.h"

#include "admin/translate/readers/SourceLabels.h"
#include "res/Strings.h"
#include "res/ids/Translation.h"

#include <utility>

namespace {

constexpr char kPadding = '_';
constexpr auto kCountry = "United States";

// The first 614 bytes are skipped, so record 0 starts at 614 and a file of 1842 bytes has two
// records.
constexpr ByteRange kFirstRecord{614, 614};

constexpr ByteRange kNoteNumber{4, 6}, kLastName{10, 21}, kFirstName{31, 16}, kNickname{76, 36}, kCompany{112, 36};
constexpr ByteRange kFirstLine{184, 36}, kCity{292, 21}, kState{313, 17}, kZip{330, 11};
constexpr ByteRange kFirstCode{362, 3}, kFirstPhone{392, 19}, kFirstPrefix{540, 2}, kFirstSuffix{554, 2};
constexpr ByteRange kOfficeExtension{567, 6}, kModified{594, 7};
constexpr int kCodes = 10;

struct Phone
{
    int index; ///< in the record
    int row;
};

/// In the order in which the notes list them.
constexpr Phone kPhones[] = {{1, phone_row::Office}, {0, phone_row::Home},  {4, phone_row::Fax},
                             {3, phone_row::Car},    {2, phone_row::Other}, {5, phone_row::SecondOther}};

// The note index: its header, a block, an entry
constexpr ByteRange kIndexHeader{0, 16};
// The word at 12 in the header gives the offset of the first block. A block has 5 bytes, the first
// of them its entry count, and then room for 40 entries of 16 bytes.
constexpr qsizetype kFirstBlockAt = 12, kBlockSize = 645;
constexpr ByteRange kFirstIndexEntry{5, 16}, kEntryNote{9, 5}, kEntryPlace{14, 2};

// The note lines
constexpr ByteRange kFirstNoteLine{0, 49}, kLineText{14, 35};

// The tables
constexpr ByteRange kFirstDialCode{27, 27}, kDialCodeText{6, 21};
constexpr qsizetype kDialCodeAt = 5;
constexpr ByteRange kFirstCategory{43, 43}, kCategoryCode{5, 2}, kCategoryText{7, 36};

QString Unpadded(const QString& text)
{
    // Without padding indexOf gives -1, for which left returns the whole text.
    return text.left(text.indexOf(QLatin1Char(kPadding)));
}

QString TextOf(SourceBytes bytes, ByteRange field)
{
    return Unpadded(bytes.Text(field));
}

// Tells a field without a number from one that holds 0: "12___" gives 12, "_____" gives nothing.
std::optional<int> NumberOf(const QString& digits)
{
    bool isNumber = false;
    const int number = Unpadded(digits).toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

/// Always two characters, padded with blanks.
QString CategoryCode(QString text)
{
    return text.replace(QLatin1Char(kPadding), u' ').leftJustified(kCategoryCode.size);
}

std::map<int, QString> ReadDialCodes(SourceBytes table)
{
    std::map<int, QString> texts;
    for (qsizetype index = 0; index < table.Count(kFirstDialCode); ++index) {
        const SourceBytes record = table.Part(kFirstDialCode.Nth(index));
        texts.emplace(record.Byte(kDialCodeAt), TextOf(record, kDialCodeText));
    }
    return texts;
}

std::map<QString, QString> ReadDescriptions(SourceBytes table)
{
    std::map<QString, QString> descriptions;
    for (qsizetype index = 0; index < table.Count(kFirstCategory); ++index) {
        const SourceBytes record = table.Part(kFirstCategory.Nth(index));
        // Codes from the table and from the records both pass through CategoryCode, so "A_" and
        // "A" meet under the key "A ". When a code is repeated, its first description stays.
        descriptions.emplace(CategoryCode(record.Characters(kCategoryCode)), TextOf(record, kCategoryText));
    }
    return descriptions;
}

QString DescribeDialCode(StrId caption, const std::map<int, QString>& texts, int code)
{
    const auto found = texts.find(code);
    return found == texts.end() ? QString() : "  " + LoadString(caption) + found->second + u' ';
}

PostalAddress AddressOf(SourceBytes bytes)
{
    return {{TextOf(bytes, kFirstLine), TextOf(bytes, kFirstLine.Nth(1)), TextOf(bytes, kFirstLine.Nth(2))},
            TextOf(bytes, kCity),
            TextOf(bytes, kState),
            TextOf(bytes, kZip),
            kCountry};
}

} // namespace

// The maps are read from mFiles, which has to stay declared before them so that it is filled
// first.
Dos31Reader::Dos31Reader(Dos31Files files, SourceDefaults defaults)
    : SourceReader(std::move(defaults)),
      mFiles(std::move(files)),
      mPrefixes(ReadDialCodes(SourceBytes(mFiles.prefixes.bytes))),
      mSuffixes(ReadDialCodes(SourceBytes(mFiles.suffixes.bytes))),
      mDescriptions(ReadDescriptions(SourceBytes(mFiles.categories.bytes)))
{
    if (Require(mFiles.noteIndex, Str::CannotOpenNoteIndex, Str::CannotReadNoteIndex))
        ReadNoteIndex();
}

std::int64_t Dos31Reader::Total() const
{
    return SourceBytes(mFiles.addresses).Count(kFirstRecord);
}

bool Dos31Reader::ReadRecord(std::int64_t index, SourceRecord& record)
{
    const SourceBytes bytes = SourceBytes(mFiles.addresses).Part(kFirstRecord.Nth(index));
    EntryRecord& entry = record.entry;
    AddressFields& address = entry.address;
    address.last = TextOf(bytes, kLastName);
    // A record without a last name is given up here, before any companion file is asked for.
    if (address.last.isEmpty())
        return false;

    address.first = TextOf(bytes, kFirstName);
    address.nickname = TextOf(bytes, kNickname);
    address.company = TextOf(bytes, kCompany);
    address.work = AddressOf(bytes);
    for (const Phone& phone : kPhones)
        SetPhone(entry, phone.row, TextOf(bytes, kFirstPhone.Nth(phone.index)));
    address.phones[phone_row::Office].extension = TextOf(bytes, kOfficeExtension);

    const QString date = TextOf(bytes, kModified); // MMDDYY
    SetModified(entry, date.mid(4, 2), date.mid(0, 2), date.mid(2, 2));

    // Has to follow the SetPhone calls, because phones whose rows are empty get no line.
    record.notesHeading = DialCodeNotes(bytes, address);
    record.categories = CategoriesOf(bytes);
    record.setsNoteApart = true;
    entry.notes.text = ReadRecordNotes(bytes);
    return true;
}

void Dos31Reader::ReadNoteIndex()
{
    const SourceBytes file(mFiles.noteIndex.bytes);
    // An empty index passes: its word at 12 reads as 0, so the loop below does not run. One of 1
    // to 15 bytes is refused.
    if (file.Size() > 0 && !file.Holds(kIndexHeader)) {
        Stop(Str::CannotReadNoteIndex);
        return;
    }
    for (qsizetype at = file.Word(kFirstBlockAt); at != 0 && at < file.Size(); at += kBlockSize) {
        const SourceBytes block = file.Part({at, kBlockSize});
        // The count byte may claim more than is there: 200 in a whole block still gives 40
        // entries, and a block cut off by the end of the file can give fewer.
        const qsizetype entries = std::min<qsizetype>(block.Byte(0), block.Count(kFirstIndexEntry));
        for (qsizetype index = 0; index < entries; ++index) {
            const SourceBytes entry = block.Part(kFirstIndexEntry.Nth(index));
            const std::optional<int> note = NumberOf(entry.Characters(kEntryNote));
            const int place = NumberOf(entry.Characters(kEntryPlace)).value_or(0);
            // An unreadable place counts as 0 and is dropped, like an entry without a note number.
            // The inner map sorts by place, so the entries may come in any order; if a place is
            // repeated, its first line stays.
            if (note && place > 0)
                mNotes[*note].emplace(place, entry.DoubleWord(0));
        }
    }
}

QString Dos31Reader::ReadRecordNotes(SourceBytes bytes)
{
    if (!Require(mFiles.noteLines, Str::CannotOpenNoteFile, Str::CannotReadNoteFile))
        return {};
    const std::optional<int> number = NumberOf(bytes.Text(kNoteNumber));
    const auto note = number ? mNotes.find(*number) : mNotes.end();
    if (note == mNotes.end())
        return {};

    const SourceBytes lines(mFiles.noteLines.bytes);
    QString text;
    for (const auto& [place, line] : note->second) {
        if (lines.Holds(kFirstNoteLine.Nth(line)))
            text += Unpadded(lines.Part(kFirstNoteLine.Nth(line)).Characters(kLineText)) + u'\n';
        else
            Warn(Str::CannotReadNoteFile);
    }
    return text;
}

std::vector<SourceCategory> Dos31Reader::CategoriesOf(SourceBytes bytes)
{
    std::vector<SourceCategory> categories;
    for (int index = 0; index < kCodes && mFiles.categories.Exists(); ++index) {
        const QString code = CategoryCode(bytes.Text(kFirstCode.Nth(index)));
        const QString name = code.trimmed();
        // The name is tested first, so that a record without codes does not ask for the table.
        if (name.isEmpty() || !Require(mFiles.categories, Str::CannotOpenCategoryTable, Str::CannotReadCategoryTable))
            continue;
        // The lookup needs the padded code, while the category gets the trimmed one. A code
        // without a description is left out.
        if (const auto found = mDescriptions.find(code); found != mDescriptions.end())
            categories.push_back({name, found->second});
    }
    return categories;
}

QString Dos31Reader::DialCodeNotes(SourceBytes bytes, const AddressFields& address)
{
    if (!mFiles.prefixes.Exists() || !mFiles.suffixes.Exists())
        return {};
    QString lines;
    for (const Phone& phone : kPhones) {
        lines += PhonePrefixSuffixNote(bytes.Byte(kFirstPrefix.Nth(phone.index).offset),
                                       bytes.Byte(kFirstSuffix.Nth(phone.index).offset), address.phones[phone.row]);
    }
    // Each line already ends in a line break, so this one leaves a blank line before the text that
    // follows.
    return lines.isEmpty() ? lines : lines + u'\n';
}

QString Dos31Reader::PhonePrefixSuffixNote(int prefix, int suffix, const PhoneRow& row)
{
    if (row.IsEmpty())
        return {};
    QString codes;
    // The padding character stands for no prefix, and the table is then not asked for.
    if (prefix != kPadding && Require(mFiles.prefixes, Str::CannotOpenPrefixTable, Str::CannotReadPrefixTable))
        codes += DescribeDialCode(Str::NotePrefix, mPrefixes, prefix);
    if (suffix != kPadding && Require(mFiles.suffixes, Str::CannotOpenSuffixTable, Str::CannotReadSuffixTable))
        codes += DescribeDialCode(Str::NoteSuffix, mSuffixes, suffix);
    if (codes.isEmpty())
        return {};

    const qsizetype start = row.number.startsWith(PhoneRow::kNoAreaCode) ? PhoneRow::kNoAreaCode.size() : 0;
    return LoadString(Str::NotePhoneNumber) + u' ' + row.number.mid(start) + codes + u'\n';
}
