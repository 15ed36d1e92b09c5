// Reading and writing the saved style of a report.
#include "report/Report.h"
#include "report/params/ReportParams.h"
#include "report/params/SettingsFiles.h"
#include "report/printer/PrintSettings.h"
#include "rvos/Text.h"
#include "ui/lists/FieldCatalogue.h"
#include "workspace/Workspace.h"

#include <algorithm>

namespace {

constexpr int kMaxFaceName = 31;
constexpr int kMostPhones = 6;

const QString kReturnAddressSection = "Return Address";
const QString kDefaultPrinter = "Default";

// A value out of range is replaced by `otherwise`, not moved to the nearest limit: with a range of
// 1 to 2 and a fallback of 1, a saved 3 becomes 1, not 2.
int ReadInRange(const MNInitFile& file, const QString& key, int least, int most, int otherwise)
{
    const int value = file.ReadInt(key).value_or(otherwise);
    return value >= least && value <= most ? value : otherwise;
}

Justification ReadJustification(const MNInitFile& file, const QString& key)
{
    // A missing key means left, but text that is none of the table's names gives its last row,
    // centered.
    return ChoiceValueOfName(JustificationChoices, file.ReadString(key).value_or("L"));
}

// A printer that is gone is dropped, so that the default one is used.
void ReadPrinter(const MNInitFile& file, PrintSettings& settings)
{
    const QStringList names = file.ReadList("Printer").value_or(QStringList());
    settings.printer = names.isEmpty() ? std::nullopt : PrinterBackend::Current().FindPrinter(names.first());
    // Leaves before the mode is touched, so after the reset in ReadStyleSettings both printer and
    // mode stay empty.
    if (!settings.printer)
        return;
    // The second item is the port. value() gives an empty string when the list is shorter, and
    // then the port that FindPrinter supplied stays.
    if (const QString port = names.value(1); !port.isEmpty())
        settings.printer->port = port;

    // The lines below write into the mode, which ReadStyleSettings has emptied, so the driver's
    // own settings have to be loaded before the saved bin and orientation go on top.
    LoadDriverDevMode(settings);
    if (const auto bin = file.ReadInt("Paper Source"))
        settings.mode->bin = PaperBin{*bin};
    if (const auto landscape = file.ReadBool("Landscape"))
        settings.mode->orientation = *landscape ? Orientation::Landscape : Orientation::Portrait;
}

void WritePrinter(MNInitFile& file, PrintSettings& settings)
{
    const auto printer = MNReport::GetPrinterNames(settings, ShowErrors::No);
    // Device and port are saved as a pair; if either is missing, the default printer's name is
    // written instead.
    const bool named = printer && !printer->device.isEmpty() && !printer->port.isEmpty();
    file.WriteList("Printer", named ? QStringList{printer->device, printer->port} : QStringList{kDefaultPrinter});
    file.WriteInt("Paper Source", printer && settings.mode ? int(settings.mode->bin) : 0);
    // Without a mode there is no orientation to save, and ReadPrinter then keeps the driver's.
    if (printer && settings.mode)
        file.WriteBool("Landscape", settings.mode->orientation == Orientation::Landscape);
}

std::optional<ReportFont> ReadFont(const MNInitFile& file)
{
    // The items are read by position, as WriteOptions appends them: face, weight, Y or N for
    // italic, points. A change of order has to be made in both places.
    SettingsRecord record = file.OpenKey("FONT");
    ReportFont font;
    font.face = RvosCopyField(record.ReadItem().value_or(""), kMaxFaceName);
    font.weight = record.ReadItem().value_or("").toInt();
    font.italic = record.ReadItem().value_or("").startsWith(u'Y', Qt::CaseInsensitive);
    font.points = record.ReadItem().value_or("").toInt();
    // toInt gives 0 for text that is no number, so a damaged size is refused like a missing one.
    // ReadPrintStyle then rejects the whole style.
    return record.HasFailed() || font.points <= 0 ? std::nullopt : std::optional(font);
}

std::optional<QMargins> ReadMargins(const MNInitFile& file)
{
    SettingsRecord record = file.OpenKey("Margins");
    QMargins margins;
    // The file has top, left, right, bottom, which is not the order of the QMargins constructor;
    // WriteOptions appends them in this same order.
    margins.setTop(record.ReadItemFixed().value_or(0));
    margins.setLeft(record.ReadItemFixed().value_or(0));
    margins.setRight(record.ReadItemFixed().value_or(0));
    margins.setBottom(record.ReadItemFixed().value_or(0));
    return record.HasFailed() ? std::nullopt : std::optional(margins);
}

FieldOrder ReadColumns(const MNInitFile& file, EntryType type)
{
    const FieldCatalogue catalogue(CurrentDatabase());
    const FieldOrder applicable = GetApplicableColumns(type);
    FieldOrder columns;
    // The saved order of the columns is kept. Names that the catalogue gives to no applicable
    // field are passed over, so the result can be shorter than the saved list, or empty.
    for (const QString& name : file.ReadList("Columns").value_or(QStringList())) {
        const auto found = std::ranges::find_if(applicable, [&](FieldKind kind) {
            return catalogue.GetFieldName(type, kind).compare(name, Qt::CaseInsensitive) == 0;
        });
        if (found != applicable.end())
            columns.push_back(*found);
    }
    return columns;
}

// RA1 to RA9, and on through the characters that follow the digits.
QString ReturnLineKey(int line)
{
    return "RA" + QString(QChar(u'1' + line));
}

std::optional<QString> ReadReturnAddress(MNInitFile& file)
{
    // This moves the file to another section, so the keys of a style have to be read before it. No
    // section gives nullopt, while a section without lines gives an empty address.
    if (!file.SelectSection(kReturnAddressSection))
        return std::nullopt;
    QStringList lines;
    for (int line = 0; line < ReportParams::kMaxReturnLines; ++line) {
        const QString text = file.ReadString(ReturnLineKey(line)).value_or("");
        // The writer stops at the first empty line, so nothing of the address follows a gap.
        if (text.isEmpty())
            break;
        lines << RvosCopyField(text, ReportParams::kMaxReturnLine);
    }
    return lines.join(u'\n');
}

// An empty line ends the address.
void WriteReturnAddress(MNInitFile& file, const QString& address)
{
    // Deleting first removes the lines of a longer address: after five lines, a new one of three
    // would otherwise leave RA4 and RA5 to be read as part of it.
    file.DeleteSection(kReturnAddressSection);
    file.CreateSection(kReturnAddressSection);
    const QStringList lines = ReturnAddressLines(address);
    for (int line = 0; line < lines.size() && !lines[line].isEmpty(); ++line)
        file.WriteString(ReturnLineKey(line), lines[line]);
}

} // namespace

