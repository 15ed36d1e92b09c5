// The forms of labels and rotary cards. The system settings list them as FORM01, FORM02 and so on; each user has one
// of their own, CUSTOM. Measures are in thousandths of an inch.
#pragma once

#include <QStringList>

class MNInitFile;
struct ReportDefinition;

/// It starts as the form that stands in for one that cannot be read.
struct FormDefinition
{
    int height = 1500;
    int width = 4000;
    int topMargin = 500;
    int leftMargin = 188;
    int columnGap = 125;
    int rowGap = 0;
    int across = 3;
    int down = 8;
    bool laser = true; ///< on sheets, not continuous
    bool custom = true;

    bool operator==(const FormDefinition&) const = default;
};

inline const QString kCustomFormKey = "CUSTOM";

/// False when a required item is missing or absurd; `form` is then the stand-in.
bool ReadFormDefinition(MNInitFile& file, const QString& section, const QString& key, FormDefinition& form);

/// The names of the report's standard forms. "Custom" comes after them in a size list.
QStringList ReadFormNames(const ReportDefinition& report);

/// The standard form at that position, counted from 0; past the last of them, the user's own. So is one that cannot
/// be read: a quick print falls back on the user's form.
FormDefinition ReadForm(const ReportDefinition& report, int position);
/// The form at that position of the Printing Options' size list, where the user's own follows the standard ones. A
/// standard form that cannot be read is the stand-in.
FormDefinition ReadListedForm(const ReportDefinition& report, int position);

FormDefinition ReadCustomForm(const ReportDefinition& report);
void WriteCustomForm(const ReportDefinition& report, const FormDefinition& form);
