/*
 * Covers how failures are reported, how placeholders are filled, how text is compared and cut, and
 * how files are opened. A ModalScript stands in for the user: messages are announced to it before
 * they are due, and the code under test then shows them.
 */
#include "res/Strings.h"
#include "rvos/File.h"
#include "rvos/Text.h"
#include "support/ModalScript.h"
#include "support/Printers.h"

#include <QTemporaryDir>

TEST(Errors, AFailureReachesTheUserOnceAndInWords)
{
    ModalScript script;
    EXPECT_TRUE(Check(Status::Ok));
    EXPECT_FALSE(Check(Status::Cancelled));
    // Cancelled and Reported still return false, but show nothing, since the user already knows.
    // No message has been announced up to here.
    EXPECT_FALSE(Check(Status::Reported));

    // The context comes first, then the words for the status, then its number and the source file.
    script.ExpectMessage(Str::RecordLocked).ExpectMessage("Saving\nThe disk is full.\n\nError 132 in SystemTest.cpp");
    EXPECT_FALSE(Check(Status::Locked));
    EXPECT_FALSE(Check(Status::DiskFull, "Saving"));
}

TEST(Errors, WhileSuspendedMessagesWaitAndQuestionsAreDeclined)
{
    ModalScript script;
    // Declared after the script and therefore destroyed before it: the waiting message appears
    // while the script can still receive it. The repeated text is shown once.
    const SuspendedErrors suspended;
    RVErrorRecord::ShowText("Cannot read");
    RVErrorRecord::ShowText("Cannot read");
    EXPECT_EQ(RVErrorRecord::ShowText("Delete?", Box::YesNo), Answer::No);
    script.ExpectMessage("Cannot read");
}

TEST(Strings, ValuesAreNeverTakenForPlaceholders)
{
    // Inserted values are not scanned again, so the "%d%s" in the first one does not consume the
    // second.
    EXPECT_EQ(FillPlaceholders(u"%s has %ld (100%%)", {"%d%s", "3"}), "%d%s has 3 (100%)");
    EXPECT_EQ(WithoutMnemonic(u"&Save && Close"), "Save & Close");
}

TEST(Text, SortsWithoutCaseOrAccentsAndNeverSplitsACharacter)
{
    EXPECT_TRUE(RvosCompareStrings(u"Müller-Łęcka", u"MULLER-LECKA") == 0);
    EXPECT_TRUE(RvosCompareStrings(u"émile", u"Fritz") < 0);
    // The limit of 8 compares no more than "supervis" of the longer name.
    EXPECT_TRUE(RvosCompareNames(u"supervisor", u"Supervis", 8) == 0);
    // Lengths and positions count whole characters. The emoji takes two UTF-16 units, so counting
    // units would cut it in half.
    EXPECT_EQ(RvosCopyField(u"a😀b", 2), "a😀");
    EXPECT_EQ(RvosCopySubstring(u"😀bc", 1, 5), "bc");
    // The next text sorts after every text that begins with the given one, in the order above.
    for (const auto& [text, longer] : {std::pair(u"555-129", u"555-129999"),
                                       {u"café", u"Cafés"},
                                       {u"te`", u"te`s"},
                                       {u"Æ", u"aez"},
                                       {u"x\uFFFF", u"X\uFFFF\uFFFF"}}) {
        const QString next = RvosIncrementString(text);
        EXPECT_TRUE(RvosCompareStrings(next, longer) > 0) << next.toStdString();
        EXPECT_TRUE(RvosCompareStrings(next, text) > 0) << next.toStdString();
    }
    // An empty text has no successor, so the result is empty too.
    EXPECT_EQ(RvosIncrementString(u""), "");
}

TEST(File, OpeningTellsWhyItFailedAndSparesAFileInUse)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("Data.TXT");
    RVFile file;
    EXPECT_EQ(file.Open(path, RVFile::Mode::Read), Status::NotFound);
    ASSERT_OK(RvosReplaceFile(path, "a\r\nb"));
    EXPECT_EQ(file.Open(path, RVFile::Mode::CreateNew), Status::FileExists);
    EXPECT_EQ(RvosFindFile(folder.path(), "data.txt"), path);

    ASSERT_OK(file.OpenShared(path, RVFile::Mode::Read, RVFile::Sharing::Shared));
    // The refused open must not have truncated the file; the read below proves that its contents
    // survived, line ending included.
    EXPECT_EQ(RVFile().OpenShared(path, RVFile::Mode::Truncate, RVFile::Sharing::Exclusive), Status::InUse);
    QByteArray bytes;
    EXPECT_OK(file.Read(100, bytes));
    EXPECT_EQ(QString(bytes), "a\r\nb");
}
