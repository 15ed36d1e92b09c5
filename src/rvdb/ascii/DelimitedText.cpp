#include "rvdb/ascii/DelimitedText.h"

#include "res/Strings.h"
#include "res/ids/Ascii.h"
#include "rvos/CodePage.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace {

using Fault = DelimitedRecord::Fault;

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kEndOfFileMark = '\x1A';
constexpr qsizetype kUsualFields = 64;
constexpr QStringView kLineBreakMarker = u"<cr>";

bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

bool IsSpecial(QChar c)
{
    return c == u'"' || c == u'<' || c == u'\n' || c == u'\r';
}

/// Whether the text after a "<" would read as the marker: "cr>", or "cr>" after backslashes.
bool FollowsAsLookalike(QStringView rest)
{
    while (rest.startsWith(u'\\'))
        rest = rest.sliced(1);
    return rest.startsWith(u"cr>");
}

void ResolveMarkers(QString& text)
{
    static const QRegularExpression lookalike(R"(<\\(\\*cr>))");
    if (text.contains(u'\r'))
        text.replace("\r\n", "\n").replace(u'\r', u'\n');
    if (!text.contains(u'<'))
        return;
    text.replace(QLatin1String("<cr>"), QLatin1String("\n"));
    if (text.contains(u"\\cr>"))
        text.replace(lookalike, R"(<\1)");
}

/// The other encodings of Unicode, by the byte-order mark with which a file begins.
QString UnicodeEncodingOf(QByteArrayView start)
{
    if (start.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)) || start.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return QStringLiteral("UTF-32");
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF"))
        return QStringLiteral("UTF-16");
    return {};
}

/// Just past the quote that closes a quoted field, whose text begins at `at`; nothing if none does.
std::optional<qsizetype> PastClosingQuote(QByteArrayView text, qsizetype at)
{
    while ((at = text.indexOf('"', at)) >= 0) {
        if (++at == text.size() || text[at] != '"')
            return at;
        ++at;
    }
    return std::nullopt;
}

/// A tab that may separate the fields is no blank.
bool IsBlank(char c, QByteArrayView separators)
{
    return c == ' ' || (c == '\t' && !separators.contains('\t'));
}

/// Whether the quote at `quote`, which would close a quoted field that began on an earlier line, rather opens a field
/// of its own line: it stands where a field starts there, and no field ends after it. Then the field before it was
/// never closed, and costs only the line on which it began.
bool OpensFieldOfLaterLine(QByteArrayView text, qsizetype quote, QByteArrayView separators)
{
    qsizetype before = quote;
    while (before > 0 && IsBlank(text[before - 1], separators))
        --before;
    if (before > 0 && !IsLineEnd(text[before - 1]) && !separators.contains(text[before - 1]))
        return false;
    qsizetype after = quote + 1;
    while (after < text.size() && IsBlank(text[after], separators))
        ++after;
    return after < text.size() && !IsLineEnd(text[after]) && !separators.contains(text[after]);
}

/// Counts the commas, semicolons and tabs outside quotes in each record of a text, to tell which of them separates
/// the fields. A quote opens a field only at its start, after any of the three. It takes records as the reader does:
/// one whose quote is never closed, or that is too long, is the line on which it begins, and is refused.
class SeparatorSurvey
{
public:
    /// Surveys the records with which the text begins, each once it is whole in the text, or as long as the reader
    /// takes one to be at most, or runs to the end of the file (`isAtEnd`). Answers how much of the text they took.
    qsizetype Add(QByteArrayView text, bool isAtEnd);

    /// Nothing when it cannot be told. With one column, a line is one field.
    std::optional<char> Separator(qsizetype columns) const;
    QString Findings() const;

private:
    struct Range
    {
        qsizetype least = std::numeric_limits<qsizetype>::max();
        qsizetype most = 0;

        void Add(qsizetype count)
        {
            least = std::min(least, count);
            most = std::max(most, count);
        }
        /// Whether every record has it, as often as each other.
        bool IsSame() const { return least == most && most > 0; }
        QString Text() const
        {
            return least == most ? QString::number(most) : FormatString(Str::CountRange, least, most);
        }
    };

    /// The end of the record with which the text begins, or nothing for one that is only its first line.
    std::optional<qsizetype> SurveyRecord(QByteArrayView text);

    std::int64_t mRecords = 0;
    bool mIsInRefusedLine = false;
    Range mCommas;
    Range mSemicolons;
    Range mTabs;
    QByteArray mBesideQuotes; ///< those of the three that open or close a quoted field in some record
};