bool ReportParams::ReadStyleSettings(ReportType type, PrintSettings& settings)
{
    // Init has skipped its work for the same flag. Clearing it here makes the next run start
    // normally.
    if (std::exchange(keepOnce, false))
        return true;
    const ReportDefinition& report = DefinitionOf(type);
    if (report.type == ReportType::None)
        return false;

    // The printer and mode of an earlier report must not show through where this style names none.
    settings.printer.reset();
    settings.mode.reset();
    font = {};
    MNUserInitFile file = UserSettings();
    // The section has to be selected first, since the readers take their keys from the selected
    // one. A merge to a word processor has a style of its own, without printer or font.
    const bool saved =
        file.SelectSection(report.StyleSection()) &&
        (type == ReportType::WordProcessor ? ReadMergeStyle(file) : ReadPrintStyle(file, report, settings));
    if (!saved) {
        ApplyDefaults(type);
        return false;
    }
    // Comes after the style because it selects a different section. The address is shared by the
    // reports, and without a saved one the present value stays.
    if (auto address = ReadReturnAddress(file))
        returnAddress = std::move(address);
    return true;
}

bool ReportParams::ReadMergeStyle(const MNInitFile& file)
{
    // Everything is read before anything is assigned, so a style with a missing key leaves the
    // members untouched for ApplyDefaults.
    const auto program = WordProcessor::Read(file);
    const auto order = file.ReadString("Sort By");
    const auto address = file.ReadString("Address");
    if (!program || !order || !address)
        return false;
    wordProcessor = *program;
    // An unknown order falls to the last row of its table, Organization, and an unknown address
    // likewise to Home.
    sortBy = ChoiceValueOfName(SortByChoices, *order);
    whichAddress = ChoiceValueOfName(AddressChoices, *address);
    return true;
}

