/*
 * Sets up the parameters of a print run before anything is printed. Init starts the run and points
 * `definition` at the report type, which Type() and therefore ApplyFixedOptions and PrePrint
 * depend on. ApplyDefaults fills in a style when none could be read. PrePrint comes last, since it
 * reads the label form for the page size settled by then.
 */
#include "report/params/ReportParams.h"

#include "res/Strings.h"
#include "res/ids/ReportStyles.h"
#include "rvdb/AccessMgr.h"
#include "rvos/Clock.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <QRegularExpression>

namespace {

// QMargins takes left, top, right, bottom, so pages get 250 at the sides and 500 above and below.
constexpr QMargins kPageMargins{250, 500, 250, 500};
constexpr QMargins kLabelMargins{250, 250, 0, 0};
constexpr int kCalendarPoints = 6;

FieldOrder DefaultColumns(ReportType type)
{
    using enum FieldKind;
    switch (type) {
    case ReportType::ScheduleList:
        return {Assignee, Date, BeginTime, EndTime, Category};
    case ReportType::TaskList:
        return {Assignee, Priority, Date, Category};
    case ReportType::NotesList:
    case ReportType::Timeline:
    case ReportType::GlobalList:
        return {Assignee, Date, Category};
    case ReportType::AddressList:
        return {NameCompany, WorkAddress, Date, Phone, Category, Text};
    case ReportType::MessagesList:
        return {FromTo, Date, Category};
    case ReportType::PhoneLog:
        return {Date, StartTime, ElapsedTime, Status, Category};
    case ReportType::Expenses:
        return {Date, Amount, Assignee, Category};
    default:
        return {};
    }
}

} // namespace

bool ReportParams::IsInDateRange(un_date_time date) const
{
    // Both ends belong to the range, so equal dates select that one day, as after PrePrint, which
    // sets both to now.
    return date.HasDate() && RvosCompareDates(date, dateFrom) >= 0 && RvosCompareDates(date, dateTo) <= 0;
}

void ReportParams::Init(ReportType type)
{
    previewRequested = false;
    customSearchPending = false;
    // The flag stays set here, because ReadStyleSettings has to see it too: it then clears it and
    // keeps the style as it is.
    if (keepOnce)
        return;
    whichEntries = CurrentSelection().Count() > 0 ? WhichEntries::Selected : WhichEntries::NoSelection;
    pageSize = 0;
    font = {};
    definition = &DefinitionOf(type);
}

void ReportParams::ApplyDefaults(ReportType type)
{
    font = {};
    if (type == ReportType::Weekly || type == ReportType::Monthly)
        font.points = kCalendarPoints;
    pageSize = 0;
    margins = UsesForm(type) ? kLabelMargins : kPageMargins;
    doubleSided = false;
    pages = 1;

    title.clear();
    header = type == ReportType::MailMerge ? QString() : LoadString(Str::DefaultReportHeader);
    footer = type == ReportType::MailMerge ? QString() : LoadString(Str::DefaultReportFooter);
    titleJust = Justification::Left;
    headerJust = Justification::Right;
    footerJust = Justification::Centered;

    columns = DefaultColumns(type);
    sortBy = type == ReportType::Timeline ? SortBy::DateDue : SortBy::Name;
    // Other types leave `include` alone; ApplyFixedOptions sets it for several of them. A task
    // list starts with its first option, Unfinished, which is 2.
    if (OptionsChooseInclude(type))
        include = ReportOptionTable(type).options.front().value;
    // The notes list is tested first, so it gets TextOnly whether or not IsListReport holds for
    // it.
    amountOfText = type == ReportType::NotesList                         ? AmountOfText::TextOnly
                   : IsListReport(type) || type == ReportType::MailMerge ? AmountOfText::Critical
                                                                         : AmountOfText::Unset;
    degradation = Degradation::Critical;
    whichAddress = WhichAddress::Work;
    phoneCount = 0;

    firstAcross = firstDown = copies = 1;
    omitReturnAddress = true;
    useEnvFeeder = false;
    // Asking the desktop takes a moment, and only a merge has a use for the answer.
    wordProcessor = IsMailMerge(type) ? FindInstalledWordProcessor() : WordProcessorTable().front().settings;
}

void ReportParams::ApplyFixedOptions()
{
    switch (Type()) {
    case ReportType::ScheduleList:
        include = Include::Schedule;
        break;
    case ReportType::NotesList:
        include = Include::Notes;
        break;
    case ReportType::AddressList:
        include = Include::Addresses;
        break;
    case ReportType::Timeline:
        include = Include::Everything;
        // Neither this type nor GlobalList has buttons for the order, so it is set here, and
        // ReadOptions ignores a saved one in the same way.
        sortBy = SortBy::DateDue;
        break;
    case ReportType::GlobalList:
        include = Include::Everything;
        sortBy = SortBy::Name;
        break;
    case ReportType::MailMerge:
        amountOfText = AmountOfText::TextOnly;
        include = Include::Addresses;
        break;
    default:
        break;
    }
}

void ReportParams::PrePrint()
{
    accessMgr.SetEntries(CurrentSelection().GetSelectedSet());
    accessMgr.Criteria().entryTypeMask = SearchCriteria::kAnyType;
    dateFrom = dateTo = RvosGetNow();
    // Cleared first, so that the feeder chosen for an earlier run does not carry over to a report
    // that is no envelope.
    paperSource.reset();
    if (Type() == ReportType::Envelopes && useEnvFeeder)
        paperSource = PaperBin::EnvelopeFeeder;
    if (Type() == ReportType::Labels)
        form = ReadForm(*definition, pageSize);
}

QStringList ReturnAddressLines(const QString& text)
{
    // CR LF has to be the first alternative. Otherwise "A\r\nB" would split into "A", an empty
    // line and "B", and an empty line ends the address when it is saved.
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    // Splitting an empty text would give one empty line, hence the separate case.
    return text.isEmpty() ? QStringList() : text.split(lineBreak).mid(0, ReportParams::kMaxReturnLines);
}
