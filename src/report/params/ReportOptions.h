// The tables behind a report's options: its radio buttons, the names under which choices are saved, and the columns
// that a list may have.
#pragma once

#include "res/Ids.h"
#include "rvdb/EntryTypes.h"
#include "rvdb/FieldKind.h"
#include "rvreport/ReportRecords.h"

#include <optional>
#include <span>
#include <vector>

class QWidget;

/// The values of ReportParams::include.
namespace Include {
inline constexpr int Schedule = 1;
inline constexpr int Unfinished = 2;
inline constexpr int Finished = 4;
inline constexpr int Notes = 8;
inline constexpr int Addresses = 16;
inline constexpr int Incoming = 32;  ///< calls and unread messages; unsubmitted expenses
inline constexpr int Both = 64;      ///< all calls or expenses; the history of messages
inline constexpr int Outgoing = 128; ///< calls and messages; submitted expenses
inline constexpr int Everything = 255;
} // namespace Include

struct ReportOption
{
    int value; ///< a SortBy, or one of Include
    int button;
    QString name; ///< empty where the button keeps the caption of its template
};

struct ReportOptionRow
{
    std::optional<StrId> caption; ///< of the group; Str::None for an empty one
    std::vector<ReportOption> options;
};

/// Without options for a type that has none.
ReportOptionRow ReportOptionTable(ReportType type);

/// Whether the type's options choose its `include` rather than its sort order.
bool OptionsChooseInclude(ReportType type);

/// These two ignore the buttons that the dialog does not have. With none checked the value is 0.
void CheckReportOption(QWidget& dialog, ReportType type, int value);
int GetCheckedReportOption(const QWidget& dialog, ReportType type);

std::optional<QString> GetReportOptionName(ReportType type, int value);
/// 0 for a name that is none of the type's.
int FindReportOptionByName(ReportType type, const QString& name);

template <typename Value>
struct Choice
{
    Value value;
    const char* name;
};

// The last row of each table stands for every value and name that the others do not have.
inline constexpr Choice<SortBy> SortByChoices[] = {{SortBy::ZipCode, "Zip Code"},
                                                   {SortBy::DateDue, "Date Due"},
                                                   {SortBy::Name, "Name"},
                                                   {SortBy::Organization, "Organization"}};
inline constexpr Choice<WhichAddress> AddressChoices[] = {
    {WhichAddress::Work, "WORK"}, {WhichAddress::Both, "BOTH"}, {WhichAddress::Home, "HOME"}};
inline constexpr Choice<Justification> JustificationChoices[] = {
    {Justification::Left, "L"}, {Justification::Right, "R"}, {Justification::Centered, "C"}};

template <typename Value, size_t Rows>
QString ChoiceNameOfValue(const Choice<Value> (&table)[Rows], Value value)
{
    for (const Choice<Value>& row : table) {
        if (row.value == value)
            return row.name;
    }
    return table[Rows - 1].name;
}

template <typename Value, size_t Rows>
Value ChoiceValueOfName(const Choice<Value> (&table)[Rows], const QString& name)
{
    for (const Choice<Value>& row : table) {
        if (name.compare(row.name, Qt::CaseInsensitive) == 0)
            return row.value;
    }
    return table[Rows - 1].value;
}

/// In the order of their numbers.
FieldOrder GetApplicableColumns(EntryType type);
