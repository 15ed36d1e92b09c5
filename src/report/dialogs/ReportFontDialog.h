// The choice of a report's font, and how it is described.
#pragma once

#include "rvreport/ReportRecords.h"

#include <optional>

/// Nothing on Cancel.
std::optional<ReportFont> ChooseReportFont(QWidget* parent, const ReportFont& current);

/// "Bold, 10 Point"
QString DescribeFontStyle(const ReportFont& font);
