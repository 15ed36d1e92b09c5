// The base of the report generators, and the dispatch that runs one. A generator walks the entries and hands them to
// the report library, which must be loaded (ReportLibraryUse).
#pragma once

#include "report/params/ReportParams.h"
#include "report/printer/PrintSettings.h"
#include "rvdb/Entry.h"
#include "rvdb/Key.h"

#include <functional>

class MNDatabase;

/// What a generator is made with.
struct ReportRun
{
    ReportParams& params;
    PrintSettings& settings;
    bool preview = false;
    TitleBlock title;
};

class MNReport
{
public:
    /// Prints or previews on the global print settings. True asks for the options dialog again; otherwise the
    /// settings give up their printer.
    static bool RunReport(ReportParams& params, bool preview);

    /// The printer of `settings`. When they name none they take that of the global settings, else the default printer
    /// and its mode.
    static std::optional<PrinterBlock> GetPrinterNames(PrintSettings& settings, ShowErrors showErrors);

    virtual ~MNReport() = default;
    Q_DISABLE_COPY_MOVE(MNReport)

    virtual JobResult GenerateReport() = 0;

protected:
    using FormatProcedure = JobResult (*)(const FormatBlock&);
    using EntryVisitor = std::function<void(const MNEntry&)>;

    explicit MNReport(const ReportRun& run);

    /// Collects the entries and opens the library's job; false when either fails, and the user knows.
    bool StartViewPass(bool turnsPages = false);
    /// Previews or prints when `formatted` is Done, and ends the job in any case.
    JobResult FinishJob(JobResult formatted);

    /// Has the library call FormatPanelData, then finishes the job.
    JobResult FormatAndFinish(FormatProcedure format);
    /// Formats every entry; false when it stopped early.
    virtual bool FormatPanelData(FormatArgs* first, FormatArgs* second, FormatArgs* third) = 0;

    /// The run's addresses in its sort order; false when the user or a failure ended the walk.
    bool ForEachAddress(ReadParts parts, const EntryVisitor& action);
    /// Shows the progress; false once the user has cancelled.
    bool CountEntry();

    /// Hands one entry of a book to the library.
    void FormatAddressItem(FormatArgs* first, FormatArgs* third, const MNEntry& entry) const;
    /// The numbers that are set, at most `limit` of them unless that is 0.
    std::vector<ItemField> PhonesOf(const AddressFields& address, int limit = 0) const;

    /// Replaces the first "[Date]", "[Time]" and "#", and cuts the result to the length of a heading.
    QString expandKeywords(const QString& source, int page) const;

    ReportParams& mParams;
    PrintSettings& mSettings;
    MNDatabase& mDatabase;
    ReportPageData mPageData;
    ReportJob* mJob = nullptr;

private:
    static bool ReportEntryCallback(FormatArgs* first, FormatArgs* second, FormatArgs* third);
    bool CollectEntries();
    void FillAddress(ReportItem& item, const EntryRecord& record) const;

    TitleBlock mTitle;
    un_date_time mNow; ///< every page of a run bears the same time
    QStringList mCustomLabels;
    bool mSeveralEntries = false;
    int mEntryCount = 0;
};

IndexId AddressIndexOf(SortBy order);

/// "name, number", or as much of that as the call has.
QString CallParty(const CallFields& call);
