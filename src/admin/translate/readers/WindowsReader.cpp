/*
 * Walks the file with a single cursor, mPosition, which starts where the header says and is moved
 * by ReadFields alone. Records can therefore be read only in sequence, and ReadRecord ignores the
 * index it is given. ReadFields cuts a record into a list that the Field enum indexes; ReadRecord
 * then spreads that list over the entry, its phone rows and the key values.
 */
#include "admin/translate/readers/WindowsReader.h"

#include "admin/translate/readers/SourceLabels.h"
#include "res/ids/Translation.h"

#include <QRegularExpression>

#include <utility>

namespace {

constexpr qsizetype kMagicAt = 0, kVersionAt = 2, kFirstRecordAt = 4, kCountAt = 6;
constexpr int kMagic = 0x3004, kVersion = 10;
constexpr ByteRange kFirstLabel{192, 12}; // that of field 1

constexpr int kLineBreak = 0xA6;
constexpr int kPhoneSlots = 4;

// The order is that of the file, except that SecondStreet may have no field of its own there. With
// four phone slots Notes is 18 and UsedFields 24.
enum Field {
    Company,
    FirstName,
    LastName,
    Title,
    Street,
    SecondStreet,
    City,
    State,
    Zip,
    Country,
    FirstPhone, // each number is followed by its label
    Notes = FirstPhone + 2 * kPhoneSlots,
    FirstUserText,
    SecondUserText,
    UserDate,
    ThirdUserText,
    Modified,
    UsedFields
};

// KeyLabels and ReadRecord both follow this order, which pairs each value with its label. It is
// not the file's order: the date comes last.
constexpr std::array kKeyFields{FirstUserText, SecondUserText, ThirdUserText, UserDate};

bool IsExtension(const QString& label)
{
    return label.size() <= PhoneRow::kMaxExtension &&
           std::ranges::all_of(label, [](QChar character) { return character >= u'0' && character <= u'9'; });
}

/// Captures the year, the month and the day.
QRegularExpressionMatch MatchDate(const QString& text)
{
    // Any character may separate the parts, a blank may stand for a leading zero, and text after
    // the day is ignored.
    static const QRegularExpression date(R"(^(\d{4}).([ \d]\d).([ \d]\d))");
    return date.match(text);
}

PostalAddress AddressOf(const QStringList& fields)
{
    const auto [first, second] =
        fields[SecondStreet].isEmpty() ? SplitStreet(fields[Street]) : std::array{fields[Street], fields[SecondStreet]};
    return {{first, second, {}}, fields[City], fields[State], fields[Zip], fields[Country]};
}

} // namespace

// The start is taken as a signed word, so 0x8000 and above turns negative and IsValid refuses the
// file.
WindowsReader::WindowsReader(QByteArray file, SourceDefaults defaults)
    : SourceReader(std::move(defaults)),
      mFile(std::move(file)),
      mPosition(static_cast<std::int16_t>(Bytes().BigEndianWord(kFirstRecordAt)))
{
}

bool WindowsReader::IsValid() const
{
    // A file that ends early is an empty one.
    const auto isAbsentOr = [&](qsizetype at, int word) {
        return mFile.size() <= at || Bytes().BigEndianWord(at) == word;
    };
    return isAbsentOr(kMagicAt, kMagic) && isAbsentOr(kVersionAt, kVersion) && mPosition >= 0;
}

QStringList WindowsReader::KeyLabels() const
{
    QStringList labels;
    for (const Field field : kKeyFields)
        labels += Bytes().Text(kFirstLabel.Nth(field - 1));
    return labels;
}

std::int64_t WindowsReader::Total() const
{
    return IsValid() && mFile.size() > kFirstLabel.offset ? Bytes().BigEndianWord(kCountAt) : 0;
}

bool WindowsReader::HasRecord(std::int64_t index) const
{
    // Only the first record is checked against the end of the file, which makes a header without
    // data an empty file. If a later record that the count promises is missing, ReadFields finds
    // nothing and the reader stops with a fault.
    return index < Total() && (index > 0 || mPosition < mFile.size());
}