bool ReportParams::ReadPrintStyle(const MNInitFile& file, const ReportDefinition& report, PrintSettings& settings)
{
    ReadPrinter(file, settings);
    const auto savedFont = ReadFont(file);
    // The font alone decides whether there is a usable style; the other settings below have
    // fallbacks of their own.
    if (!savedFont)
        return false;
    font = *savedFont;
    pageSize = file.ReadInt("Page Size").value_or(0);
    margins = ReadMargins(file).value_or(margins);
    ReadPageTexts(file);
    ReadOptions(file, report);
    // The columns are stored as names of fields of the report's entry type, so they are looked up
    // for that type, and other reports get none.
    columns = IsListReport(report.type) ? ReadColumns(file, report.entryType) : FieldOrder();
    return true;
}

void ReportParams::ReadPageTexts(const MNInitFile& file)
{
    title = RvosCopyField(file.ReadString("Title").value_or(""), kMaxTitle);
    // A missing header or footer keeps the present text, whereas a missing title becomes empty.
    // The texts are cut to their limits on the way in.
    header = RvosCopyField(file.ReadString("Header").value_or(header), kMaxHeaderOrFooter);
    footer = RvosCopyField(file.ReadString("Footer").value_or(footer), kMaxHeaderOrFooter);
    titleJust = ReadJustification(file, "Title Just");
    headerJust = ReadJustification(file, "Header Just");
    footerJust = ReadJustification(file, "Footer Just");
}

void ReportParams::ReadOptions(const MNInitFile& file, const ReportDefinition& report)
{
    const ReportType type = report.type;
    constexpr int kAny = std::numeric_limits<int>::max();
    firstAcross = file.ReadInt("First Across").value_or(1);
    firstDown = file.ReadInt("First Down").value_or(1);
    copies = ReadInRange(file, "Copies", 1, kAny, 1); // no copies at all would print nothing
    pages = ReadInRange(file, "Pages", 1, 2, 1);
    // The upper limit is open, so only values below Degradation::All fall back to Critical.
    degradation = ReadInRange(file, "Degradation", Degradation::All, kAny, Degradation::Critical);
    phoneCount = ReadInRange(file, "Number of Phone Numbers", 0, kMostPhones, 0);
    const auto usualAmount = type == ReportType::NotesList ? AmountOfText::TextOnly : AmountOfText::Critical;
    // Unset, 0, lies outside the range of 1 to 4. ApplyDefaults gives it to envelopes, for
    // example, and once saved it is read back as Critical.
    amountOfText = AmountOfText{ReadInRange(file, "Amount of Text", int(AmountOfText::Critical),
                                            int(AmountOfText::TextOnly), int(usualAmount))};

    // Forms and envelopes are never double-sided, whatever the file says.
    doubleSided = !UsesForm(type) && type != ReportType::Envelopes && file.ReadInt("DoubleSided").value_or(0) != 0;
    pageBreak = file.ReadBool("Page Break").value_or(false);
    omitReturnAddress = file.ReadBool("Omit Return Address").value_or(false);
    useEnvFeeder = file.ReadBool("Use Env Feeder").value_or(false);
    // These three keep their present value when the key is missing; the switches above become
    // false.
    lastNameFirst = file.ReadBool("LastNameFirst").value_or(lastNameFirst);
    drawBox = file.ReadBool("DrawBox").value_or(drawBox);
    postnet = file.ReadBool("Postnet").value_or(postnet);

    whichAddress = ChoiceValueOfName(AddressChoices, file.ReadString("Address").value_or(""));
    // The two types without a choice of order ignore the saved one. For the rest a missing key
    // means Name, while an unknown name gives the table's last row, Organization.
    sortBy = type == ReportType::Timeline ? SortBy::DateDue
             : type == ReportType::GlobalList
                 ? SortBy::Name
                 : ChoiceValueOfName(SortByChoices, file.ReadString("Sort By").value_or("Name"));
    if (OptionsChooseInclude(type)) {
        const auto name = file.ReadString("Include");
        // A missing key picks the first option, but a name that is not among the type's options
        // gives 0, which is no Include value.
        include = name ? FindReportOptionByName(type, *name) : ReportOptionTable(type).options.front().value;
    }
}

