// rvab-sample COUNT DIR/NAME: writes a database of made-up addresses, for trying the program out and for timing it.
#include "SampleData.h"
#include "rvdb/Listener.h"
#include "rvos/Errors.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdlib>

namespace {

int Refuse(const QString& reason)
{
    QTextStream(stderr) << "rvab-sample: " << reason << "\nTry rvab-sample --help.\n";
    return EXIT_FAILURE;
}

bool Write(const QString& bootPath, const QFileInfo& target, int addresses)
{
    MNSystem system(bootPath);
    const QString preparing = "Preparing the installation in " + bootPath;
    if (!Check(MNSystem::Install(bootPath), preparing) || !Check(system.Open(), preparing))
        return false;

    RVDBListener deaf;
    MNDatabase database(deaf, system, "Public", kPublicIndex);
    QDir().mkpath(target.absolutePath());
    database.SetLocation(target.absolutePath(), target.baseName());
    return Check(database.Init(), preparing) && Check(WriteSample(database, addresses), "Writing " + target.filePath());
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes a Ravelin AddressBook database of made-up addresses and phone calls.");
    parser.addHelpOption();
    parser.addPositionalArgument("COUNT", "How many addresses; the same count gives the same entries.");
    parser.addPositionalArgument("DIR/NAME", "The new database.");
    const QCommandLineOption installation(
        "installation", "The program's folder, which is made if there is none.", "DIR",
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/rvab");
    parser.addOption(installation);
    parser.process(application);

    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 2)
        return Refuse("a count and a database are needed.");
    bool isNumber = false;
    const int addresses = arguments[0].toInt(&isNumber);
    if (!isNumber || addresses < 0)
        return Refuse(QStringLiteral("\"%1\" is not a count.").arg(arguments[0]));
    const QFileInfo target(arguments[1]);
    if (target.baseName().isEmpty() || target.baseName().size() > MNDatabase::kMaxName)
        return Refuse(QStringLiteral("a database name has 1 to %1 characters.").arg(MNDatabase::kMaxName));

    if (!Write(parser.value(installation), target, addresses))
        return EXIT_FAILURE;
    QTextStream(stdout) << "Wrote " << addresses << " addresses to "
                        << MNDatabase::DataFile(target.absolutePath(), target.baseName()) << '\n';
    return EXIT_SUCCESS;
}
