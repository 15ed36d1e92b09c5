/*
 * Reads and writes label and card forms as lists of items in the settings files.
 * ReadFormDefinition does the parsing for standard and custom forms alike: it reads the items in a
 * fixed order, converts them to thousandths of an inch, rejects unusable sizes and mends margins
 * and gaps that do not fit. WriteCustomForm must put the items in that same order. Files store the
 * pitch from one label to the next, while FormDefinition holds the gap between them.
 */
#include "report/params/Forms.h"

#include "report/params/ReportDefinitions.h"
#include "report/params/SettingsFiles.h"
#include "rvos/Text.h"

#include <algorithm>

namespace {

constexpr int kMostForms = 199;
constexpr int kMaxFormName = 24;
constexpr int kLargestMeasure = 65 * kMilsPerInch;
constexpr int kMostInLine = 999;

const QString kCustomName = "Custom";

QString FormKey(int position)
{
    // Positions count from 0 and keys from 1, padded to two digits: position 0 gives FORM01 and
    // position 99 gives FORM100.
    return QString("FORM%1").arg(position + 1, 2, 10, QChar(u'0'));
}

bool IsUsable(const FormDefinition& form)
{
    const auto within = [](int value, int most) { return value >= 1 && value <= most; };
    return within(form.height, kLargestMeasure) && within(form.width, kLargestMeasure) &&
           within(form.across, kMostInLine) && within(form.down, kMostInLine);
}

void KeepWithinLabel(FormDefinition& form)
{
    const FormDefinition usual;
    const auto limit = [](int& value, int most, int replacement) {
        // Unlike a bad size, a bad margin or gap does not reject the form. A width of 4000 with a
        // pitch of 3000 gives a column gap of -1000, which becomes the usual 125.
        if (value < 0 || value > most)
            value = replacement;
    };
    limit(form.topMargin, form.height, usual.topMargin);
    limit(form.leftMargin, form.width, usual.leftMargin);
    limit(form.columnGap, form.width, usual.columnGap);
    limit(form.rowGap, form.height, usual.rowGap);
}

} // namespace

bool ReadFormDefinition(MNInitFile& file, const QString& section, const QString& key, FormDefinition& form)
{
    file.SelectSection(section);
    SettingsRecord record = file.OpenKey(key);
    form.custom = record.ReadItem().value_or("").compare(kCustomName, Qt::CaseInsensitive) == 0;
    // Anything that does not start with D, even a missing item, counts as sheets. This decides
    // which items are expected further on.
    form.laser = !record.ReadItem().value_or("").startsWith(u'D', Qt::CaseInsensitive);
    const bool metric = record.ReadItem().value_or("").compare("mm", Qt::CaseInsensitive) == 0;
    const auto measure = [&] {
        const qint64 value = record.ReadItemFixed().value_or(0);
        // Metric values are thousandths of a millimetre, so 25400 becomes 25400 * 10 / 254 = 1000,
        // one inch. Clamping to one step beyond either limit makes the value fit an int and still
        // leaves a bad one recognisable as out of range.
        return int(std::clamp<qint64>(metric ? value * 10 / 254 : value, -1, kLargestMeasure + 1));
    };

    form.height = measure();
    form.width = measure();
    form.across = record.ReadItemInt().value_or(0);
    // Continuous forms list neither a number of rows nor margins; they give the total width
    // instead.
    form.down = form.laser ? record.ReadItemInt().value_or(0) : 1;
    form.topMargin = form.laser ? measure() : 0;
    form.leftMargin = form.laser ? measure() : 0;
    const int totalWidth = form.laser ? 0 : measure();
    // The items up to here are required. The pitches are read after this check, so a list without
    // them is still accepted.
    if (record.HasFailed() || !IsUsable(form)) {
        form = {};
        return false;
    }

    const int horizontalPitch = measure();
    const int verticalPitch = measure();
    // A pitch of 0, or none, means no gap. Otherwise a pitch of 4125 and a width of 4000 leave a
    // gap of 125.
    form.columnGap = horizontalPitch == 0 ? 0 : horizontalPitch - form.width;
    form.rowGap = verticalPitch == 0 ? 0 : verticalPitch - form.height;
    // For continuous forms this field takes the total width in hundredths of a pitch: 12250 * 100
    // / 4125 gives 296. The test for a positive pitch also prevents a division by zero.
    if (!form.laser && horizontalPitch > 0)
        form.leftMargin = totalWidth * 100 / horizontalPitch;
    KeepWithinLabel(form);
    return true;
}

QStringList ReadFormNames(const ReportDefinition& report)
{
    MNSystemInitFile file = SystemSettings();
    file.SelectSection(report.sectionName);
    QStringList names;
    // The names end at the first missing key, so a gap in the numbering hides the forms after it.
    for (int position = 0; position < kMostForms && file.HasKey(FormKey(position)); ++position)
        names << RvosCopyField(file.OpenKey(FormKey(position)).ReadItem().value_or(""), kMaxFormName);
    return names;
}

FormDefinition ReadForm(const ReportDefinition& report, int position)
{
    MNSystemInitFile file = SystemSettings();
    FormDefinition form;
    return ReadFormDefinition(file, report.sectionName, FormKey(position), form) ? form : ReadCustomForm(report);
}

FormDefinition ReadListedForm(const ReportDefinition& report, int position)
{
    // The position just past the last name is the "Custom" entry of the size list.
    if (position == static_cast<int>(ReadFormNames(report).size()))
        return ReadCustomForm(report);
    MNSystemInitFile file = SystemSettings();
    FormDefinition form;
    ReadFormDefinition(file, report.sectionName, FormKey(position), form);
    return form;
}

FormDefinition ReadCustomForm(const ReportDefinition& report)
{
    MNUserInitFile file = UserSettings();
    FormDefinition form;
    ReadFormDefinition(file, report.sectionName, kCustomFormKey, form);
    return form;
}

void WriteCustomForm(const ReportDefinition& report, const FormDefinition& form)
{
    const auto measure = [](qint64 value) { return int(std::clamp<qint64>(value, 0, kLargestMeasure)); };
    SettingsRecord record({kCustomName, form.laser ? "L" : "D", "in"});
    record.AppendFixed(measure(form.height)).AppendFixed(measure(form.width)).AppendInt(form.across);
    // Worked out in 64 bits and clamped on writing, so large values do not overflow an int.
    const qint64 horizontalPitch = qint64(form.width) + form.columnGap;
    if (form.laser)
        record.AppendInt(form.down).AppendFixed(measure(form.topMargin)).AppendFixed(measure(form.leftMargin));
    else
        record.AppendFixed(measure(horizontalPitch * form.across - form.columnGap));
    // For continuous forms the total width leaves out the gap after the last label: three labels
    // of 4000 with gaps of 125 take 4125 * 3 - 125 = 12250.
    record.AppendFixed(measure(horizontalPitch)).AppendFixed(measure(qint64(form.height) + form.rowGap));

    MNUserInitFile file = UserSettings();
    file.CreateSection(report.sectionName);
    file.WriteList(kCustomFormKey, record);
    SaveSettings(file);
}
