/*
 * Holds one constant table that ties each kind of report to its settings section, name, entry
 * type, help and options page. DefinitionOf looks a row up by type, and OfferedStyles uses it to
 * collect pointers to the rows that a style list shows. Callers get references and pointers into
 * static data, so nothing has to be freed and the addresses stay valid.
 */
#include "report/params/ReportDefinitions.h"

#include "res/ids/ReportStyles.h"

#include <algorithm>

namespace {

using enum ReportType;

constexpr EntryType kEveryType = EntryType::Multiple;
// Shared by the rows from ScheduleList to GlobalList, the same range that IsListReport tests.
constexpr DlgId kListPage = Dlg::CustomReportPage;

// Its type is None and its section name is empty. It is static, so DefinitionOf can return a
// reference to it.
constexpr ReportDefinition kNoDefinition;

// The second item is a key in the settings files, not text for display: changing "LABELS" would
// cut users off from their saved forms and from the style under "RPT:LABELS". The third also gives
// the number of the style's picture, so the string and the bitmap must share an id.
constexpr ReportDefinition kDefinitions[] = {
    {Daily, "Daily", Str::StyleDaily, kEveryType, Help::PrintDaily, Dlg::DailyReportPage},
    {Weekly, "Weekly", Str::StyleWeekly, kEveryType, Help::PrintWeekly, Dlg::WeeklyReportPage},
    {Monthly, "Monthly", Str::StyleMonthly, kEveryType, Help::PrintMonthly, Dlg::MonthlyReportPage},
    {AddressBook, "Address Book", Str::StyleAddressBook, kEveryType, Help::PrintAddressBook, Dlg::AddressBookPage},
    {PhoneBook, "Phone Book", Str::StylePhoneBook, kEveryType, Help::PrintPhoneBook, Dlg::PhoneBookPage},
    {Labels, "LABELS", Str::StyleLabels, kEveryType, Help::PrintLabels, Dlg::LabelsPage},
    {Envelopes, "Envelopes", Str::StyleEnvelopes, kEveryType, Help::PrintEnvelopes, Dlg::EnvelopesPage},
    {RotaryCards, "Rotary Cards", Str::StyleRotaryCards, kEveryType, Help::PrintRotaryCards, Dlg::RotaryCardsPage},
    {ScheduleList, "Schedule List", Str::StyleScheduleList, EntryType::Schedule, Help::PrintScheduleList, kListPage},
    {TaskList, "Task List", Str::StyleTaskList, EntryType::Task, Help::PrintTaskList, kListPage},
    {NotesList, "Notes List", Str::StyleNotesList, EntryType::Note, Help::PrintNotesList, kListPage},
    {AddressList, "Address List", Str::StyleAddressList, EntryType::Address, Help::PrintAddressList, kListPage},
    {MessagesList, "Messages List", Str::StyleMessagesList, EntryType::Message, Help::PrintMessagesList, kListPage},
    {Expenses, "Expenses", Str::StyleExpenses, EntryType::Expense, Help::PrintExpenses, kListPage},
    {PhoneLog, "Phone Log", Str::StylePhoneLog, EntryType::PhoneCall, Help::PrintPhoneLog, kListPage},
    {Timeline, "Timeline", Str::StyleTimeline, kEveryType, Help::PrintTimeline, kListPage},
    {GlobalList, "Global List", Str::StyleGlobalList, kEveryType, Help::PrintGlobalList, kListPage},
    {MailMerge, "Mailmerge", Str::StyleMailMerge, kEveryType, Help::PrintMailMerge, Dlg::MailMergePage},
    {WordProcessor, "XWP MailMerge", Str::StyleWordProcessor, kEveryType, Help::PrintWordProcessor,
     Dlg::WordProcessorPage},
};

} // namespace

std::span<const ReportDefinition> ReportDefinitions()
{
    return kDefinitions;
}

const ReportDefinition& DefinitionOf(ReportType type)
{
    // The search goes by type, so the order of the rows does not matter here.
    const auto* found = std::ranges::find(kDefinitions, type, &ReportDefinition::type);
    // Both outcomes are existing objects of the same const type, so no temporary is made and the
    // caller may keep the address, as OfferedStyles does. A type without a row gives the None row
    // rather than an error.
    return found == std::end(kDefinitions) ? kNoDefinition : *found;
}

std::vector<const ReportDefinition*> OfferedStyles(bool mailMerge)
{
    // Mail merge has a single style, so the list has one row.
    if (mailMerge)
        return {&DefinitionOf(WordProcessor)};
    std::vector<const ReportDefinition*> styles;
    // The order here is the order of the style list, whatever the order of the table. A type added
    // here needs a row in the table, or the list would get the None row.
    for (const ReportType type : {AddressBook, PhoneBook, Labels, Envelopes, RotaryCards, AddressList, PhoneLog})
        styles.push_back(&DefinitionOf(type));
    return styles;
}
