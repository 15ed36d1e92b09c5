#include "links/mail/MailInterface.h"

#include "links/mail/StoredSecret.h"
#include "platform/WinIni.h"
#include "res/Strings.h"
#include "res/ids/Links.h"
#include "rvdb/system/InitFile.h"
#include "rvos/Errors.h"
#include "rvos/File.h"
#include "workspace/Workspace.h"

#include <QFileInfo>

namespace {

constexpr int kLoginRefused = 1;

std::optional<QString> ChosenLibrary()
{
    if (WinIni::GetInt(u"Mail", u"SMI") != 0)
        return "RVOVIM.so";
    if (WinIni::GetInt(u"Mail", u"MAPI") != 0)
        return "RVOMAPI.so";
    return std::nullopt;
}

template <typename Pointer>
bool Bind(QLibrary& library, const char* name, Pointer& pointer)
{
    pointer = reinterpret_cast<Pointer>(library.resolve(name));
    return pointer != nullptr;
}

QString SubjectFor(EntryType type, MNXMailInterface::Mode mode)
{
    if (type == EntryType::Schedule)
        return LoadString(Str::MeetingMailSubject);
    if (type == EntryType::Task)
        return LoadString(Str::TaskMailSubject);
    if (type == EntryType::Address && mode != MNXMailInterface::Mode::WithoutSession)
        return LoadString(Str::AddressMailSubject);
    return {};
}

} // namespace

void MNXMailInterface::Initialize(const QString& folder)
{
    Unload();
    const std::optional<QString> name = ChosenLibrary();
    const QFileInfo file(name ? RvosFindFile(folder, *name) : QString());
    if (!file.exists())
        return;

    mLibrary.setFileName(file.absoluteFilePath());
    if (!mLibrary.load()) {
        RVErrorRecord::ShowMessage(Str::MailDriverFailed);
        return;
    }
    Exports exports{};
    if (Bind(mLibrary, "MNCheckForPresence", exports.checkForPresence) &&
        Bind(mLibrary, "MNOpenSession", exports.openSession) && Bind(mLibrary, "MNSendMessage", exports.sendMessage) &&
        Bind(mLibrary, "MNCloseSession", exports.closeSession) && exports.checkForPresence() == kDone)
        mExports = exports;
    else
        Unload();
}

void MNXMailInterface::Unload()
{
    mExports.reset();
    mLibrary.unload();
}

std::optional<MailLogin> MNXMailInterface::DetermineNameAndPW()
{
    const WorkspaceSession& session = Workspace::Current().Session();
    MNUserInitFile settings(session.GetBootSystemPath(), session.UserName());
    settings.SelectSection("External Email");
    const std::optional<QString> name = settings.ReadString("Name");
    const std::optional<QString> password = RevealSecret(settings.ReadString("PW").value_or(QString()));
    if (name && password)
        return MailLogin{*name, *password};

    MailLogin login{.name = name.value_or(QString())};
    if (!PromptForNameAndPassword(login))
        return std::nullopt;
    settings.WriteString("Name", login.name);
    if (const std::optional<QString> protectedPassword = ProtectSecret(login.password))
        settings.WriteString("PW", *protectedPassword);
    return login;
}

bool MNXMailInterface::PromptForNameAndPassword(MailLogin& login)
{
    return MNXMailNamePWDlg(login, Workspace::Current().Frame().MainWindow()).Execute() == Ctl::Ok;
}

int MNXMailInterface::OpenSession(MailLogin login)
{
    if (!IsLoaded())
        return kNotDone;
    const auto open = [&] { return mExports->openSession(qUtf8Printable(login.name), qUtf8Printable(login.password)); };
    int answer = open();
    while (answer == kLoginRefused)
        answer = PromptForNameAndPassword(login) ? open() : kNotDone;
    if (answer != kDone)
        Unload();
    return answer;
}

int MNXMailInterface::SendMessage(EntryType type, std::int32_t value, const QString& text, Mode mode)
{
    if (!IsLoaded())
        return kNotDone;
    const auto send = [&](Mode sent) {
        return mExports->sendMessage(value, qUtf8Printable(SubjectFor(type, mode)), qUtf8Printable(text),
                                     static_cast<std::int16_t>(sent));
    };
    if (mode == Mode::WithoutSession)
        return send(mode);

    const std::optional<MailLogin> login = DetermineNameAndPW();
    if (const int opened = login ? OpenSession(*login) : kNotDone; opened != kDone)
        return opened;
    const int sent = send(Mode::InSession);
    const int closed = mExports->closeSession();
    return sent != kDone ? sent : closed;
}
