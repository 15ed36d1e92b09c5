#include "rvdb/ascii/DelimitedText.h"

#include "rvos/CodePage.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using Fault = DelimitedRecord::Fault;

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kEndOfFileMark = '\x1A';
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

/// Finds the fields of the record with which a text begins.
class RecordScanner
{
public:
    explicit RecordScanner(QByteArrayView text) : mText(text) {}

    Fault Scan();
    qsizetype Size() const { return mAt; } ///< without its line end
    int LineBreaks() const { return mLineBreaks; }
    QStringList Fields() const;

private:
    struct Field
    {
        QByteArrayView bytes;
        bool isQuoted = false;
    };

    bool IsAt(char c) const { return mAt < mText.size() && mText[mAt] == c; }
    bool IsAtFieldEnd() const { return mAt == mText.size() || mText[mAt] == ',' || IsLineEnd(mText[mAt]); }
    void SkipBlanks();
    Field ScanPlain();
    std::optional<Field> ScanQuoted();

    QByteArrayView mText;
    qsizetype mAt = 0;
    int mLineBreaks = 0;
    QVarLengthArray<Field, kUsualFields> mFields;
};

Fault RecordScanner::Scan()
{
    for (;; ++mAt) {
        SkipBlanks();
        const std::optional<Field> field = IsAt('"') ? ScanQuoted() : ScanPlain();
        if (!field)
            return Fault::BadQuotes;
        mFields.append(*field);
        if (mAt >= DelimitedReader::kMaxRecordBytes || mFields.size() > kMaxFields)
            return Fault::TooLong;
        if (!IsAt(','))
            return mText.first(mAt).contains('\0') ? Fault::NotText : Fault::None;
    }
}

void RecordScanner::SkipBlanks()
{
    while (IsAt(' ') || IsAt('\t'))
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

    RecordScanner scanner(Ahead().first(std::min(Ahead().size(), kMaxRecordBytes)));
    record = {mLine, {}, scanner.Scan()};
    if (record.fault == Fault::None) {
        record.fields = scanner.Fields();
        mPosition += scanner.Size();
        mLine += scanner.LineBreaks();
    }
    return SkipLine();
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