qsizetype SeparatorSurvey::Add(QByteArrayView text, bool isAtEnd)
{
    qsizetype at = 0;
    for (;;) {
        if (mIsInRefusedLine) {
            const auto lineEnd = std::find_if(text.begin() + at, text.end(), IsLineEnd);
            at = lineEnd - text.begin();
            mIsInRefusedLine = at == text.size();
        }
        while (at < text.size() && IsLineEnd(text[at]))
            ++at;
        const QByteArrayView rest = text.sliced(at);
        if (rest.isEmpty() || (isAtEnd && rest == QByteArrayView(&kEndOfFileMark, 1)) ||
            (!isAtEnd && rest.size() < DelimitedReader::kMaxRecordBytes))
            return at;
        const std::optional<qsizetype> size =
            SurveyRecord(rest.first(std::min(rest.size(), DelimitedReader::kMaxRecordBytes)));
        mIsInRefusedLine = !size;
        at += size.value_or(0);
    }
}

std::optional<qsizetype> SeparatorSurvey::SurveyRecord(QByteArrayView text)
{
    constexpr QByteArrayView kSeparators = ",;\t";
    qsizetype commas = 0;
    qsizetype semicolons = 0;
    qsizetype tabs = 0;
    char fieldOpener = 0; ///< the separator before the field that starts here, if any
    QVarLengthArray<char, 3> besideQuotes;
    const auto noteBesideQuote = [&](char c) {
        if (kSeparators.contains(c) && !besideQuotes.contains(c))
            besideQuotes.append(c);
    };
    bool isFieldStart = true;
    bool isBlank = true;
    qsizetype at = 0;
    for (; at < text.size() && !IsLineEnd(text[at]); ++at) {
        const char c = text[at];
        if (c == '"' && isFieldStart) {
            const std::optional<qsizetype> past = PastClosingQuote(text, at + 1);
            const bool spansLines = past && std::any_of(text.begin() + at, text.begin() + *past, IsLineEnd);
            if (!past || (spansLines && OpensFieldOfLaterLine(text, *past - 1, kSeparators)))
                return std::nullopt;
            at = *past - 1;
            isFieldStart = isBlank = false;
            qsizetype next = *past;
            while (next < text.size() && text[next] == ' ')
                ++next;
            noteBesideQuote(fieldOpener);
            if (next < text.size())
                noteBesideQuote(text[next]);
            continue;
        }
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
        if (kSeparators.contains(c))
            fieldOpener = c;
        isFieldStart = kSeparators.contains(c) || (isFieldStart && c == ' ');
        isBlank = isBlank && c == ' ';
    }
    if (at == DelimitedReader::kMaxRecordBytes)
        return std::nullopt;
    if (!isBlank) {
        ++mRecords;
        mCommas.Add(commas);
        mSemicolons.Add(semicolons);
        mTabs.Add(tabs);
        for (const char separator : besideQuotes) {
            if (!mBesideQuotes.contains(separator))
                mBesideQuotes += separator;
        }
    }
    return at;
}

// The one that every record has equally often, with a comma first, as the program writes and as most spreadsheets
// do; a semicolon or tab file may have commas in its values, unquoted. A file in which none agrees is read with commas
// when it has one, as its fields then most likely are, or when it has none of the three.
// A file of one column may have a semicolon or a tab in any value, even in each. So, unless its commas agree, it is
// read with a semicolon or tab only where the file is plainly delimited by it: every record has it equally often and
// it opens or closes a quoted field somewhere. Else with the first of the three that no record has, so that a line is
// one field.
std::optional<char> SeparatorSurvey::Separator(qsizetype columns) const
{
    const std::array<std::pair<char, const Range*>, 3> ranges{{{',', &mCommas}, {';', &mSemicolons}, {'\t', &mTabs}}};
    if (columns <= 1 && !mCommas.IsSame()) {
        for (const auto& [separator, range] : ranges) {
            if (range->IsSame() && mBesideQuotes.contains(separator))
                return separator;
        }
        for (const auto& [separator, range] : ranges) {
            if (range->most == 0)
                return separator;
        }
    }
    if (mCommas.IsSame())
        return ',';
    if (mSemicolons.IsSame() != mTabs.IsSame())
        return mSemicolons.IsSame() ? ';' : '\t';
    if (mCommas.most > 0 || (mSemicolons.most == 0 && mTabs.most == 0))
        return ',';
    return std::nullopt;
}

QString SeparatorSurvey::Findings() const
{
    return FormatString(Str::SeparatorUnknown, mRecords, mSemicolons.Text(), mTabs.Text());
}

