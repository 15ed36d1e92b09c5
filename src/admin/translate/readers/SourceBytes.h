// A window on the bytes of a file that is being translated. Nothing outside it can be reached, whatever the offsets
// and lengths in the file claim: a part is cut to what is there, and a byte past the end is 0.
#pragma once

#include "rvos/CodePage.h"

#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <cstdint>

/// Where something lies in a record.
struct ByteRange
{
    qsizetype offset = 0;
    qsizetype size = 0;

    /// Of a run of fields of this size that begins with this one.
    constexpr ByteRange Nth(qsizetype index) const { return {offset + index * size, size}; }
};

class SourceBytes
{
public:
    explicit SourceBytes(QByteArrayView bytes, CodePage codePage = CodePage::Dos437)
        : mBytes(bytes), mCodePage(codePage)
    {
    }

    qsizetype Size() const { return mBytes.size(); }
    bool Holds(ByteRange range) const { return Part(range).Size() == range.size; }
    /// How many whole fields of the run that begins with `first` there are.
    qsizetype Count(ByteRange first) const { return std::max<qsizetype>(Size() - first.offset, 0) / first.size; }

    SourceBytes Part(ByteRange range) const
    {
        const QByteArrayView rest = mBytes.sliced(std::clamp<qsizetype>(range.offset, 0, Size()));
        return SourceBytes(rest.first(std::clamp<qsizetype>(range.size, 0, rest.size())), mCodePage);
    }

    int Byte(qsizetype at) const { return at >= 0 && at < Size() ? static_cast<uchar>(mBytes[at]) : 0; }
    int Word(qsizetype at) const { return Byte(at) | Byte(at + 1) << 8; }
    int BigEndianWord(qsizetype at) const { return Byte(at) << 8 | Byte(at + 1); }
    std::int64_t DoubleWord(qsizetype at) const { return Word(at) | std::int64_t{Word(at + 2)} << 16; }

    /// The characters of the range, without NULs.
    QString Characters(ByteRange range) const
    {
        return RvosDecodeText(Part(range).mBytes, mCodePage).remove(QChar::Null);
    }

    /// A field that holds a length byte and then the characters.
    QString Text(ByteRange field) const { return Part(field).Characters({1, Byte(field.offset)}); }

private:
    QByteArrayView mBytes;
    CodePage mCodePage;
};
