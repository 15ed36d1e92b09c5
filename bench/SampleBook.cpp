/*
 * Opens the databases of the benchmarks in one installation, which is set up on first use and
 * shared by all sessions. The name decides which database a session gets: 1000 for a sample, I1000
 * for the import of it, SCRATCH for the empty one. Samples and imports are written only if no
 * database of that name exists, while the scratch database is replaced at each call.
 */
#include "SampleBook.h"

#include "rvdb/Listener.h"
#include "rvdb/ascii/AsciiExport.h"
#include "rvdb/ascii/AsciiImport.h"
#include "rvos/Errors.h"
#include "sample/SampleData.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdlib>

namespace {

const MNSystem& Installation()
{
    // Declared before the installation, which may lie in this folder, and so removed only after
    // the installation is destroyed.
    static const QTemporaryDir temporary;
    static const MNSystem installation = [] {
        const QString chosen = qEnvironmentVariable("RVAB_BENCH_DIR");
        const QString folder = QDir(chosen.isEmpty() ? temporary.path() : chosen).absoluteFilePath("rvab");
        Require(MNSystem::Install(folder));
        MNSystem system(folder);
        Require(system.Open());
        return system;
    }();
    return installation;
}

std::unique_ptr<MNDatabase> SessionAt(const QString& name)
{
    // Shared by all sessions and static, since they live on after this function returns.
    static RVDBListener deaf;
    auto database = std::make_unique<MNDatabase>(deaf, Installation(), "Public", kPublicIndex);
    Require(database->Init());
    database->SetLocation(Installation().FilesPath(), name);
    return database;
}

} // namespace

std::unique_ptr<MNDatabase> OpenSample(int addresses)
{
    auto database = SessionAt(QString::number(addresses));
    if (MNDatabase::Exists(database->Path(), database->Name()))
        Require(database->Open());
    else
        Require(WriteSample(*database, addresses));
    return database;
}

std::unique_ptr<MNDatabase> OpenImported(int addresses)
{
    auto database = SessionAt("I" + QString::number(addresses));
    if (MNDatabase::Exists(database->Path(), database->Name())) {
        Require(database->Open());
        return database;
    }
    QTemporaryFile file;
    file.open();
    const auto sample = OpenSample(addresses);
    Require(RvdbExportAscii(file, *sample, sample->EntriesOfType(EntryType::Address), FieldOrders::Defaults()));
    // The export left the position at the end of the file, and the import reads from where it
    // stands.
    file.seek(0);
    Require(database->Create(database->User().Name(), false));
    Require(database->Open());
    const auto namer = [](EntryType, FieldKind) { return QString(); };
    Require(RVDBAsciiImport(*database, {FieldOrders::Defaults(), {}}, namer).Run(file));
    return database;
}

std::unique_ptr<MNDatabase> OpenScratch()
{
    // The name is fixed, so a second call takes away the files of the first: never hold two
    // scratch databases at once.
    auto database = SessionAt("SCRATCH");
    if (MNDatabase::Exists(database->Path(), database->Name()))
        Require(database->RemoveFiles(database->Path(), database->Name()));
    Require(database->Create(database->User().Name(), false));
    Require(database->Open());
    return database;
}

void Require(Status status, std::source_location where)
{
    // Leaving through exit still destroys static objects, so the temporary folder is removed even
    // then.
    if (!Check(status, "Preparing a benchmark", where))
        std::exit(EXIT_FAILURE);
}
