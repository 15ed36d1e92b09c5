/*
 * Turns the records of a fixed-size address file into entries. Total counts the whole records
 * behind the header; ReadRecord cuts one out and takes its fields at constant offsets, mostly
 * through TextOf, which drops trailing blanks. City and state share one field that SplitCityState
 * parts, and the note lines are joined by ReadNoteLines.
 */
#include "admin/translate/readers/Dos21Reader.h"

#include "admin/translate/readers/SourceBytes.h"
#include "admin/translate/readers/SourceLabels.h"
#include "res/Strings.h"
#include "res/ids/Translation.h"

#include <utility>

namespace {

constexpr ByteRange kFirstRecord{382, 379};

// Offsets count from the start of the record and sizes include the length byte, so a last name has
// at most 20 characters. kFirstLine begins a run of three, at 50, 79 and 108.
constexpr ByteRange kLastName{0, 21}, kFirstName{21, 29}, kFirstLine{50, 29}, kCityAndState{137, 19}, kZip{156, 11};
constexpr ByteRange kCountry{167, 29}, kHomePhone{196, 17}, kOfficePhone{213, 17}, kOfficeExtension{230, 6};
constexpr ByteRange kCompany{236, 29}, kFirstNoteLine{265, 29}, kBirthDate{352, 9}, kModified{361, 9};
constexpr ByteRange kNoteLineText{1, 28}; // whatever its length byte says
constexpr int kNoteLines = 3;

QString WithoutTrailing(QString text, QStringView characters)
{
    while (!text.isEmpty() && characters.contains(text.back()))
        text.chop(1);
    return text;
}

QString TextOf(SourceBytes bytes, ByteRange field)
{
    return WithoutTrailing(bytes.Text(field), u" ");
}

PostalAddress AddressOf(SourceBytes bytes)
{
    const CityAndState place = SplitCityState(bytes.Text(kCityAndState));
    return {{TextOf(bytes, kFirstLine), TextOf(bytes, kFirstLine.Nth(1)), TextOf(bytes, kFirstLine.Nth(2))},
            place.city,
            place.state,
            TextOf(bytes, kZip),
            TextOf(bytes, kCountry)};
}

QString ReadNoteLines(SourceBytes bytes)
{
    // A blank line keeps its line break, so that the others stay in place, but three blank lines
    // count as no note.
    QString notes;
    for (int line = 0; line < kNoteLines; ++line)
        notes += bytes.Part(kFirstNoteLine.Nth(line)).Characters(kNoteLineText) + u'\n';
    return notes.trimmed().isEmpty() ? QString() : notes;
}

} // namespace

Dos21Reader::Dos21Reader(QByteArray file, SourceDefaults defaults)
    : SourceReader(std::move(defaults)), mFile(std::move(file))
{
}

QStringList Dos21Reader::KeyLabels() const
{
    return {LoadString(Str::KeyBirthDate)};
}

std::int64_t Dos21Reader::Total() const
{
    // A last record that is cut short is not counted: 1200 bytes give (1200 - 382) / 379 = 2.
    return SourceBytes(mFile).Count(kFirstRecord);
}

bool Dos21Reader::ReadRecord(std::int64_t index, SourceRecord& record)
{
    const SourceBytes bytes = SourceBytes(mFile).Part(kFirstRecord.Nth(index));
    EntryRecord& entry = record.entry;
    entry.address.last = TextOf(bytes, kLastName);
    entry.address.first = TextOf(bytes, kFirstName);
    entry.address.company = TextOf(bytes, kCompany);
    entry.address.work = AddressOf(bytes);
    SetPhone(entry, phone_row::Office, TextOf(bytes, kOfficePhone), TextOf(bytes, kOfficeExtension));
    SetPhone(entry, phone_row::Home, TextOf(bytes, kHomePhone));
    entry.notes.text = ReadNoteLines(bytes);

    const QString date = TextOf(bytes, kModified); // MM/DD/YY
    SetModified(entry, date.mid(6, 2), date.mid(0, 2), date.mid(3, 2));

    record.keys = {TextOf(bytes, kBirthDate)};
    return true;
}

CityAndState SplitCityState(const QString& text)
{
    const QString words = WithoutTrailing(text, u" ");
    // In "New York, NY" the last blank is at 9, so the state is "NY", and "New York, " then loses
    // its blank and comma. Without a blank lastIndexOf gives -1, stateAt is 0 and the whole text
    // becomes the state.
    const qsizetype stateAt = words.lastIndexOf(u' ') + 1;
    return {WithoutTrailing(words.left(stateAt), u" ,"), words.mid(stateAt)};
}
