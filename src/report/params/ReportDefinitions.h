// The table of the kinds of report, and the styles that the Printing Options dialog offers.
#pragma once

#include "res/Ids.h"
#include "rvdb/EntryTypes.h"
#include "rvreport/ReportRecords.h"

#include <span>

struct ReportDefinition
{
    ReportType type = ReportType::None;
    const char* sectionName = ""; ///< of its label forms; after "RPT:", of its saved style
    StrId styleNameId{};
    EntryType entryType{}; ///< whose fields its columns show; Multiple for entries of every type
    HelpId helpContext{};
    DlgId dialogId{}; ///< its page of options

    BmpId StylePicture() const { return BmpId{ToInt(styleNameId)}; }
    QString StyleSection() const { return QString("RPT:") + sectionName; }
};

std::span<const ReportDefinition> ReportDefinitions();

/// The row of that type, or one of the type None.
const ReportDefinition& DefinitionOf(ReportType type);

/// The rows of the style list, in its order.
std::vector<const ReportDefinition*> OfferedStyles(bool mailMerge);

/// The reports that print entries as rows of columns.
constexpr bool IsListReport(ReportType type)
{
    return type >= ReportType::ScheduleList && type <= ReportType::GlobalList;
}

constexpr bool IsMailMerge(ReportType type)
{
    return type == ReportType::MailMerge || type == ReportType::WordProcessor;
}

/// Labels and rotary cards, which are printed on a form.
constexpr bool UsesForm(ReportType type)
{
    return type == ReportType::Labels || type == ReportType::RotaryCards;
}

/// The reports whose size is a PageFormat, and which can be printed on both sides.
constexpr bool HasPages(ReportType type)
{
    return !UsesForm(type) && type != ReportType::Envelopes && type != ReportType::WordProcessor;
}
