/*
 * Turns a printer's paper handling into one string in the user's settings file and back, under a
 * key made of device and port. Reading and writing both walk kFlags, so a flag's place in that
 * table is its place in the saved string.
 */
#include "report/printer/PaperHandlingSettings.h"

#include "report/params/SettingsFiles.h"
#include "workspace/Workspace.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int kMaxValue = 29;
constexpr double kLargestCount = 255;

const QString kSection = "Paper Handling";

// Reordering these would give the letters of strings already saved another meaning.
constexpr bool PaperHandling::*kFlags[] = {&PaperHandling::firstSheetOnTop,      &PaperHandling::reprintsSameSide,
                                           &PaperHandling::secondSheetOnTop,     &PaperHandling::printsBothSides,
                                           &PaperHandling::secondPassUpsideDown, &PaperHandling::printsOnFront,
                                           &PaperHandling::printsUpright};

// Printers belong to the computer, so this is the user's file at home, whichever database is open.
MNUserInitFile HomeSettings()
{
    const WorkspaceSession& session = Workspace::Current().Session();
    return {session.GetBootSystemPath(), session.UserName()};
}

QString KeyOf(const PrinterBlock& printer)
{
    return printer.device + u',' + printer.port;
}

} // namespace

PaperHandling ReadPaperHandling(const PrinterBlock& printer)
{
    MNUserInitFile file = HomeSettings();
    file.SelectSection(kSection);
    PaperHandling handling;
    const auto saved = file.ReadString(KeyOf(printer));
    if (!saved)
        return handling;

    const QString value = saved->left(kMaxValue).toUpper();
    // A letter other than T, or a string too short to reach the flag, gives false and not the
    // default.
    for (qsizetype i = 0; i < std::ssize(kFlags); ++i)
        handling.*kFlags[i] = i < value.size() && value[i] == u'T';
    static const QRegularExpression count(R"(^.{7},\s*([-+]?\d+))");
    // Going through double keeps a long run of digits from overflowing before the clamp:
    // "TFTFFTT,300" gives 255 and "TFTFFTT,-5" gives 0.
    if (const auto match = count.match(value); match.hasMatch())
        handling.count = int(std::clamp(match.captured(1).toDouble(), 0.0, kLargestCount));
    handling.lowMemory = value.contains("LOWMEMORY");
    return handling;
}

void WritePaperHandling(const PrinterBlock& printer, const PaperHandling& handling)
{
    MNUserInitFile file = HomeSettings();
    file.CreateSection(kSection);
    QString value;
    for (const auto flag : kFlags)
        value += handling.*flag ? u'T' : u'F';
    // The old string must be read before WriteString replaces it. With seven F flags, "TFTFFTT,12"
    // becomes "FFFFFFF,12"; handling.count itself is not written.
    value += file.ReadString(KeyOf(printer)).value_or("").mid(value.size());
    file.WriteString(KeyOf(printer), value.left(kMaxValue));
    SaveSettings(file);
}
