// What the fuzz targets of the readers of older address files share.
#pragma once

#include "admin/translate/readers/SourceReader.h"

#include <QByteArrayList>

#include <cstdint>
#include <cstdlib>

inline QByteArray BytesOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

/// One input as several files, with a byte 0xFE between each two. Those that it does not reach are missing.
class FuzzedFiles
{
public:
    FuzzedFiles(const std::uint8_t* data, std::size_t size) : mFiles(BytesOf(data, size).split('\xFE')) {}

    CompanionFile Take()
    {
        return mFiles.isEmpty() ? CompanionFile() : CompanionFile{CompanionFile::State::Read, mFiles.takeFirst()};
    }

private:
    QByteArrayList mFiles;
};

/// Reads to the end. Every record must have a value for each key field, and a possible date if it has any.
inline void ReadAll(SourceReader&& reader)
{
    const qsizetype keys = reader.KeyLabels().size();
    while (const std::optional<SourceRecord> record = reader.Next()) {
        const un_date_time modified = record->entry.modified;
        if (record->keys.size() != keys || reader.Done() > reader.Total() ||
            (modified.HasDate() && !modified.IsValidDate()))
            std::abort();
    }
}
