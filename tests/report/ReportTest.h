// A database, a workspace and a printer on which whole reports are run and read back.
#pragma once

#include "report/Report.h"
#include "report/ReportLibrary.h"
#include "res/ids/Printing.h"
#include "rvdb/AccessMgr.h"
#include "rvos/Clock.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/RecordingWorkspace.h"
#include "support/TestDatabase.h"
#include "support/TestPrinter.h"

class ReportTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(library);
        // These settings are one global object, so what an earlier test chose has to be cleared
        // here.
        settings = {};
        printer.capabilities->writesFiles = true; // so that sideways sheets are read as they are seen
    }

    /// As the options dialog does when a style is chosen. True when there is a saved style.
    bool Choose(ReportType type)
    {
        params.Init(type);
        params.collectPending = true;
        const bool saved = params.ReadStyleSettings(type, settings);
        if (UsesForm(type))
            params.form = ReadForm(*params.definition, params.pageSize);
        return saved;
    }

    PdfPages Print()
    {
        // Earlier jobs are dropped first, so an empty result means that this run printed nothing.
        // Of several jobs the last one is returned.
        printer.jobs.clear();
        EXPECT_FALSE(MNReport::RunReport(params, false));
        return printer.jobs.empty() ? PdfPages() : printer.jobs.back().pages;
    }

    // Runs the report anew at each call and joins its pages with " | ".
    std::string PrintedText()
    {
        QStringList texts;
        for (const PdfPage& page : Print())
            texts << page.Text();
        return texts.join(" | ").toStdString();
    }

    void Select(std::initializer_list<EntryId> ids)
    {
        for (const EntryId id : ids)
            workspace.Selection().ToggleEntryInSelection({.id = id});
    }

    static void FillIn(EntryRecord& record)
    {
        // Sets values with gaps before them: phones[1], emails[0] and the second line of the work
        // address hold nothing, so a report has to cope with blanks ahead of filled fields.
        AddressFields& address = record.address;
        address.title = "Analyst";
        address.company = "Engines";
        address.work = {{"1 Mill Lane", "", "Floor 2"}, "Portland", "ME", "04101", ""};
        address.home = {{"9 Elm Row"}, "Bath", "ME", "04530", ""};
        address.phones[0].number = "2075550100";
        address.phones[2].number = "2075550102";
        address.phones[3].number = "2075550103";
        address.emails[1].address = "ada@example.com";
    }

    // The order of these members matters: the workspace and the search take the book's database,
    // and params takes the search, so each is declared after what it uses and destroyed before it.
    ManualClock clock{{1995, 7, 19, 9 * 60 + 30}};
    TestDatabase book;
    RecordingWorkspace workspace{book.Database()};
    MNAccessMgr search{book.Database()};
    ReportParams params{search};
    PrintSettings& settings = GlobalPrintSettings();
    ReportLibraryUse library;
    TestPrinter printer;
    ModalScript script;
};