std::optional<QStringList> WindowsReader::ReadFields()
{
    const SourceBytes bytes = Bytes();
    QStringList fields;
    for (qsizetype start = mPosition; mPosition < bytes.Size();) {
        const int byte = bytes.Byte(mPosition++);
        // The first line break in the street ends the field as a TAB would, and what follows
        // becomes SecondStreet. A street that ends in a TAB gets an empty SecondStreet below;
        // without it every later field would be one place off.
        const bool breaksStreet = byte == kLineBreak && fields.size() == Street;
        if (byte != '\t' && !breaksStreet)
            continue;

        if (fields.size() < UsedFields)
            fields += bytes.Characters({start, mPosition - 1 - start}).replace(QChar(kLineBreak), u'\n');
        start = mPosition;
        if (!breaksStreet && fields.size() == SecondStreet)
            fields += QString();

        // After any field, the street ended by its line break too, a record ends in any one byte and a carriage return.
        if (bytes.Byte(mPosition + 1) == '\r') {
            mPosition += 2;
            // A short record is filled up with empty texts, so that every Field is a valid index.
            fields.resize(UsedFields);
            return fields;
        }
    }
    return std::nullopt;
}

bool WindowsReader::ReadRecord(std::int64_t, SourceRecord& record)
{
    std::optional<QStringList> read = ReadFields();
    if (!read) {
        // A record's start is known only from the end of the one before, so nothing after a broken
        // record can be found.
        Stop(Str::WindowsFileInvalid);
        return false;
    }
    QStringList& fields = *read;

    EntryRecord& entry = record.entry;
    entry.address.last = fields[LastName];
    entry.address.first = fields[FirstName];
    entry.address.title = fields[Title];
    entry.address.company = fields[Company];
    entry.address.work = AddressOf(fields);
    entry.address.emails[0].address = kFiller;
    SetPhones(entry, fields);
    entry.categories = {};
    entry.notes.text = fields[Notes];
    const QRegularExpressionMatch date = MatchDate(fields[Modified]);
    SetModified(entry, date.captured(1).toInt(), date.captured(2).toInt(), date.captured(3).toInt());

    fields[UserDate] = ReformatKeyDate(fields[UserDate]);
    for (const Field field : kKeyFields)
        record.keys += fields[field];
    return true;
}

void WindowsReader::SetPhones(EntryRecord& entry, const QStringList& fields) const
{
    QStringList labels;
    for (int slot = 0; slot < kPhoneSlots; ++slot)
        labels += fields[FirstPhone + 2 * slot + 1];
    const std::vector<int> rows = AssignPhoneRows(labels);
    // A label of digits alone, such as 204, is taken as the extension of its number.
    for (int slot = 0; slot < kPhoneSlots; ++slot)
        SetPhone(entry, rows[slot], fields[FirstPhone + 2 * slot], IsExtension(labels[slot]) ? labels[slot] : "");
}

std::array<QString, 2> SplitStreet(const QString& street)
{
    constexpr qsizetype width = PostalAddress::kMaxLine;
    if (street.size() <= width)
        return {street, {}};
    // The separator stays on the first line and counts towards its width. A break is taken only if
    // the rest fits on the second line. Were the width 12, "12 Main St, Suite 400" would become
    // "12 Main St," and " Suite 400".
    for (const QChar separator : {u',', u' '}) {
        const qsizetype length = street.lastIndexOf(separator, width - 1) + 1;
        if (length > 1 && street.size() - length <= width)
            return {street.left(length), street.mid(length)};
    }
    // A street longer than two lines always ends up here, and its second part is still too long.
    return {street.left(width), street.mid(width)};
}

QString ReformatKeyDate(const QString& date)
{
    const QRegularExpressionMatch match = MatchDate(date);
    // 1997/03/15 becomes 03/15/97.
    return match.hasMatch() ? match.captured(2) + u'/' + match.captured(3) + u'/' + match.captured(1).right(2) : date;
}
