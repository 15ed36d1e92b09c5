/*
 * Takes a report from collecting its entries to the finished print or preview job. StartViewPass
 * collects, finds the printer and opens the job; the entries are then formatted, for instance
 * through FormatAndFinish, where the library calls back into FormatPanelData; FinishJob prints and
 * closes. The job pointer is set only between StartViewPass and FinishJob, and StartViewPass also
 * reads the custom labels that FillAddress needs, so it has to come first.
 */
#include "report/Report.h"

#include "report/ReportLibrary.h"
#include "report/generators/AddressLines.h"
#include "report/printer/PaperHandlingSettings.h"
#include "res/ids/Printing.h"
#include "rvdb/AccessMgr.h"
#include "rvdb/Collector.h"
#include "rvdb/Database.h"
#include "rvdb/format/DateFormat.h"
#include "rvdb/labels/Labels.h"
#include "rvdb/whocat/WhoCatMgr.h"
#include "rvos/Clock.h"
#include "rvos/Errors.h"
#include "rvos/Text.h"
#include "ui/progress/CursorFeedback.h"
#include "workspace/Workspace.h"

#include <utility>

namespace {

constexpr int kMaxHeadingLine = 60;

ItemAddress ItemAddressOf(const PostalAddress& address)
{
    return {{address.lines.begin(), address.lines.end()}, address.city, address.state, address.zip, address.country};
}

} // namespace

IndexId AddressIndexOf(SortBy order)
{
    switch (order) {
    case SortBy::Organization:
        return IndexId::Company;
    case SortBy::ZipCode:
        return IndexId::Zip;
    case SortBy::DateDue:
        return IndexId::FollowUp;
    // Orders without an address index of their own fall back to the name.
    default:
        return IndexId::Name;
    }
}

QString CallParty(const CallFields& call)
{
    QStringList parts{call.party, RvdbFormatPhoneNumber(call.phone)};
    // An empty part is dropped before joining, so a call with only a name gives "Smith" and not
    // "Smith, ".
    parts.removeAll(QString());
    return parts.join(", ");
}

MNReport::MNReport(const ReportRun& run)
    : mParams(run.params),
      mSettings(run.settings),
      mDatabase(run.params.accessMgr.Database()),
      mTitle(run.title),
      mNow(RvosGetNow())
{
    // The page data points at the caller's parameters and its callback captures this object, so
    // both must outlive the job that is opened with it.
    mPageData.type = mParams.Type();
    mPageData.options = &mParams;
    mPageData.preview = run.preview;
    mPageData.expandKeywords = [this](const QString& text, int page) { return expandKeywords(text, page); };
}

// A selection is printed as it is, whatever searches were set up before it was chosen.
bool MNReport::CollectEntries()
{
    if (mParams.whichEntries != WhichEntries::Selected && (mParams.collectPending || mParams.customSearchPending)) {
        RVCursorFeedback feedback;
        if (!Check(mParams.accessMgr.Collect(feedback)))
            return false;
        // Cleared only after success: a failed collection is tried again on the next run, while a
        // good one is reused by later runs on the same parameters.
        mParams.collectPending = mParams.customSearchPending = false;
    }
    mSeveralEntries = mParams.accessMgr.GetCount() > 1;
    return true;
}

bool MNReport::StartViewPass(bool turnsPages)
{
    // The printer is looked up only once the entries are there; an empty result stands for the
    // failure of either step.
    const auto printer = CollectEntries() ? GetPrinterNames(mSettings, ShowErrors::Yes) : std::nullopt;
    if (!printer)
        return false;

    PrintJobBlock block = MakePrintJobBlock(*printer, mSettings);
    block.mode.bin = mParams.paperSource.value_or(block.mode.bin); // for this job alone, lest a style save it
    block.printToFile = mSettings.printToFile;
    block.doubleSided = mParams.doubleSided;
    block.paperHandling = ReadPaperHandling(*printer);
    block.title = mTitle;
    // Only a generator that asked for turned pages gets landscape page data; the printer's mode in
    // the block keeps its orientation either way.
    mPageData.landscape = turnsPages && block.mode.orientation == Orientation::Landscape;
    // FillAddress picks labels from this list by field number, so empty names must keep their
    // place in it.
    for (int field = 0; field < kCustomFields; ++field)
        mCustomLabels << mDatabase.CustomFields().GetName(EntryType::Address, field);

    mJob = ReportExports().STARTVIEWPASS(block, mPageData);
    return mJob != nullptr;
}

JobResult MNReport::FinishJob(JobResult formatted)
{
    // Formatting that did not end in Done skips the printing and is returned as it is; otherwise
    // the result of the print job counts.
    JobResult result = formatted;
    if (formatted == JobResult::Done) {
        ReportExports().REARRANGEPAGES(mJob);
        result = ReportExports().DOPRINTJOB(Workspace::Current().Frame().MainWindow(), mJob);
    }
    // Runs on both paths, so an opened job is closed even after a cancel. The member is cleared in
    // the same step and cannot be used again.
    ReportExports().STOPVIEWPASS(std::exchange(mJob, nullptr));
    return result;
}

JobResult MNReport::FormatAndFinish(FormatProcedure format)
{
    return FinishJob(format({this, ReportEntryCallback, mJob}));
}

bool MNReport::ReportEntryCallback(FormatArgs* first, FormatArgs* second, FormatArgs* third)
{
    // The library calls a plain function, so the object travels in the arguments. The first may be
    // null, but then the second must be set; the third is not asked.
    return static_cast<MNReport*>((first ? first : second)->report)->FormatPanelData(first, second, third);
}

