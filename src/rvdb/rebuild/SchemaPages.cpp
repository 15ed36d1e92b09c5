#include "rvdb/rebuild/SchemaPages.h"

#include "rvdb/store/Schema.h"
#include "rvdb/store/Store.h"

#include <QFileDevice>
#include <QStringList>

#include <sqlite3.h>

#include <cerrno>
#include <map>
#include <memory>

namespace {

// In the file's header. Where it is 0, SQLite goes by the size of the file.
constexpr qsizetype kPageCountAt = 28, kPageCountSize = 4;

/// By their places in the file.
using Pages = std::map<qint64, QByteArray>;

/// Empty when it cannot be read.
QStringList DescribeSchema(Store& store)
{
    QStringList lines;
    const Status status = store.Guard([&] {
        for (SqlQuery row =
                 store.Query("SELECT printf('%s %s %d %s', name, tbl_name, rootpage, sql) FROM sqlite_schema");
             row.Step();)
            lines += row.Text(0);
        return Status::Ok;
    });
    return Failed(status) ? QStringList() : lines;
}

// In a new database, these are all the pages but the first of each table and index.
Pages SchemaPagesOf(Store& store)
{
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> image(
        sqlite3_serialize(store.Sql().getHandle(), "main", &size, 0), sqlite3_free);
    if (!image)
        throw std::bad_alloc();

    Pages pages;
    const qint64 pageSize = store.Scalar("PRAGMA page_size");
    for (qint64 at = 0; at < size; at += pageSize)
        pages[at] = QByteArrayView(image.get() + at, pageSize).toByteArray();
    for (SqlQuery row = store.Query("SELECT rootpage FROM sqlite_schema"); row.Step();)
        pages.erase((row.Int64(0) - 1) * pageSize);
    pages[0].replace(kPageCountAt, kPageCountSize, QByteArray(kPageCountSize, '\0'));
    return pages;
}

} // namespace

bool HasSoundSchema(Store& store)
{
    QStringList model;
    return !Failed(ReadModel([&](Store& sound) { model = DescribeSchema(sound); })) && DescribeSchema(store) == model;
}

Status RestoreSchemaPages(QFileDevice& file)
{
    Pages pages;
    if (const Status status = ReadModel([&](Store& model) { pages = SchemaPagesOf(model); }); Failed(status))
        return status;

    for (const auto& [at, page] : pages) {
        if (!file.seek(at) || file.write(page) != page.size())
            return StatusFromErrno(errno);
    }
    return file.flush() ? Status::Ok : StatusFromErrno(errno);
}