/// Finds the fields of the record with which a text begins.
class RecordScanner
{
public:
    RecordScanner(QByteArrayView text, char separator) : mText(text), mSeparator(separator) {}

    Fault Scan();
    /// Without its line end. A record whose end cannot be found, as when a quote is never closed, is taken to be its
    /// first line.
    qsizetype Size() const { return mAt; }
    int LineBreaks() const { return mLineBreaks; }
    QStringList Fields() const;

private:
    struct Field
    {
        QByteArrayView bytes;
        bool isQuoted = false;
    };

    bool IsAt(char c) const { return mAt < mText.size() && mText[mAt] == c; }
    bool IsAtFieldEnd() const { return mAt == mText.size() || mText[mAt] == mSeparator || IsLineEnd(mText[mAt]); }
    Fault Unbounded(Fault fault);
    void SkipBlanks();
    Field ScanPlain();
    /// Nothing for a faulty field; `isUnclosed` then tells whether it was never closed.
    std::optional<Field> ScanQuoted(bool& isUnclosed);

    QByteArrayView mText;
    char mSeparator;
    qsizetype mAt = 0;
    int mLineBreaks = 0;
    QVarLengthArray<Field, kUsualFields> mFields;
};

Fault RecordScanner::Scan()
{
    for (;; ++mAt) {
        SkipBlanks();
        bool isUnclosed = false;
        const std::optional<Field> field = IsAt('"') ? ScanQuoted(isUnclosed) : ScanPlain();
        // A quote that is closed too early ends the record on the line where it is closed. One that is never closed
        // would swallow all that follows, and so would one taken to be closed by a quote that opens a later field.
        if (!field)
            return isUnclosed ? Unbounded(Fault::BadQuotes) : Fault::BadQuotes;
        mFields.append(*field);
        if (mAt >= DelimitedReader::kMaxRecordBytes || mFields.size() > DelimitedReader::kMaxFields)
            return Unbounded(Fault::TooLong);
        if (!IsAt(mSeparator))
            return mText.first(mAt).contains('\0') ? Fault::NotText : Fault::None;
    }
}

Fault RecordScanner::Unbounded(Fault fault)
{
    mAt = 0;
    mLineBreaks = 0;
    return fault;
}

void RecordScanner::SkipBlanks()
{
    while (mAt < mText.size() && IsBlank(mText[mAt], QByteArrayView(&mSeparator, 1)))
        ++mAt;
}

RecordScanner::Field RecordScanner::ScanPlain()
{
    const qsizetype start = mAt;
    while (!IsAtFieldEnd())
        ++mAt;
    return {mText.sliced(start, mAt - start).trimmed(), false};
}

std::optional<RecordScanner::Field> RecordScanner::ScanQuoted(bool& isUnclosed)
{
    const qsizetype start = ++mAt;
    const int lineBreaksBefore = mLineBreaks;
    while (mAt < mText.size()) {
        const char c = mText[mAt++];
        if (c == '\n' || (c == '\r' && !IsAt('\n'))) {
            ++mLineBreaks;
        } else if (c == '"' && IsAt('"')) {
            ++mAt;
        } else if (c == '"') {
            const qsizetype quote = mAt - 1;
            const Field field{mText.sliced(start, quote - start), true};
            SkipBlanks();
            if (IsAtFieldEnd())
                return field;
            isUnclosed =
                mLineBreaks > lineBreaksBefore && OpensFieldOfLaterLine(mText, quote, QByteArrayView(&mSeparator, 1));
            return std::nullopt;
        }
    }
    isUnclosed = true;
    return std::nullopt;
}

QStringList RecordScanner::Fields() const
{
    const bool isUtf8 = mText.first(mAt).isValidUtf8();
    QStringList texts(mFields.size());
    std::ranges::transform(mFields, texts.begin(), [&](const Field& field) {
        if (field.bytes.isEmpty())
            return QString();
        QString text = isUtf8 ? QString::fromUtf8(field.bytes) : RvosDecodeText(field.bytes, CodePage::Windows1252);
        if (field.isQuoted && text.contains(u'"'))
            text.replace(QLatin1String("\"\""), QLatin1String("\""));
        ResolveMarkers(text);
        return text;
    });
    return texts;
}

} // namespace