void ReportParams::WriteStyleSettings(PrintSettings& settings)
{
    // Taken out before the branch below, so the address is given up even for a word processor
    // style, which does not write it.
    const std::optional<QString> address = std::exchange(returnAddress, std::nullopt);
    MNUserInitFile file = UserSettings();
    file.CreateSection(definition->StyleSection());
    file.WriteString("Sort By", ChoiceNameOfValue(SortByChoices, sortBy));
    file.WriteString("Address", ChoiceNameOfValue(AddressChoices, whichAddress));
    if (Type() == ReportType::WordProcessor) {
        wordProcessor.Write(file);
    } else {
        WritePrinter(file, settings);
        WriteOptions(file);
        // Has to follow the other writes: it creates a section of its own, and style keys written
        // after it would land there.
        if (address)
            WriteReturnAddress(file, *address);
    }
    SaveSettings(file);
}

void ReportParams::WriteOptions(MNInitFile& file) const
{
    file.WriteInt("Page Size", pageSize);
    // ReadFont takes these items by position, so their order and the Y or N are part of the file
    // format.
    file.WriteList(
        "FONT",
        SettingsRecord({font.face}).AppendInt(font.weight).AppendItem(font.italic ? "Y" : "N").AppendInt(font.points));
    file.WriteList("Margins", SettingsRecord()
                                  .AppendFixed(margins.top())
                                  .AppendFixed(margins.left())
                                  .AppendFixed(margins.right())
                                  .AppendFixed(margins.bottom()));

    file.WriteString("Title", title);
    file.WriteString("Header", header);
    file.WriteString("Footer", footer);
    file.WriteString("Title Just", ChoiceNameOfValue(JustificationChoices, titleJust));
    file.WriteString("Header Just", ChoiceNameOfValue(JustificationChoices, headerJust));
    file.WriteString("Footer Just", ChoiceNameOfValue(JustificationChoices, footerJust));

    file.WriteInt("Degradation", degradation);
    // Written as a number because ReadOptions reads it with ReadInt, unlike the switches below,
    // which are read with ReadBool.
    file.WriteInt("DoubleSided", doubleSided);
    file.WriteInt("Pages", pages);
    file.WriteInt("Copies", copies);
    // Saved as the enumerator's number, so reordering AmountOfText would change the meaning of
    // saved styles.
    file.WriteInt("Amount of Text", int(amountOfText));
    file.WriteInt("Number of Phone Numbers", phoneCount);
    file.WriteBool("Page Break", pageBreak);
    file.WriteBool("Omit Return Address", omitReturnAddress);
    file.WriteBool("Use Env Feeder", useEnvFeeder);
    file.WriteBool("LastNameFirst", lastNameFirst);
    file.WriteBool("DrawBox", drawBox);
    file.WriteBool("Postnet", postnet);

    if (OptionsChooseInclude(Type()))
        file.WriteString("Include", GetReportOptionName(Type(), include).value_or(""));
    file.WriteList("Columns", FieldCatalogue(CurrentDatabase()).NamesOf(definition->entryType, columns));
}
