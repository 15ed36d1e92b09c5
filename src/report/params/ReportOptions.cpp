/*
 * Maps each kind of report to the row of radio buttons its dialog offers, and each kind of entry
 * to the columns a list of it may have. ReportOptionTable is the single source for the buttons:
 * the functions that check one, read the checked one or translate between values and names walk
 * the row it builds, so a changed row reaches them together. An option's value is a SortBy or an
 * Include, depending on the report type, and OptionsChooseInclude tells which. Nothing is kept
 * between calls.
 */
#include "report/params/ReportOptions.h"

#include "platform/templates/TemplateBuilder.h"
#include "res/ids/Common.h"
#include "res/ids/ReportStyles.h"

#include <QAbstractButton>

namespace {

using namespace report_option;

// Without `named` the names stay empty, which leaves the buttons with the captions of their
// template.
std::vector<ReportOption> SortOptions(bool named)
{
    const auto option = [named](SortBy order, int button) {
        return ReportOption{int(order), button, named ? ChoiceNameOfValue(SortByChoices, order) : QString()};
    };
    return {option(SortBy::Name, First), option(SortBy::Organization, Second), option(SortBy::ZipCode, Third),
            option(SortBy::DateDue, Fourth)};
}

ReportOptionRow DirectionRow(const QString& incoming, const QString& both, const QString& outgoing)
{
    return {
        Str::ReportTypeGroup,
        {{Include::Incoming, First, incoming}, {Include::Both, Second, both}, {Include::Outgoing, Third, outgoing}}};
}

// Null when the control is missing or is no button; both callers rely on that to skip it.
QAbstractButton* ButtonOf(const QWidget& dialog, const ReportOption& option)
{
    return qobject_cast<QAbstractButton*>(FindControl(dialog, option.button));
}

} // namespace

ReportOptionRow ReportOptionTable(ReportType type)
{
    using enum ReportType;
    switch (type) {
    case AddressBook:
    case AddressList:
    case MailMerge:
    case WordProcessor:
        return {Str::ReportSortByGroup, SortOptions(true)};
    case PhoneBook:
    case Labels:
    case Envelopes:
    case RotaryCards:
        // No caption at all is a different answer from Str::None, which stands for an empty group.
        return {std::nullopt, SortOptions(false)};
    case TaskList:
        return {Str::ReportTypeGroup,
                {{Include::Unfinished, First, "Unfinished"}, {Include::Finished, Second, "Finished"}}};
    case NotesList:
        // The labels are the notes list's own, but the values are ordinary sort orders: "Position"
        // is SortBy::Name, and a style saves it as "Name" from SortByChoices.
        return {Str::ReportSortByGroup,
                {{int(SortBy::Name), First, "Position"}, {int(SortBy::DateDue), Second, "Date Due"}}};
    case MessagesList:
        return DirectionRow("Incoming", "History", "Outgoing");
    case PhoneLog:
        return DirectionRow("Incoming", "All", "Outgoing");
    case Expenses:
        return DirectionRow("Unsubmitted", "Both", "Submitted");
    case ScheduleList:
    case Timeline:
    case GlobalList:
        return {Str::None, {}};
    default:
        return {};
    }
}

bool OptionsChooseInclude(ReportType type)
{
    // The caption decides, and a row without one compares unequal. Callers take the first option
    // when this is true, so a row with this caption needs at least one.
    return ReportOptionTable(type).caption == Str::ReportTypeGroup;
}

void CheckReportOption(QWidget& dialog, ReportType type, int value)
{
    for (const ReportOption& option : ReportOptionTable(type).options) {
        if (QAbstractButton* button = ButtonOf(dialog, option))
            button->setChecked(option.value == value);
    }
}

int GetCheckedReportOption(const QWidget& dialog, ReportType type)
{
    for (const ReportOption& option : ReportOptionTable(type).options) {
        if (const QAbstractButton* button = ButtonOf(dialog, option); button && button->isChecked())
            return option.value;
    }
    return 0;
}

std::optional<QString> GetReportOptionName(ReportType type, int value)
{
    for (const ReportOption& option : ReportOptionTable(type).options) {
        // An option with an empty name still counts as found; only a value outside the row gives
        // nullopt.
        if (option.value == value)
            return option.name;
    }
    return std::nullopt;
}

int FindReportOptionByName(ReportType type, const QString& name)
{
    for (const ReportOption& option : ReportOptionTable(type).options) {
        // Names belong to their type: "all" gives Include::Both, 64, for the phone log, but 0 for
        // the messages list, where 64 is called "History".
        if (option.name.compare(name, Qt::CaseInsensitive) == 0)
            return option.value;
    }
    return 0;
}

FieldOrder GetApplicableColumns(EntryType type)
{
    using enum FieldKind;
    switch (type) {
    case EntryType::Schedule:
        return {Date, AlarmTime, AdvanceNotice, BeginTime, EndTime, Assignee, Category, CustomField};
    case EntryType::Task:
        return {Date,      AlarmTime, AdvanceNotice, DateFinished, Priority,   ElapsedTime,
                StartDate, StartTime, Assignee,      Category,     CustomField};
    case EntryType::Address:
        return {Date,        AlarmTime, EMailAddress, NameCompany, WorkAddress,
                HomeAddress, Phone,     Category,     Text,        CustomField};
    case EntryType::Note:
    case EntryType::Multiple:
        return {Date, AlarmTime, AdvanceNotice, Assignee, Category, CustomField};
    case EntryType::Message:
        return {Date, FromTo, Category, CustomField};
    case EntryType::PhoneCall:
        return {Date, ElapsedTime, StartTime, Status, CallOrExpenseType, Category, CustomField};
    case EntryType::Expense:
        return {Date, Amount, Submitted, CallOrExpenseType, Assignee, Category, CustomField};
    case EntryType::Event:
        break;
    }
    // Events, and types the switch does not know, can show the custom field only.
    return {CustomField};
}
