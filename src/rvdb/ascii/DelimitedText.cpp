#include "rvdb/ascii/DelimitedText.h"

#include "res/Strings.h"
#include "res/ids/Ascii.h"
#include "rvos/CodePage.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace {

using Fault = DelimitedRecord::Fault;

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kEndOfFileMark = '\x1A';
constexpr int kSurveyedRecords = 100;
constexpr qsizetype kMaxFields = 1024;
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
    while (at < text.size()) {
        if (text[at++] != '"')
            continue;
        if (at == text.size() || text[at] != '"')
            return at;
        ++at;
    }
    return std::nullopt;
}

/// Counts the commas, semicolons and tabs outside quotes in the first records of a text, to tell which of them
/// separates the fields. A quote opens a field only at its start, after any of the three.
class SeparatorSurvey
{
public:
    /// `isWhole` when the text is the whole file, so that its last record is complete.
    SeparatorSurvey(QByteArrayView text, bool isWhole);

    /// Nothing when it cannot be told.
    std::optional<char> Separator() const;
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
        bool IsSame() const { return least == most && most > 0; }
        QString Text() const
        {
            return least == most ? QString::number(most) : FormatString(Str::CountRange, least, most);
        }
    };

    /// Whether a record was complete; `at` is moved past it.
    bool SurveyRecord(QByteArrayView text, qsizetype& at, bool isWhole);

    int mRecords = 0;
    bool mHasComma = false;
    Range mSemicolons;
    Range mTabs;
};

SeparatorSurvey::SeparatorSurvey(QByteArrayView text, bool isWhole)
{
    qsizetype at = 0;
    while (mRecords < kSurveyedRecords) {
        while (at < text.size() && IsLineEnd(text[at]))
            ++at;
        if (at == text.size() || (isWhole && text.sliced(at) == QByteArrayView(&kEndOfFileMark, 1)) ||
            !SurveyRecord(text, at, isWhole))
            break;
    }
}

bool SeparatorSurvey::SurveyRecord(QByteArrayView text, qsizetype& at, bool isWhole)
{
    const qsizetype start = at;
    qsizetype commas = 0;
    qsizetype semicolons = 0;
    qsizetype tabs = 0;
    bool isFieldStart = true;
    bool isBlank = true;
    for (; at < text.size() && !IsLineEnd(text[at]); ++at) {
        const char c = text[at];
        if (c == '"' && isFieldStart) {
            const std::optional<qsizetype> past = PastClosingQuote(text, at + 1);
            if (!past) {
                // As the reader has it, such a record is its first line alone, and it is refused.
                const auto lineEnd = std::find_if(text.begin() + start, text.end(), IsLineEnd);
                at = lineEnd - text.begin();
                return lineEnd != text.end() || isWhole;
            }
            at = *past - 1;
            isFieldStart = isBlank = false;
            continue;
        }
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
        isFieldStart = c == ',' || c == ';' || c == '\t' || (isFieldStart && c == ' ');
        isBlank = isBlank && c == ' ';
    }
    if (at == text.size() && !isWhole)
        return false;
    if (!isBlank) {
        ++mRecords;
        mHasComma = mHasComma || commas > 0;
        mSemicolons.Add(semicolons);
        mTabs.Add(tabs);
    }
    return true;
}

std::optional<char> SeparatorSurvey::Separator() const
{
    if (mHasComma || (mSemicolons.most == 0 && mTabs.most == 0))
        return ',';
    if (mSemicolons.IsSame() != mTabs.IsSame())
        return mSemicolons.IsSame() ? ';' : '\t';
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
    std::optional<Field> ScanQuoted();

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
        const std::optional<Field> field = IsAt('"') ? ScanQuoted() : ScanPlain();
        // A quote that is closed too early ends the record on the line where it is closed; one that is never closed
        // would swallow all that follows.
        if (!field && mAt == mText.size())
            return Unbounded(Fault::BadQuotes);
        if (!field)
            return Fault::BadQuotes;
        mFields.append(*field);
        if (mAt >= DelimitedReader::kMaxRecordBytes || mFields.size() > kMaxFields)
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

// A tab that separates the fields is no blank.
void RecordScanner::SkipBlanks()
{
    while (IsAt(' ') || (mSeparator != '\t' && IsAt('\t')))
        ++mAt;
}

RecordScanner::Field RecordScanner::ScanPlain()
{
    const qsizetype start = mAt;
    while (!IsAtFieldEnd())
        ++mAt;
    return {mText.sliced(start, mAt - start).trimmed(), false};
}

std::optional<RecordScanner::Field> RecordScanner::ScanQuoted()
{
    const qsizetype start = ++mAt;
    while (mAt < mText.size()) {
        const char c = mText[mAt++];
        if (c == '\n' || (c == '\r' && !IsAt('\n'))) {
            ++mLineBreaks;
        } else if (c == '"' && IsAt('"')) {
            ++mAt;
        } else if (c == '"') {
            const Field field{mText.sliced(start, mAt - 1 - start), true};
            SkipBlanks();
            return IsAtFieldEnd() ? std::optional(field) : std::nullopt;
        }
    }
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

Status DelimitedReader::Begin(QString& problem)
{
    if (const Status status = Refill(); Failed(status))
        return status;
    if (const QString encoding = UnicodeEncodingOf(mBuffer); !encoding.isEmpty()) {
        problem = FormatString(Str::FileIsNotUtf8, encoding);
        return Status::BadArgument;
    }
    const SeparatorSurvey survey(Ahead(), mIsAtEnd);
    const std::optional<char> separator = survey.Separator();
    if (!separator) {
        problem = survey.Findings();
        return Status::BadArgument;
    }
    mSeparator = *separator;
    return Status::Ok;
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
