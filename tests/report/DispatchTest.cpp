/*
 * Checks how a report is started and where its pages go: to the printer, to a PDF file, to a
 * preview or nowhere. A test queues in script the dialogs and messages it expects, in the order
 * they will open, and only then calls Print, RunReport or Execute, which open them. The fixture's
 * settings carry the chosen printer and mode from one run to the next, so the order of the runs
 * within a test matters.
 */
#include "ReportTest.h"
#include "report/printer/PrintDialog.h"
#include "support/Input.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>

namespace {

class Dispatch : public ReportTest
{
protected:
    // The base has to be set up first, as the book and the parameters are used right after it. One
    // address is enough to give the reports something to print.
    void SetUp() override
    {
        ReportTest::SetUp();
        book.AddAddress("Quill", "Ada");
        Choose(ReportType::AddressBook);
    }

    // The handler runs later, when the dialog opens, so it keeps its own copy of the path.
    // fileNameEdit is the name field in Qt's own file dialog. QFileDialog::accept is protected,
    // and the cast reaches the public one of QDialog, which still runs the override.
    void ExpectSaveAs(const QString& path)
    {
        script.ExpectDialog<QFileDialog>([path](QFileDialog& dialog) {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
            static_cast<QDialog&>(dialog).accept();
        });
    }
};

// The binding is counted. The fixture already holds it once, so this load makes two users: the
// first unload leaves the functions in place and the second clears them. The last load gives the
// fixture its binding back.
TEST_F(Dispatch, TheLibraryStaysBoundUntilItsLastUserLetsGo)
{
    ASSERT_TRUE(LoadRVDLL());
    UnloadRVDLL();
    EXPECT_NE(ReportExports().WIDTHOFTEXT, nullptr);
    UnloadRVDLL();
    EXPECT_EQ(ReportExports().WIDTHOFTEXT, nullptr);
    EXPECT_TRUE(LoadRVDLL());
}

TEST_F(Dispatch, WithoutAPrinterEveryReportSaysSoOnce)
{
    printer.printers.clear();
    for (const ReportType type :
         {ReportType::AddressBook, ReportType::Envelopes, ReportType::Labels, ReportType::PhoneLog}) {
        Choose(type);
        // One message is queued for each type, before the print that shows it.
        script.ExpectMessage(Str::NoDefaultPrinter);
        EXPECT_TRUE(Print().empty());
    }
}

TEST_F(Dispatch, CalendarsPrintNothing)
{
    Choose(ReportType::Weekly);
    EXPECT_TRUE(Print().empty());
}

TEST_F(Dispatch, AClosedPreviewKeepsThePrinterAndAPrintGivesItUp)
{
    // Closing the preview returns true and keeps the printer for the next attempt; accepting it
    // prints, returns false and clears the printer.
    script.ExpectDialog<QDialog>([](QDialog& preview) { preview.reject(); });
    EXPECT_TRUE(MNReport::RunReport(params, true));
    EXPECT_TRUE(settings.printer);

    script.ExpectDialog<QDialog>([](QDialog& preview) { preview.accept(); });
    EXPECT_FALSE(MNReport::RunReport(params, true));
    EXPECT_FALSE(settings.printer);
    EXPECT_EQ(printer.jobs.at(0).request.title, "Ravelin AddressBook - Public");
}

TEST_F(Dispatch, PrintingToAFileAsksForItsNameAlsoFromThePreview)
{
    settings.printToFile = true;
    // Without a file name nothing is written, and the run is over all the same.
    script.ExpectDialog<QFileDialog>([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(MNReport::RunReport(params, false));

    // A name without an ending gets ".pdf", and one that has it stays as it is. From the preview
    // two dialogs follow each other, so the preview is queued before the file dialog.
    ExpectSaveAs(book.Folder() + "direct");
    EXPECT_FALSE(MNReport::RunReport(params, false));
    script.ExpectDialog<QDialog>([](QDialog& preview) { preview.accept(); });
    ExpectSaveAs(book.Folder() + "previewed.pdf");
    EXPECT_FALSE(MNReport::RunReport(params, true));

    for (const char* name : {"direct.pdf", "previewed.pdf"})
        EXPECT_EQ(WordsLike(ReadPdf(book.Folder() + name), "Ada").size(), 1);
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(Dispatch, PrintSetupChangesTheSettingsOnlyOnOk)
{
    using namespace print_setup;
    // A second printer is needed so that the choice in the dialog differs from the first one in
    // the list.
    printer.printers.push_back({"Second", "test", "LPT2:"});
    int tests = 0;
    // Makes the same changes each time and differs only in the button that closes the dialog. The
    // unary plus turns the control ids into int, so that the list has a single type.
    const auto run = [&](int closingButton) {
        script.ExpectDialog(Dlg::PrintSetup, [&](QDialog& dialog) {
            ControlOf<QComboBox>(dialog, Printer).setCurrentText("Second");
            ControlOf<QComboBox>(dialog, Paper).setCurrentText("A4");
            ControlOf<QComboBox>(dialog, Source).setCurrentText("Manual Feed");
            TypeInto(dialog, Copies, "3");
            for (const int button : {+Landscape, +PrintToFile, +PaperTest, closingButton})
                Click(dialog, button);
        });
        MNPrintDialog dialog(Help::PrintSetup, nullptr, settings, ShowErrors::Yes);
        // The options have to be offered before Execute opens the dialog, as the paper test button
        // calls this function.
        dialog.OfferJobOptions([&](QWidget*) { ++tests; });
        return dialog.Execute();
    };

    // Cancel goes first, while the settings are still empty, so that anything it wrote would show.
    EXPECT_EQ(run(Ctl::Cancel), Ctl::Cancel);
    EXPECT_FALSE(settings.printer);
    EXPECT_EQ(run(Ctl::Ok), Ctl::Ok);
    EXPECT_EQ(settings.printer, printer.printers[1]);
    EXPECT_EQ(settings.mode, (DeviceMode{PaperId::A4, Orientation::Landscape, PaperBin::ManualFeed, 3}));
    EXPECT_TRUE(settings.printToFile);
    // The paper test runs as soon as it is clicked, so the cancelled dialog counts too.
    EXPECT_EQ(tests, 2);
}

TEST_F(Dispatch, PrintSetupRefusesAPlotterAndNeedsAPrinter)
{
    const auto run = [&] { return MNPrintDialog(Help::PrintSetup, nullptr, settings, ShowErrors::Yes).Execute(); };
    // The plotter is refused only after Ok, so a dialog and then a message are queued. Without
    // printers the message comes alone and no dialog opens. Both runs end as if cancelled.
    printer.capabilities->isPlotter = true;
    script.ExpectDialog(Dlg::PrintSetup, [](QDialog& dialog) { Click(dialog, Ctl::Ok); });
    script.ExpectMessage(Str::PlottersNotSupported);
    EXPECT_EQ(run(), Ctl::Cancel);

    printer.printers.clear();
    script.ExpectMessage(Str::NoDefaultPrinter);
    EXPECT_EQ(run(), Ctl::Cancel);
    EXPECT_FALSE(settings.printer);
}

} // namespace
