/*
 * Tests what happens to a finished or interrupted print job: empty jobs, copies, failures of the
 * printer or the output file, cancelling and the preview. Run returns the outcome, the script
 * receives the messages and dialogs, and `printer.jobs` shows whether anything was really sent.
 */
#include "LibraryTest.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using Output = LibraryTest;

TEST_F(Output, NoEntriesPrintNoSheet)
{
    script.ExpectMessage(Str::NothingToPrint);
    EXPECT_EQ(Run(), JobResult::Stopped);
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(Output, CopiesAreCollated)
{
    AddPeople(40);
    options.footer = "P#";
    options.printerCopies = 2;
    // Forty entries fill two pages; the copies come as whole sets, not as P1, P1, P2, P2.
    EXPECT_EQ(WordsLike(Print(), "P\\d+"), (QStringList{"P1", "P2", "P1", "P2"}));
}

TEST_F(Output, FailuresAreShown)
{
    AddPeople(1);
    printer.error = "Out of toner";
    script.ExpectMessage("Out of toner");
    EXPECT_EQ(Run(), JobResult::Failed);
    EXPECT_EQ(script.Messages().back().text, "The printer Printer did not take the pages.\n\nOut of toner");

    // Nor can it be said that the printer did not take the pages.
    printer.error = "No answer; the pages may still print.";
    // Without an answer the printer may have taken the pages after all, so its own text is shown
    // without the sentence about refusal.
    printer.unanswered = true;
    script.ExpectMessage(printer.error);
    EXPECT_EQ(Run(), JobResult::Failed);
    EXPECT_EQ(script.Messages().back().text, printer.error);
    printer.unanswered = false;

    block.printToFile = true;
    // The first path lies in a folder that does not exist, the second is itself a folder.
    for (const char* path : {"/no/such/folder/book.pdf", "/"}) {
        block.title.outputFile = path;
        script.ExpectMessage(Str::PrintFileNotWritten);
        EXPECT_EQ(Run(), JobResult::Failed);
    }
}

TEST_F(Output, CancelStopsAtOnce)
{
    AddPeople(500);
    // Queued before Run, which does not return until the job ends. The click arrives when the job
    // first handles events and its progress window is up.
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "PrintProgress")
                window->findChild<QPushButton*>()->click();
        }
    });
    EXPECT_EQ(Run(), JobResult::Stopped);
    EXPECT_TRUE(ReportExports().PRDIDUSERCANCEL());
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(Output, ThePreviewTurnsPagesAndPrintsOnlyWhenAsked)
{
    AddPeople(70);
    data.preview = true;
    script.ExpectDialog<QDialog>([](QDialog& preview) {
        const auto* position = preview.findChild<QLabel*>("Position");
        auto* next = preview.findChild<QPushButton*>("Next");
        EXPECT_EQ(position->text(), "Sheet 1 of 3");
        // Two steps lead from the first sheet to the last of three, where Next must be disabled.
        next->click();
        next->click();
        EXPECT_EQ(position->text(), "Sheet 3 of 3");
        EXPECT_FALSE(next->isEnabled());
        QTest::keyClick(&preview, Qt::Key_Escape);
    });
    // Leaving the preview with Escape returns to the options and also counts as a cancel by the
    // user.
    EXPECT_EQ(Run(), JobResult::BackToOptions);
    EXPECT_TRUE(ReportExports().PRDIDUSERCANCEL());
    EXPECT_TRUE(printer.jobs.empty());

    script.ExpectDialog<QDialog>([](QDialog& preview) { preview.findChild<QPushButton*>("Print")->click(); });
    EXPECT_EQ(Print().size(), 3U);
    // The cancel of the previous run does not stick to this one.
    EXPECT_FALSE(ReportExports().PRDIDUSERCANCEL());
}

} // namespace
