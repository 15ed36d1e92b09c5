/*
 * Checks the report that writes the addresses to a data file and then starts a word processor on
 * it. The fixture adds the entries and sets up the program, Print runs the export, and the tests
 * look at the file and at the launches caught by LaunchRecorder. The program may start only after
 * the file has been written in full.
 */
#include "ReportTest.h"
#include "platform/WinIni.h"
#include "rvos/File.h"
#include "support/Desktop.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

namespace {

class MergeFile : public ReportTest
{
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        book.AddAddress("Quill", "Ada", FillIn);
        // Zed has no home address, so the export has to fall back on the work address. The call
        // after it must not appear in the file at all.
        book.AddAddress("Zed", "", [](EntryRecord& record) { record.address.work.city = "Saco"; });
        book.AddCall("Caller");
        Choose(ReportType::WordProcessor);
        params.wordProcessor = {"WORD", "/opt/word", "", "/M pRVAMSWMM.DOT"};
        params.whichAddress = WhichAddress::Home;
        params.WriteStyleSettings(settings);
    }

    QByteArray Data() const
    {
        QByteArray bytes;
        // A file that cannot be read fails the test here, and the caller goes on with empty data.
        EXPECT_OK(RvosReadFile(path, bytes));
        return bytes;
    }

    LaunchRecorder launches;
    // The base class is built before this member, so the book already has its folder.
    const QString path = book.Folder() + "address.dat";
};

TEST_F(MergeFile, EachAddressIsOneLineAndTheWordProcessorStarts)
{
    EXPECT_TRUE(Print().empty());
    // Empty fields keep their commas, so a column has the same place on every line: the city is
    // the tenth field, Bath for Ada and Saco for Zed.
    EXPECT_EQ(
        Data().replace('"', "").toStdString(),
        ",Ada,,Quill,Analyst,Engines,9 Elm Row,,,Bath,ME,04530,,,,(207) 555-0100,,(207) 555-0102,(207) 555-0103,,\r\n"
        ",,,Zed,,,,,,Saco,,,,,,,,,,,\r\n");
    EXPECT_EQ(WinIni::GetString(u"Ravelin AddressBook", u"FPath"), book.Folder());
    // The arguments are split at the space, and the "p" before the template's name is replaced by
    // the boot folder.
    EXPECT_THAT(launches.programs,
                testing::ElementsAre(QStringList{"/opt/word", "/M", book.BootPath() + "RVAMSWMM.DOT"}));
}

TEST_F(MergeFile, AFileThatCannotBeWrittenStartsNothing)
{
    // A folder under the file's name makes it impossible to write the file.
    QDir().mkpath(path);
    script.ExpectMessage(Str::PrintFileNotWritten);
    Print();
    EXPECT_TRUE(launches.programs.empty());
}

TEST_F(MergeFile, CancelLeavesTheEarlierFile)
{
    ASSERT_OK(RvosReplaceFile(path, "earlier"));
    // The timer fires when Print first lets events through, and closes the progress window from
    // within the running export.
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "PrintProgress")
                window->close();
        }
    });
    Print();
    EXPECT_EQ(Data(), "earlier");
    EXPECT_TRUE(launches.programs.empty());
}

} // namespace
