/*
 * Runs the rvab-setup program as a process of its own and compares its exit code and output.
 * RunSetup joins the two in one string, so a test can match either or both, and later steps of a
 * test build on the installation that earlier ones left.
 */
#include "support/Printers.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

using testing::HasSubstr;

// The exit code, then all that the tool wrote.
std::string RunSetup(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QCoreApplication::applicationDirPath() + "/rvab-setup", arguments);
    tool.write(input);
    // Ends the tool's input, so that a read past the given text meets its end instead of waiting.
    tool.closeWriteChannel();
    EXPECT_TRUE(tool.waitForFinished());
    return std::to_string(tool.exitCode()) + ' ' + tool.readAll().toStdString();
}

TEST(SetupTool, MakesAnInstallationAndAddsUsers)
{
    const QTemporaryDir parent;
    const QString folder = parent.filePath("office");
    EXPECT_THAT(RunSetup({"list-users", folder}), HasSubstr("holds no installation"));
    EXPECT_THAT(RunSetup({"init", folder}), testing::StartsWith("0 "));
    EXPECT_THAT(RunSetup({"add-user", folder, "Ann", "Bob"}), testing::StartsWith("0 "));
    // Names are compared without regard to case: ANN is refused because Ann exists.
    EXPECT_EQ(RunSetup({"add-user", folder, "ANN"}), "1 rvab-setup: There is a user ANN already.\n");
    EXPECT_EQ(RunSetup({"list-users", folder}), "0   0  Supervis\n  1  Public\n  2  Ann\n  3  Bob\n");
    EXPECT_THAT(RunSetup({"add-user", folder}), testing::StartsWith("2 "));
}

TEST(SetupTool, AddsAMemberGivenThePassword)
{
    TestDatabase book(TestDatabase::Networked);
    DatabaseOptions options = book->Options();
    options.password = VerifyPassword::For("sesame");
    ASSERT_OK(book->SaveOptions(options));

    const QStringList addCleo{"add-member", book.BootPath(), "book", "cleo"};
    EXPECT_THAT(RunSetup(addCleo, "wrong\n"), HasSubstr("not the password"));
    EXPECT_EQ(RunSetup(addCleo, "sesame\n"), "0 Cleo is now a member of BOOK.\n");
    // The argument was cleo, but the stored login has a capital, as the tool's message does.
    EXPECT_EQ(book->Members().back().login, "Cleo");
    EXPECT_THAT(RunSetup({"add-member", book.BootPath(), "other", "Cleo"}), HasSubstr("no database other"));
}

} // namespace