bool MNReport::ForEachAddress(ReadParts parts, const EntryVisitor& action)
{
    MNEntryCollector collector(AddressIndexOf(mParams.sortBy), mParams.accessMgr);
    // One entry object is refilled on each step, so a visitor must copy whatever it wants to keep.
    MNEntry entry(mDatabase);
    for (bool more = collector.First(entry, {}, parts); more; more = collector.Next(entry)) {
        // Entries outside the range are passed over before counting, so the progress shows only
        // those that are formatted.
        if (mParams.whichEntries == WhichEntries::DateRange && !mParams.IsInDateRange(entry.Record().date))
            continue;
        if (!CountEntry())
            return false;
        action(entry);
    }
    // The loop ends in the same way at the last entry and on a read error; only the collector's
    // status tells them apart.
    return Check(collector.GetStatus());
}

bool MNReport::CountEntry()
{
    ReportExports().PRSETSTATUSMESSAGE(Str::FormattingEntry, ++mEntryCount);
    return ReportExports().PRFORMATABORTPROC();
}

void MNReport::FormatAddressItem(FormatArgs* first, FormatArgs* third, const MNEntry& entry) const
{
    const EntryRecord& record = entry.Record();
    ReportItem item;
    // At these two levels the note is cut to its first line; at the others it goes out whole.
    const bool oneLine = mParams.degradation == Degradation::None || mParams.degradation == Degradation::Critical;
    item.note = oneLine ? record.notes.FirstLine() : record.notes.text;
    if (mSeveralEntries)
        item.categories = mDatabase.WhoCat().FormatEntryItems(record.categories, record.owner);
    // A task with an end date is listed under that date, and everything else under the entry's own
    // date.
    const bool isFinishedTask = record.type == EntryType::Task && record.other.until.HasDate();
    item.date = (isFinishedTask ? record.other.until : record.date).ToQDate();

    if (record.IsAddress())
        FillAddress(item, record);
    else if (record.IsPhoneCall())
        item.callText = CallParty(record.call);

    // The third panel is tried only for an address, and only when there is no first panel or
    // FORMATITEM answered false for it. Other entries get the first panel or nothing.
    if (!(first && ReportExports().FORMATITEM(first, item)) && record.IsAddress() && third)
        ReportExports().FORMATITEM(third, item);
}

void MNReport::FillAddress(ReportItem& item, const EntryRecord& record) const
{
    const AddressFields& address = record.address;
    item.isAddress = true;
    item.lastName = address.last;
    item.firstName = address.first;
    item.initial = address.initial.trimmed();
    item.salutation = address.salutation.trimmed();
    item.nickname = address.nickname;
    item.title = address.title;
    item.sortOrganization = address.company;
    // A phone book of home addresses leaves out the organization beside a person's name, but keeps
    // it for an entry without one, which would otherwise have no heading. Sorting still has the
    // company through sortOrganization.
    const bool nameAlone = mParams.Type() == ReportType::PhoneBook && mParams.whichAddress == WhichAddress::Home;
    if (!nameAlone || !HasPersonName(address))
        item.organization = address.company;

    for (const EmailRow& email : address.emails)
        item.emails << email.address.trimmed();
    item.work = ItemAddressOf(address.work);
    item.home = ItemAddressOf(address.home);
    item.phones = PhonesOf(address, mParams.phoneCount);
    for (int field = 0; field < kCustomFields; ++field) {
        if (!record.custom[field].isEmpty())
            item.customFields.push_back({mCustomLabels[field], record.custom[field]});
    }
}

std::vector<ItemField> MNReport::PhonesOf(const AddressFields& address, int limit) const
{
    std::vector<ItemField> phones;
    // Empty rows do not count towards the limit: with a limit of 2 and rows 0, 2 and 3 filled,
    // rows 0 and 2 are taken. The description gets the row's index, not the place in the result,
    // so that default labels match their rows.
    for (int index = 0; index < kPhoneRows && (limit == 0 || std::ssize(phones) < limit); ++index) {
        const PhoneRow& row = address.phones[index];
        if (row.IsEmpty())
            continue;
        const QString extension = row.extension.isEmpty() ? QString() : " x" + row.extension;
        phones.push_back({RvdbFormatPhoneDescription(row, index, mDatabase.System().DefaultPhoneLabels()),
                          RvdbFormatPhoneNumber(row) + extension});
    }
    return phones;
}

QString MNReport::expandKeywords(const QString& source, int page) const
{
    const MNSysUserInfo& preferences = mDatabase.User().preferences;
    const std::pair<QString, QString> keywords[] = {
        {"[Date]", RvdbFormatDate(mNow, DateStyle::WithWeekday, preferences)},
        {"[Time]", RvdbFormatTime(mNow.Minutes(), TimeStyle::Display, preferences)},
        {"#", QString::number(page)}};

    // No value holds a keyword, so the order of replacing does not matter.
    QString text = source;
    for (const auto& [keyword, value] : keywords) {
        // Only the first occurrence is replaced: on page 3, "#-#" becomes "3-#".
        if (const qsizetype at = text.indexOf(keyword); at >= 0)
            text.replace(at, keyword.size(), value);
    }
    // Cut after the replacing, so the limit holds for the text as printed and not for its
    // keywords.
    return RvosCopyField(text, kMaxHeadingLine);
}
