// Drives the report library through its exports, with items made by hand.
#pragma once

#include "report/ReportLibrary.h"
#include "res/ids/Printing.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/TestPrinter.h"

#include <algorithm>

// Base of the report tests. It owns everything a job refers to and leaves a test to change the
// members before calling Run or Print.
class LibraryTest : public testing::Test
{
protected:
    LibraryTest()
    {
        options.margins = {250, 500, 250, 500};
        options.footer = "Page #";
        options.footerJust = Justification::Centered;
        // A pointer, not a copy: later changes to `options` reach the next run without further
        // steps.
        data.options = &options;
        data.type = ReportType::AddressBook;
        data.expandKeywords = [](QString text, int page) { return text.replace('#', QString::number(page)); };
        block.backend = &printer;
        block.printer = printer.printers.front();
    }
    // Checked here because a fatal assertion cannot be used in a constructor.
    void SetUp() override { ASSERT_TRUE(library); }
    // The page setup lives in the library's shared data and outlasts the fixture, so a changed one
    // would leak into the next test.
    void TearDown() override { Form() = *ReportExports().RVSHAREDDATA->defaultSetup; }

    static PageSetup& Form() { return *ReportExports().RVSHAREDDATA->currentSetup; }

    /// Entries whose last names are N0000, N0001 and so on.
    void AddPeople(int count)
    {
        for (int i = 0; i < count; ++i) {
            ReportItem& item = items.emplace_back();
            item.isAddress = true;
            // Padding to four digits makes the order of the text the order of the numbers.
            item.lastName = QString("N%1").arg(i, 4, 10, QChar('0'));
            item.work = {{"12 Harbour Street"}, "Portland", "ME", "04101", {}};
            item.phones = {{"Office", "(207) 555-0100"}};
            item.addressLines = QStringList{item.lastName, "12 Harbour Street", "Portland, ME 04101"};
        }
    }

    // Takes one job through the library's calls in their required order: start, mark empty panels,
    // format, rearrange, print, stop. Pages are rearranged and printed only after formatting ended
    // with Done, but the job is stopped in either case.
    JobResult Run(const std::vector<int>& emptyPanels = {})
    {
        const ReportLibrary& exports = ReportExports();
        block.doubleSided = options.doubleSided;
        ReportJob* job = exports.STARTVIEWPASS(block, data);
        for (const int panel : emptyPanels)
            exports.SETPAGEDATA(job, panel);

        // Captures nothing; it finds the fixture through `args->report`, which is the `this`
        // passed below. The first abort or refused item ends the loop.
        const auto callback = [](FormatArgs* args, FormatArgs*, FormatArgs*) {
            return std::ranges::all_of(static_cast<LibraryTest*>(args->report)->items, [&](const ReportItem& item) {
                return ReportExports().PRFORMATABORTPROC() && ReportExports().FORMATITEM(args, item);
            });
        };
        const bool isBook = data.type == ReportType::AddressBook || data.type == ReportType::PhoneBook;
        JobResult result = (isBook ? exports.FORMATADDRESSBOOK : exports.FORMATLABELROTARY)({this, callback, job});
        if (result == JobResult::Done) {
            exports.REARRANGEPAGES(job);
            result = exports.DOPRINTJOB(nullptr, job);
        }
        exports.STOPVIEWPASS(job);
        return result;
    }

    // Forgets earlier jobs first, so the pages returned are those of this run.
    PdfPages Print(const std::vector<int>& emptyPanels = {})
    {
        printer.jobs.clear();
        EXPECT_EQ(Run(emptyPanels), JobResult::Done);
        return printer.jobs.empty() ? PdfPages() : printer.jobs.back().pages;
    }

    QStringList AllNames() const
    {
        QStringList names;
        for (const ReportItem& item : items)
            names << item.lastName;
        return names;
    }

    // Declared first and so destroyed last, after the members that use the library's types.
    ReportLibraryUse library;
    TestPrinter printer;
    LayoutOptions options;
    ReportPageData data;
    PrintJobBlock block;
    std::vector<ReportItem> items;
    ModalScript script;
};
