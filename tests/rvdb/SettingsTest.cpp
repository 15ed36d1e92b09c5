/*
 * Writes settings through MNInitFile or MNUserInitFile and reads them back through a second
 * object, so that the file has to carry the values between the two. The fixture gives each test a
 * temporary folder and a path in it where no file exists yet. Other tests start from text written
 * by hand, let forked processes write at once, or aim at a folder that does not exist.
 */
#include "rvdb/system/InitFile.h"
#include "rvos/File.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

namespace {

class Settings : public testing::Test
{
protected:
    QByteArray OnDisk() const
    {
        QByteArray bytes;
        EXPECT_OK(RvosReadFile(mPath, bytes));
        return bytes;
    }

    QTemporaryDir mFolder;
    const QString mPath = mFolder.filePath("test.ini");
};

TEST_F(Settings, AnyTextSurvivesAsSectionKeyValueAndItem)
{
    const QStringList texts = {"RA=",    ";x", "[a]", "Printer,LPT1:", R"(c:\new\"q",#)", "\"", " pad ",
                               "a\nb\r", "",   "Zoë"};
    {
        MNInitFile file(mPath);
        for (const QString& text : texts) {
            file.CreateSection(text);
            file.WriteString(text, text);
            file.WriteList("all", texts);
            // For the empty text this is a list of one empty item, which must not come back as an
            // empty list.
            file.WriteList("one", QStringList{text});
        }
    }
    MNInitFile file(mPath);
    EXPECT_EQ(file.Sections(), texts);
    for (const QString& text : texts) {
        file.SelectSection(text);
        EXPECT_EQ(file.ReadString(text), text);
        EXPECT_EQ(file.ReadList("all"), texts);
        EXPECT_EQ(file.ReadList("one"), QStringList{text});
    }
}

TEST_F(Settings, AHandWrittenFileIsReadAndItsCommentsAreKept)
{
    ASSERT_OK(
        RvosReplaceFile(mPath, "; mine\r\n[Forms]\r\nstray line\r\nA = Big, 2.625 ,3,x\r\nPath=c:\\a\r\nOn=yes\r\n"));
    MNInitFile file(mPath);
    ASSERT_TRUE(file.SelectSection("FORMS"));
    EXPECT_EQ(file.ReadString("path"), "c:\\a");
    EXPECT_EQ(file.ReadBool("On"), true);
    EXPECT_EQ(file.ReadInt("Path"), std::nullopt);
    EXPECT_EQ(file.ReadString("Missing"), std::nullopt);

    SettingsRecord form = file.OpenKey("A");
    EXPECT_EQ(form.ReadItem(), "Big");
    // Each call takes the next item; fixed numbers count thousandths, so 2.625 gives 2625 despite
    // the blanks around it.
    EXPECT_EQ(form.ReadItemFixed(), 2625);
    EXPECT_EQ(form.ReadItemInt(), 3);
    EXPECT_FALSE(form.HasFailed());
    EXPECT_EQ(form.ReadItemInt(), std::nullopt);
    EXPECT_TRUE(form.HasFailed());

    file.DeleteKey("On");
    file.WriteList("B", SettingsRecord().AppendFixed(500).AppendInt(-2));
    ASSERT_OK(file.Flush());
    // The rewrite ends lines in \n and drops the blanks round = and commas; 500 thousandths become
    // 0.5.
    EXPECT_EQ(OnDisk(), "; mine\n[Forms]\nstray line\nA=Big,2.625,3,x\nPath=c:\\a\nB=0.5,-2\n");
}

TEST_F(Settings, TwoObjectsOnOneFileSeeEachOther)
{
    MNUserInitFile outer(mFolder.path(), "Ann");
    const QString first = outer.MakeViewName();
    {
        MNUserInitFile inner(mFolder.path(), "Ann");
        inner.ClaimName(first);
        inner.WriteInt("Type", 4);
    }
    EXPECT_NE(outer.MakeViewName(), first);
    outer.SelectSection(first);
    EXPECT_EQ(outer.ReadInt("Type"), 4);
}

TEST_F(Settings, ProcessesWritingAtOnceLoseNoKey)
{
    constexpr int kWriters = 4, kKeysEach = 10;
    for (int writer = 0; writer < kWriters; ++writer) {
        if (fork() != 0)
            continue;
        for (int key = 0; key < kKeysEach; ++key) {
            MNInitFile file(mPath);
            file.SelectSection("All");
            // Writer 2 with key 3 writes 23, so the 40 names differ and a lost write lowers the
            // count.
            file.WriteInt(QString::number(writer * kKeysEach + key), key);
        }
        // Leaves without running destructors, or the child would remove the folder that the others
        // still use.
        _exit(0);
    }
    while (wait(nullptr) > 0) {
    }
    MNInitFile file(mPath);
    file.SelectSection("All");
    EXPECT_EQ(file.Keys().size(), kWriters * kKeysEach);
}

TEST_F(Settings, AFileThatCannotBeWrittenSaysSo)
{
    MNInitFile file(mFolder.filePath("gone/test.ini"));
    file.WriteInt("X", 1);
    EXPECT_TRUE(Failed(file.Flush()));
}

} // namespace
