// The syntax of ASCII files: records of fields with commas between them, or semicolons or tabs as spreadsheets write
// them. docs/file-formats.md describes it.
#pragma once

#include "rvos/Status.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

class QIODevice;

inline constexpr QStringView kRecordEnd = u"\r\n";

/// Adds the value to a record in quotes, with its line breaks as <cr>.
void AppendQuotedField(QString& record, QStringView value);

struct DelimitedRecord
{
    enum class Fault { None, BadQuotes, TooLong, NotText };

    std::int64_t line = 0; ///< on which it begins, from 1
    QStringList fields;    ///< none when it has a fault
    Fault fault = Fault::None;
    int lineCount = 1; ///< the lines of the file that it spans
};

/// Reads a file of any size in a buffer of a fixed one. A faulty record costs the lines it spans, and a quote that is
/// never closed only its own line, so that a stray quote does not swallow the good lines after it; the quote with
/// which a field of a later line begins does not close it.
class DelimitedReader
{
public:
    static constexpr qsizetype kMaxRecordBytes = 1 << 20;
    static constexpr qsizetype kMaxFields = 1024;

    explicit DelimitedReader(QIODevice& file) : mFile(file) {}

    /// Tells the separator from all the records of the file (of one that cannot be read twice, from those that the
    /// buffer holds), before any is read; without it, commas separate the fields. `columns` is the most fields that a
    /// record is to have; with one, each line is read as one field.
    /// Fails with Status::BadArgument, and `problem` saying what was found, for a file in UTF-16 or UTF-32 or one
    /// whose separator cannot be told.
    Status Begin(QString& problem, qsizetype columns = kMaxFields);
    char Separator() const { return mSeparator; }

    /// Status::End after the last record. Empty lines are passed over.
    Status Next(DelimitedRecord& record);
    std::int64_t BytesRead() const { return mDropped + mPosition; }

private:
    QByteArrayView Ahead() const { return QByteArrayView(mBuffer).sliced(mPosition); }
    Status Refill();
    /// Reads again from `origin`.
    Status Rewind(qint64 origin);
    Status SkipLine();

    QIODevice& mFile;
    QByteArray mBuffer;
    qsizetype mPosition = 0;
    std::int64_t mDropped = 0; ///< bytes that came before the buffer
    std::int64_t mLine = 1;
    bool mIsAtEnd = false;
    char mSeparator = ',';
};