// In one pass, for line breaks are common in notes: a quote is doubled, a line break becomes <cr>, and a text that
// looks like the marker gets one more backslash after its "<" (the reader takes one away).
void AppendQuotedField(QString& record, QStringView value)
{
    record += u'"';
    for (auto plain = value.begin(); plain != value.end();) {
        const auto special = std::find_if(plain, value.end(), IsSpecial);
        record += QStringView(plain, special);
        if (special == value.end())
            break;
        plain = special + 1;
        if (*special == u'"') {
            record += u"\"\"";
        } else if (*special == u'<') {
            record += u'<';
            if (FollowsAsLookalike(QStringView(plain, value.end())))
                record += u'\\';
        } else {
            record += kLineBreakMarker;
            if (*special == u'\r' && plain != value.end() && *plain == u'\n')
                ++plain;
        }
    }
    record += u'"';
}

Status DelimitedReader::Next(DelimitedRecord& record)
{
    for (;;) {
        if (const Status status = Refill(); Failed(status))
            return status;
        if (Ahead().isEmpty() || (Ahead().size() == 1 && Ahead().front() == kEndOfFileMark))
            return Status::End;
        if (!IsLineEnd(Ahead().front()))
            break;
        if (const Status status = SkipLine(); Failed(status))
            return status;
    }

    RecordScanner scanner(Ahead().first(std::min(Ahead().size(), kMaxRecordBytes)), mSeparator);
    record = {mLine, {}, scanner.Scan(), scanner.LineBreaks() + 1};
    if (record.fault == Fault::None)
        record.fields = scanner.Fields();
    mPosition += scanner.Size();
    mLine += scanner.LineBreaks();
    return SkipLine();
}

Status DelimitedReader::Begin(QString& problem, qsizetype columns)
{
    const qint64 origin = mFile.pos();
    if (const Status status = Refill(); Failed(status))
        return status;
    if (const QString encoding = UnicodeEncodingOf(mBuffer); !encoding.isEmpty()) {
        problem = FormatString(Str::FileIsNotUtf8, encoding);
        return Status::BadArgument;
    }

    // The whole file, in the buffer that reads it, and then from its start again; what cannot be read again is
    // surveyed as far as the buffer holds it, to its last line end, as though that were the end of the file.
    SeparatorSurvey survey;
    if (mFile.isSequential()) {
        const QByteArrayView held = Ahead();
        const auto lastLineEnd = std::find_if(held.rbegin(), held.rend(), IsLineEnd);
        survey.Add(mIsAtEnd ? held : held.first(held.rend() - lastLineEnd), true);
    } else {
        for (;;) {
            mPosition += survey.Add(Ahead(), mIsAtEnd);
            if (mIsAtEnd)
                break;
            if (const Status status = Refill(); Failed(status))
                return status;
        }
        if (const Status status = Rewind(origin); Failed(status))
            return status;
    }

    const std::optional<char> separator = survey.Separator(columns);
    if (!separator) {
        problem = survey.Findings();
        return Status::BadArgument;
    }
    mSeparator = *separator;
    return Status::Ok;
}

Status DelimitedReader::Rewind(qint64 origin)
{
    if (!mFile.seek(origin))
        return Status::FileError;
    mBuffer.clear();
    mPosition = 0;
    mDropped = 0;
    mIsAtEnd = false;
    return Refill();
}

// Afterwards the buffer holds the longest possible record, or the rest of the file.
Status DelimitedReader::Refill()
{
    while (!mIsAtEnd && Ahead().size() < kMaxRecordBytes) {
        mBuffer.remove(0, mPosition);
        mDropped += std::exchange(mPosition, 0);

        const qsizetype kept = mBuffer.size();
        const qint64 wanted = std::clamp<qint64>(mFile.bytesAvailable(), 1, kMaxRecordBytes);
        mBuffer.resize(kept + wanted);
        const qint64 count = mFile.read(mBuffer.data() + kept, wanted);
        mBuffer.resize(kept + std::max<qint64>(count, 0));
        if (count < 0)
            return Status::FileError;
        mIsAtEnd = count == 0;
    }
    if (BytesRead() == 0 && mBuffer.startsWith(kByteOrderMark))
        mPosition = kByteOrderMark.size();
    return Status::Ok;
}

Status DelimitedReader::SkipLine()
{
    while (!Ahead().isEmpty() || !mIsAtEnd) {
        const QByteArrayView ahead = Ahead();
        mPosition += std::ranges::find_if(ahead, IsLineEnd) - ahead.begin();
        if (const Status status = Refill(); Failed(status))
            return status;
        if (!Ahead().isEmpty() && IsLineEnd(Ahead().front())) {
            mPosition += Ahead().startsWith("\r\n") ? 2 : 1;
            break;
        }
    }
    ++mLine;
    return Status::Ok;
}
