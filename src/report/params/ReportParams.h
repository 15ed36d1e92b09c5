// Everything that describes one print run, and the user's saved style of each kind of report.
//
//     ReportParams params(accessMgr);
//     params.Init(ReportType::Labels);
//     if (params.ReadStyleSettings(ReportType::Labels, GlobalPrintSettings())) {
//         params.PrePrint();
//         MNReport::RunReport(params, false);
//     }
//
// The font, page size, margins, header and footer, sort order and the options of the books are in LayoutOptions.
#pragma once

#include "report/params/Forms.h"
#include "report/params/ReportDefinitions.h"
#include "report/params/ReportOptions.h"
#include "report/params/WordProcessors.h"
#include "rvos/DateTime.h"

#include <optional>

class MNAccessMgr;
class MNInitFile;
struct PrintSettings;

enum class WhichEntries {
    Admitted, ///< by the search
    Selected,
    DateRange,   ///< the admitted ones from `dateFrom` to `dateTo`
    NoSelection, ///< like Admitted; nothing was selected when the run began
};

enum class AmountOfText { Unset, Critical, Full, FullOnePerPage, TextOnly };

struct ReportParams : LayoutOptions
{
    static constexpr int kMaxTitle = 34;
    static constexpr int kMaxHeaderOrFooter = 59;
    static constexpr int kMaxReturnAddress = 879;
    static constexpr int kMaxReturnLines = 16;
    static constexpr int kMaxReturnLine = 52;

    /// The search must outlive the run.
    explicit ReportParams(MNAccessMgr& search) : accessMgr(search) {}

    ReportType Type() const { return definition->type; }
    /// Whole days count, and a value without a date is in no range.
    bool IsInDateRange(un_date_time date) const;

    /// Starts a run of that type, unless `keepOnce` is set.
    void Init(ReportType type);
    /// Takes up the type's saved style and its printer, and answers true; without one it takes the type's defaults.
    /// With `keepOnce` set it only clears that. It leaves `definition` alone.
    bool ReadStyleSettings(ReportType type, PrintSettings& settings);
    /// Saves the style of `definition`, with the printer of `settings`, and gives up `returnAddress`.
    void WriteStyleSettings(PrintSettings& settings);
    /// Completes the run for a quick print, which shows no dialog.
    void PrePrint();
    /// Gives the types whose options offer no choice of them their fixed entries, order and amount of text.
    void ApplyFixedOptions();

    const ReportDefinition* definition = &DefinitionOf(ReportType::None);
    bool keepOnce = false; ///< the dialog opens again with the settings as they are
    bool previewRequested = false;

    MNAccessMgr& accessMgr;
    bool collectPending = false;
    bool customSearchPending = false;
    WhichEntries whichEntries = WhichEntries::NoSelection;
    un_date_time dateFrom;
    un_date_time dateTo;
    int include = 0; ///< one of Include

    QString title;
    Justification titleJust = Justification::Left;
    AmountOfText amountOfText = AmountOfText::Unset;
    FieldOrder columns;
    int pages = 1;
    int phoneCount = 0; ///< 0 for all

    FormDefinition form;
    int firstAcross = 1;
    int firstDown = 1;
    int copies = 1; ///< of each label
    bool postnet = false;

    std::optional<PaperBin> paperSource;  ///< of envelopes; nothing for the printer's own setting
    std::optional<QString> returnAddress; ///< lines that end in LF or CR LF
    bool omitReturnAddress = false;
    bool useEnvFeeder = false;

    WordProcessor wordProcessor;
    EntryId mergeLetter = kNoEntry; ///< whose notes ReportType::MailMerge prints for each entry

private:
    void ApplyDefaults(ReportType type);
    bool ReadPrintStyle(const MNInitFile& file, const ReportDefinition& report, PrintSettings& settings);
    bool ReadMergeStyle(const MNInitFile& file);
    void ReadOptions(const MNInitFile& file, const ReportDefinition& report);
    void ReadPageTexts(const MNInitFile& file);
    void WriteOptions(MNInitFile& file) const;
};

/// The lines of a return address, at most ReportParams::kMaxReturnLines. Empty lines are kept.
QStringList ReturnAddressLines(const QString& text);
