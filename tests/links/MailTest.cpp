// The outside mail library, and the start of the word processor after a mail merge.
#include "LinksTest.h"
#include "admin/setup/UserProfile.h"
#include "links/mail/MailInterface.h"
#include "links/merge/MailMerge.h"
#include "platform/WinIni.h"
#include "rvdb/system/InitFile.h"
#include "rvos/File.h"
#include "support/Desktop.h"

#include <QDir>

using testing::ElementsAre;
using Mode = MNXMailInterface::Mode;

namespace {

class MailTest : public LinksTest
{
protected:
    void Install(const QString& library, const QString& name)
    {
        qunsetenv("MAIL_CALLS");
        const QString built =
            QString("%1/../lib/peers/%2_mail_library.so").arg(QCoreApplication::applicationDirPath(), library);
        EXPECT_TRUE(QFile::copy(built, folder.filePath(name)));
    }

    void Choose(const QString& key)
    {
        EXPECT_OK(WinIni::WriteString(u"Mail", key, "1"));
        mail.Initialize(folder.path());
    }

    /// Without a password the dialog is cancelled.
    void ExpectLogin(const QString& shownName, const QString& password = {})
    {
        script.ExpectDialog(Dlg::MailLogin, [=](QDialog& dialog) {
            EXPECT_EQ(TextOf(dialog, mail_login::NameEntry), shownName);
            TypeInto(dialog, mail_login::NameEntry, "ann\t" + password);
            Click(dialog, password.isEmpty() ? Ctl::Cancel : Ctl::Ok);
        });
    }

    int Send(int value) { return mail.SendMessage(EntryType::Address, value, "Hello", Mode::InSession); }

    QTemporaryDir folder;
    MNXMailInterface mail;
};

} // namespace

TEST_F(MailTest, OnlyAWholeLibraryIsKept)
{
    Choose("MAPI");
    EXPECT_EQ(Send(1), MNXMailInterface::kNotDone);
    Install("whole", "RVOMAPI.so");
    Choose("MAPI");
    EXPECT_TRUE(mail.IsLoaded());

    EXPECT_OK(RvosReplaceFile(folder.filePath("RVOVIM.so"), "junk"));
    script.ExpectMessage(Str::MailDriverFailed);
    Choose("SMI");
    EXPECT_FALSE(mail.IsLoaded());

    QFile::remove(folder.filePath("RVOVIM.so"));
    Install("partial", "RVOVIM.so");
    Choose("SMI");
    EXPECT_FALSE(mail.IsLoaded());
}

TEST_F(MailTest, TheLoginIsAskedOnceAndStoredProtected)
{
    Install("whole", "RVOMAPI.so");
    Choose("MAPI");
    EXPECT_EQ(mail.SendMessage(EntryType::Address, 7, "Hi", Mode::WithoutSession), 0);
    ExpectLogin("", "sesame");
    EXPECT_EQ(Send(1), 0);
    EXPECT_EQ(Send(-1), 9) << "the failure to send outweighs the closing";
    EXPECT_EQ(mail.SendMessage(EntryType::Address, 2, "Yo", static_cast<Mode>(2)), 0);
    EXPECT_EQ(qgetenv("MAIL_CALLS"), "send 7,,Hi,1;open ann;send 1,Mailing Address,Hello,0;close;"
                                     "open ann;send -1,Mailing Address,Hello,0;close;"
                                     "open ann;send 2,Mailing Address,Yo,0;close;");

    const QString stored = GetUserProfileString("External Email", "PW", 999);
    EXPECT_FALSE(stored.contains("sesame") || QByteArray::fromBase64(stored.toLatin1()).contains("sesame"));
    QFile key(QFileInfo(WinIni::Path()).dir().filePath("secret.key"));
    EXPECT_FALSE(key.permissions() & (QFile::ReadGroup | QFile::ReadOther));

    EXPECT_TRUE(key.remove());
    ExpectLogin("ann");
    EXPECT_EQ(Send(1), MNXMailInterface::kNotDone);
    EXPECT_EQ(GetUserProfileString("External Email", "PW", 999), stored);
}

TEST_F(MailTest, ARefusedLoginIsAskedAgainUntilTheUserGivesUp)
{
    Install("whole", "RVOMAPI.so");
    Choose("MAPI");
    ExpectLogin("", "wrong");
    ExpectLogin("ann", "sesame");
    EXPECT_EQ(Send(1), 0);

    ExpectLogin("ann");
    EXPECT_EQ(Send(1), MNXMailInterface::kNotDone);
    EXPECT_FALSE(mail.IsLoaded());
}

TEST(MailMerge, TheMacroFolderTakesThePlaceOfTheP)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"/M pRVAMSWMM.DOT", {"/M", "/my data/RVAMSWMM.DOT"}},
        {"/M-pRVAWPMM", {"/M-/my data/RVAWPMM"}},
        {"p /p pp", {"p", "/p", "/my data/p"}},
        {"/M Pm", {"/M", "Pm"}},
        {"plain/", {"plain/"}},
        {"", {}},
    };
    for (const auto& [macro, arguments] : cases)
        EXPECT_EQ(ExpandMergeMacro(macro, "/my data/"), arguments) << macro;
}

TEST_F(LinksTest, TheWordProcessorIsStartedByItsWholePath)
{
    LaunchRecorder launches;
    const auto set = [](const char* key, const char* value) {
        WriteUserProfileString("RPT:XWP MailMerge", key, value);
    };
    EXPECT_OK(WinIni::WriteString(u"Ravelin AddressBook", u"Path", "/data/"));
    set("Options", R"(-n "a b")");
    set("Macro", "/R pM.SMM");
    script.ExpectMessage(Str::WordProcessorNotFound);
    RunWPMailMerge();

    set("Path", "/opt/my writer");
    RunWPMailMerge();
    EXPECT_THAT(launches.programs, ElementsAre(QStringList{"/opt/my writer", "-n", "a b", "/R", "/data/M.SMM"}));

    launches.answer = Status::NotFound;
    script.ExpectMessage(Str::WordProcessorNotFound);
    RunWPMailMerge();
}
