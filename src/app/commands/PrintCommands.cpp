/*
 * Starts the reports and runs their options dialogs. Each report command picks a report type and
 * then goes one of two ways: FormatReport always shows the options first, while QuickPrintReport
 * tries the saved style and falls back to the options. Both hold the report library for the whole
 * run and leave the work to a PrintRun, which keeps the search and the parameters together from
 * one attempt to the next.
 */
#include "app/frame/Frame.h"
#include "platform/Sound.h"
#include "report/Report.h"
#include "report/ReportLibrary.h"
#include "report/dialogs/ReportDialog.h"
#include "report/paper/PaperWizard.h"
#include "res/ids/Commands.h"
#include "res/ids/PrintOptions.h"
#include "res/ids/Shell.h"
#include "rvos/Errors.h"
#include "search/AccessMgr.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

namespace {

/// What one print command works on. It starts with no printer chosen, and with the search of the view, if there is one.
class PrintRun
{
public:
    PrintRun(ReportType type, ListView* view) : mType(type)
    {
        // The settings are shared by all print commands, so what an earlier run left in them is
        // cleared first.
        GlobalPrintSettings() = {};
        if (view)
            view->AccessMgr().CopyCriteriaTo(mSearch);
        mParams.collectPending = true;
    }

    /// Prints in the saved style. False when the options are to be shown after all.
    bool PrintSavedStyle()
    {
        mParams.Init(mType);
        if (!mParams.ReadStyleSettings(mType, GlobalPrintSettings())) {
            RVErrorRecord::ShowMessage(Str::QuickPrintNeedsSettings, Box::Information);
            return false;
        }
        mParams.PrePrint();
        mParams.keepOnce = true;
        // RunReport returns true when the options should be shown again, hence the negation.
        return !MNReport::RunReport(mParams, false);
    }

    /// Shows the options, and again after a preview that is closed or options that cannot be printed with.
    void AskAndPrint(QWidget* parent)
    {
        // Cancel ends the loop without printing, and a finished report returns from it. Otherwise
        // the dialog comes back with the same parameters and search objects.
        while (MNReportDlg(mType, mParams, mSearch, GlobalPrintSettings(), parent).Execute() != Ctl::Cancel) {
            if (!MNReport::RunReport(mParams, mParams.previewRequested))
                return;
            mParams.keepOnce = true;
        }
    }

private:
    ReportType mType;
    // Must stay declared before mParams, which is constructed from it; members are initialized in
    // the order of declaration.
    RVAccessMgr mSearch{CurrentDatabase()};
    ReportParams mParams{mSearch};
};

} // namespace

void RVFrame::BindPrintCommands()
{
    Bind(Cmd::PaperHandling, &RVFrame::CmPaperHandling);
    Bind(Cmd::Print, &RVFrame::CmFormatReport);
    Bind(Cmd::PrintLabels, &RVFrame::CmPrintLabels);
    Bind(Cmd::PrintEnvelopes, &RVFrame::CmPrintEnvelopes);
    Bind(Cmd::MailMerge, &RVFrame::CmMailMerge);
}

void RVFrame::CmPaperHandling()
{
    RunPaperHandlingTest(this);
}

void RVFrame::CmFormatReport()
{
    const ListView* view = mViews.CurrentView();
    // Without a view, or with a view of another type, the address book is printed.
    FormatReport(view && view->GetType() == ViewType::PhoneLog ? ReportType::PhoneLog : ReportType::AddressBook);
}

void RVFrame::CmPrintLabels()
{
    QuickPrintReport(ReportType::Labels);
}

void RVFrame::CmPrintEnvelopes()
{
    QuickPrintReport(ReportType::Envelopes);
}

void RVFrame::CmMailMerge()
{
    const ListView* view = mViews.CurrentView();
    // Tested first, so a single selected note brings the message even in the address list, where
    // the merge would otherwise start.
    if (CurrentSelection().CountOf(EntryType::Note) == 1)
        RVErrorRecord::ShowMessage(Str::NoteSelectedForMerge, Box::Information);
    else if ((view && view->GetType() == ViewType::AddressList) || CurrentSelection().CountOf(EntryType::Address) > 0)
        FormatReport(ReportType::MailMerge);
    else
        Beep();
}

void RVFrame::FormatReport(ReportType type)
{
    // The library object lives until the statement ends, so it outlasts the report. If it tests
    // false, nothing is printed and no message is given here.
    if (const ReportLibraryUse library; library)
        PrintRun(type, mViews.CurrentView()).AskAndPrint(this);
}

void RVFrame::QuickPrintReport(ReportType type)
{
    const ReportLibraryUse library;
    if (!library)
        return;
    // The same run serves both attempts, so the options dialog gets the search and parameters that
    // the quick attempt worked with.
    PrintRun run(type, mViews.CurrentView());
    if (!run.PrintSavedStyle())
        run.AskAndPrint(this);
}
