// rvab-setup: makes a folder a networked installation, and looks after its users and their memberships.
#include "rvdb/Database.h"
#include "rvdb/Listener.h"
#include "rvdb/system/System.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace {

constexpr int kBadUsage = 2;

constexpr auto kUsage = R"(Usage: rvab-setup COMMAND FOLDER [ARGUMENT...]

Sets up an installation of Ravelin AddressBook in FOLDER for several users.

  init FOLDER                         Make FOLDER a networked installation; it is created if need be.
  add-user FOLDER NAME...             Add users. A name has up to 8 letters, digits, '-' or '_'.
  list-users FOLDER                   List the users.
  add-member FOLDER DATABASE NAME...  Make users members of a networked database. DATABASE is the name of
                                      one in FOLDER/files, or the path of its .GVL file.

Each user then names FOLDER as Path in the section [Ravelin AddressBook] of ~/.config/rvab/win.ini, and starts the
program as "rvab NAME". All of them need the right to write to FOLDER and to what is in it.
)";

bool Fail(const QString& message)
{
    QTextStream(stderr) << "rvab-setup: " << message << '\n';
    return false;
}

bool Succeeded(Status status, const QString& what)
{
    if (status == Status::Reported)
        return false;
    return !Failed(status) || Fail(what + ": " + StatusText(status));
}

void Say(const QString& line)
{
    QTextStream(stdout) << line << '\n';
}

class PasswordPrompt : public RVDBListener
{
public:
    bool Query_GetPassword(const QString& database, const VerifyPassword& verifier) override
    {
        termios shown{};
        const bool isTerminal = tcgetattr(STDIN_FILENO, &shown) == 0;
        if (isTerminal) {
            termios hidden = shown;
            hidden.c_lflag = (hidden.c_lflag & ~ECHO) | ECHONL;
            tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
            QTextStream(stderr) << "Password of " << database << ": ";
        }
        const QString password = QTextStream(stdin).readLine();
        if (isTerminal)
            tcsetattr(STDIN_FILENO, TCSANOW, &shown);
        return verifier.Accepts(password);
    }
};

bool OpenSystem(MNSystem& system)
{
    const Status status = system.Open();
    if (status == Status::NotFound)
        return Fail(system.BootPath() + " holds no installation; \"rvab-setup init\" makes one.");
    return Succeeded(status, system.Path());
}

bool Init(MNSystem& system, const QStringList& /*arguments*/)
{
    if (!Succeeded(MNSystem::Install(system.BootPath()), system.BootPath()) ||
        !Succeeded(system.Open(), system.Path()) || !Succeeded(system.MakeNetworked(), system.Path()))
        return false;
    Say(system.BootPath() + " is a networked installation.");
    return true;
}

bool AddUser(MNSystem& system, const QString& name)
{
    const Status status = system.AddUser(name);
    if (status == Status::BadArgument)
        return Fail('"' + name + "\" cannot be a user name: use up to 8 letters, digits, '-' or '_'.");
    if (status == Status::Duplicate)
        return Fail("There is a user " + name + " already.");
    if (!Succeeded(status, "Adding " + name))
        return false;
    Say("Added the user " + name + '.');
    return true;
}

bool AddUsers(MNSystem& system, const QStringList& names)
{
    return OpenSystem(system) && std::ranges::all_of(names, [&](const QString& name) { return AddUser(system, name); });
}

bool ListUsers(MNSystem& system, const QStringList& /*arguments*/)
{
    MNSystemUserTable users;
    if (!OpenSystem(system) || !Succeeded(users.Transfer(system), system.Path()))
        return false;
    for (int index = 0; index < MNSystemUserTable::kSize; ++index) {
        if (const QString name = users.Name(index); !name.isEmpty())
            Say(QString("%1  %2").arg(index, 3).arg(name));
    }
    return true;
}

bool AddMember(MNDatabase& database, const MNSystemUserTable& users, const QString& name)
{
    const std::optional<int> index = name.size() <= kMaxUserName ? users.Find(name) : std::nullopt;
    if (!index)
        return Fail("There is no user " + name + "; \"rvab-setup add-user\" adds one.");
    const Status status = database.AddMember(users.Name(*index));
    if (status == Status::Duplicate)
        return Fail(name + " is a member of " + database.Name() + " already.");
    if (!Succeeded(status, "Adding " + name))
        return false;
    Say(users.Name(*index) + " is now a member of " + database.Name() + '.');
    return true;
}

bool AddMembers(MNSystem& system, const QStringList& arguments)
{
    MNSystemUserTable users;
    if (!OpenSystem(system) || !Succeeded(users.Transfer(system), system.Path()))
        return false;

    const QFileInfo file(arguments.front());
    const QString folder = arguments.front().contains(u'/') ? file.absolutePath() : system.FilesPath();
    if (!MNDatabase::Exists(folder, file.completeBaseName()))
        return Fail("There is no database " + file.completeBaseName() + " in " + folder + '.');

    PasswordPrompt prompt;
    MNDatabase database(prompt, system, users.Name(kSupervisorIndex), kSupervisorIndex);
    database.SetLocation(folder, file.completeBaseName());
    const Status status = database.Open();
    if (status == Status::LoginAbandoned)
        return Fail("That is not the password of " + database.Name() + '.');
    if (!Succeeded(status, "Opening " + database.Name()))
        return false;
    if (!database.IsNetworked())
        return Fail(database.Name() + " is not a networked database: it has no members, and is open to every user.");
    return std::ranges::all_of(arguments.mid(1), [&](const QString& name) { return AddMember(database, users, name); });
}

struct Command
{
    const char* name;
    bool (*run)(MNSystem& system, const QStringList& arguments);
    int leastArguments; // after the folder; a command that needs none takes none
};

constexpr std::array kCommands = {Command{"init", Init, 0}, Command{"add-user", AddUsers, 1},
                                  Command{"list-users", ListUsers, 0}, Command{"add-member", AddMembers, 2}};

int BadUsage(const QString& problem)
{
    Fail(problem + " Try \"rvab-setup --help\".");
    return kBadUsage;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList words = QCoreApplication::arguments().mid(1);
    if (words.contains("--help") || words.contains("-h")) {
        QTextStream(stdout) << kUsage;
        return EXIT_SUCCESS;
    }
    if (words.isEmpty())
        return BadUsage("A command is needed.");

    const auto command = std::ranges::find_if(kCommands, [&](const Command& known) { return words[0] == known.name; });
    if (command == kCommands.end())
        return BadUsage("There is no command \"" + words[0] + "\".");
    const QStringList arguments = words.mid(2);
    if (words.value(1).isEmpty() || arguments.size() < command->leastArguments ||
        (command->leastArguments == 0 && !arguments.isEmpty()))
        return BadUsage("Wrong number of arguments for \"" + words[0] + "\".");

    MNSystem system(words[1]);
    return command->run(system, arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
}
