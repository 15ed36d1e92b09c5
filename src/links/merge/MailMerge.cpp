#include "links/merge/MailMerge.h"

#include "platform/BootPath.h"
#include "platform/Launcher.h"
#include "platform/WinIni.h"
#include "res/ids/EntryEditor.h"
#include "res/ids/Links.h"
#include "rvdb/system/InitFile.h"
#include "rvos/Errors.h"
#include "rvos/Text.h"
#include "workspace/Workspace.h"

#include <QProcess>

namespace {

constexpr int kMaxSetting = 514;
constexpr int kMaxMacro = 24;

QString ReadSetting(const char* key, int length = kMaxSetting)
{
    const WorkspaceSession& session = Workspace::Current().Session();
    MNUserInitFile settings(session.GetCurrentSystemPath(), session.UserName());
    settings.SelectSection("RPT:XWP MailMerge");
    return RvosCopyField(settings.ReadString(key).value_or(QString()), length);
}

} // namespace

QString MNXMailMerge::GetWPName()
{
    return ReadSetting("Name");
}

QString MNXMailMerge::GetWPPath()
{
    return ReadSetting("Path");
}

QString MNXMailMerge::GetWPOption()
{
    return ReadSetting("Options");
}

QString MNXMailMerge::GetWPMacro()
{
    return ReadSetting("Macro", kMaxMacro);
}

Status MNXMailMerge::RunWP()
{
    const QString path = GetWPPath();
    const QStringList arguments = QProcess::splitCommand(GetWPOption()) +
                                  ExpandMergeMacro(GetWPMacro(), WinIni::GetString(kProductSection, kBootPathKey));
    if (!path.isEmpty() && LaunchProgram(path, arguments) == Status::Ok)
        return Status::Ok;
    RVErrorRecord::ShowMessage(Str::WordProcessorNotFound, Box::Warning, Str::ProductErrorCaption);
    return Status::Reported;
}

void RunWPMailMerge()
{
    static_cast<void>(MNXMailMerge::RunWP());
}

QStringList ExpandMergeMacro(const QString& macro, const QString& macroFolder)
{
    constexpr QChar kFolderMark = QChar::ObjectReplacementCharacter;
    QString marked = macro;
    if (const qsizetype slash = macro.indexOf(u'/'); slash >= 0) {
        if (const qsizetype place = macro.indexOf(u'p', slash + 2); place >= 0)
            marked[place] = kFolderMark;
    }
    return QProcess::splitCommand(marked).replaceInStrings(QString(kFolderMark), macroFolder);
}
