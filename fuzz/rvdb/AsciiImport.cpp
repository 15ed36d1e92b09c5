// Any bytes are taken as an ASCII file: unless the file is refused whole, every line is either refused or becomes an
// entry, and whatever fields were read come back the same from being written.
#include "rvdb/Database.h"
#include "rvdb/Listener.h"
#include "rvdb/ascii/AsciiExport.h"
#include "rvdb/ascii/DelimitedText.h"
#include "rvdb/ascii/LineImporter.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

void ForEachRecord(QByteArray bytes, const auto& visit)
{
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    DelimitedReader reader(file);
    if (QString problem; Failed(reader.Begin(problem)))
        return;
    for (DelimitedRecord record; !Failed(reader.Next(record));) {
        if (record.fault == DelimitedRecord::Fault::None)
            visit(record.fields);
    }
}

void CheckRoundTrip(QStringList fields)
{
    QString line;
    for (QString& field : fields) {
        field.remove(QChar::ByteOrderMark); // which decoding drops at the start of a text
        AppendQuotedField(line, field);
        line += u',';
    }
    ForEachRecord(line.chopped(1).toUtf8(), [&](const QStringList& again) {
        if (again != fields)
            std::abort();
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static RVDBListener listener;
    static MNDatabase database(listener, MNSystem(), "Public", kPublicIndex);
    const FieldOrders orders = FieldOrders::Defaults();
    const auto namer = [](EntryType, FieldKind) { return QString(); };

    ForEachRecord(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                  [&](const QStringList& fields) {
                      CheckRoundTrip(fields);
                      for (const EntryType type : kAsciiTypes) {
                          if (const auto record = LineImporter(database, {orders, type}, namer).Read(fields))
                              RvdbExportEntry(database, *record, orders[type]);
                      }
                  });
    return 0;
}
