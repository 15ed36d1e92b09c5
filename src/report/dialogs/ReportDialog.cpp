/*
 * Runs the options dialog for a print job or mail merge, editing the caller's ReportParams and
 * PrintSettings directly. Choosing a style swaps the controls in the changeable area, reads that
 * style's saved settings and then refills the lists and fields from the parameters. The size list
 * is shared by all styles, so what its item data means depends on the current style: a paper id,
 * the position of a form or a page format. Buttons open further dialogs on the same parameters or
 * close this one for a preview.
 */
#include "report/dialogs/ReportDialog.h"

#include "platform/Sound.h"
#include "report/Report.h"
#include "report/dialogs/ColumnsDialog.h"
#include "report/dialogs/CustomLabelsDialog.h"
#include "report/dialogs/MarginsDialog.h"
#include "report/dialogs/ReportFontDialog.h"
#include "report/paper/PaperInstructions.h"
#include "report/paper/PaperWizard.h"
#include "report/params/SettingsFiles.h"
#include "report/printer/PaperHandlingSettings.h"
#include "report/printer/PrintDialog.h"
#include "res/Strings.h"
#include "res/ids/PrintOptions.h"
#include "res/ids/Printing.h"
#include "res/ids/ReportStyles.h"
#include "rvos/Clock.h"
#include "rvos/Errors.h"
#include "ui/lists/PictureListBox.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <QComboBox>

#include <algorithm>
#include <utility>

using namespace print_options;

namespace {

constexpr int kMostNoteLines = 10;

struct PageChoice
{
    PageFormat format;
    StrId name;
    int points; ///< the size of font that suits it
    // Such a page is offered to address books and phone books alone.
    bool booksOnly = false;
};

constexpr PageChoice kPageChoices[] = {
    {PageFormat::Letter, Str::PageLetter, 10},
    {PageFormat::Half, Str::PageHalf, 8},
    {PageFormat::Personal, Str::PagePersonal, 8},
    {PageFormat::Pocket, Str::PagePocket, 6},
    {PageFormat::Slim, Str::PageSlim, 8, true},
    {PageFormat::Card, Str::PageCard, 6, true},
    {PageFormat::HalfContinuous, Str::PageHalfContinuous, 8},
    {PageFormat::A4, Str::PageA4, 10},
};

un_date_time WorkingDate()
{
    const ListView* view = Workspace::Current().Views().CurrentView();
    return view ? view->GetDate() : RvosGetNow();
}

/// The user's saved settings if they are for this word processor, else its usual ones.
WordProcessor SettingsOf(const KnownWordProcessor& known)
{
    MNUserInitFile file = UserSettings();
    file.SelectSection(DefinitionOf(ReportType::WordProcessor).StyleSection());
    const auto saved = WordProcessor::Read(file);
    // The style's section holds the settings of one program, so they count only when the names
    // match, ignoring case.
    return saved && saved->name.compare(known.settings.name, Qt::CaseInsensitive) == 0 ? *saved : known.settings;
}

} // namespace

MNReportDlg::MNReportDlg(ReportType type, ReportParams& params, RVAccessMgr& search, PrintSettings& settings,
                         QWidget* parent)
    : MNMergeDialog(parent, IsMailMerge(type) ? Dlg::MailMergeOptions : Dlg::PrintingOptions),
      mParams(params),
      mSearch(search),
      mSettings(settings),
      mStyles(OfferedStyles(IsMailMerge(type))),
      mWorkingDate(WorkingDate())
{
    mParams.Init(type);
    BindEntryControls();
    BindButtons();
}

void MNReportDlg::SetupWindow()
{
    auto& list = Control<MNODListBox>(StyleList);
    for (const ReportDefinition* style : mStyles)
        list.AddItem(style->styleNameId, style->StylePicture());
    const auto offered = std::ranges::find(mStyles, mParams.definition);
    // A style that is not on offer falls back to row 0.
    const int row = offered == mStyles.end() ? 0 : int(offered - mStyles.begin());
    list.setCurrentRow(row);
    // Connected after the row is set, so that selection does not reach the handler; the first page
    // is built by the direct call below.
    connect(&list, &QListWidget::currentRowChanged, this, &MNReportDlg::CmHandleStyleLB);
    setupChangeableAreas(*mStyles[row]);

    if (auto* programs = FindControl<QComboBox>(ProgramName)) {
        for (const KnownWordProcessor& known : WordProcessorTable())
            programs->addItem(known.settings.name);
        // Adding the first item already changes the combo box's index, so the handler is connected
        // last. Otherwise it would replace the program in the parameters with the first one in the
        // table.
        ShowWordProcessor();
        connect(programs, &QComboBox::currentIndexChanged, this, &MNReportDlg::CmHandleWPTypeCB);
    }
    FocusControl(IsMailMerge(mParams.Type()) ? int(ProgramName) : StyleList);
}

void MNReportDlg::CmHandleStyleLB(int row)
{
    // The list reports -1 when no row is current. Choosing the current style again must not
    // rebuild its page, which would read the saved settings over the user's edits.
    if (row < 0 || mStyles[row] == mParams.definition)
        return;
    // The old controls go before the new page is merged into the same area. The choice of entries
    // starts over with each change of style.
    DestroyControlsInChangeableArea(PageArea);
    mParams.whichEntries = CurrentSelection().Count() > 0 ? WhichEntries::Selected : WhichEntries::NoSelection;
    setupChangeableAreas(*mStyles[row]);
}

void MNReportDlg::setupChangeableAreas(const ReportDefinition& style)
{
    mParams.definition = &style;
    SetHelpContext(style.helpContext);
    MergeControlsIntoDlg(PageArea, style.dialogId);
    // A screen reader calls the page of options by the style that it is for.
    Control(PageArea).setAccessibleName(LoadString(style.styleNameId));
    // keepOnce lets parameters that are already filled survive the first page. The exchange clears
    // it, so any later change of style reads the saved settings.
    if (!std::exchange(mParams.keepOnce, false))
        readStyleSettings(style.type);

    // The lists select their items from the parameters, so they are filled after the settings have
    // been read.
    FillSizeList();
    FillNoteTextList();
    if (IsListReport(style.type))
        SetupOptionGroup();
    setFields();
}

// Only the envelopes' page may save the return address again.
void MNReportDlg::readStyleSettings(ReportType type)
{
    mParams.ReadStyleSettings(type, mSettings);
    if (type != ReportType::Envelopes)
        mParams.returnAddress.reset();
}

void MNReportDlg::writeStyleSettings()
{
    mParams.WriteStyleSettings(mSettings);
}

void MNReportDlg::FillSizeList()
{
    const ReportType type = mParams.Type();
    auto& sizes = Control<QComboBox>(SizeList);
    // The list is also refilled after printer setup, so the old items have to go first.
    sizes.clear();
    if (type == ReportType::Envelopes) {
        SetControlText(SizeGroup, LoadString(Str::EnvelopeSizes));
        FillEnvelopeSizes();
    } else if (UsesForm(type)) {
        SetControlText(SizeGroup, LoadString(type == ReportType::Labels ? Str::LabelSizes : Str::CardSizes));
        // Each form's data is its position, taken before the item is added. With three named forms
        // they get 0, 1 and 2, and the custom form gets 3; it has to stay last, because other code
        // here finds it by that place.
        for (const QString& name : ReadFormNames(*mParams.definition) + QStringList{LoadString(Str::CustomForm)})
            sizes.addItem(name, sizes.count());
        sizes.setCurrentIndex(sizes.count() - 1); // for a saved form that is no longer listed
    } else {
        SetControlText(SizeGroup, LoadString(Str::PageSizes));
        for (const PageChoice& page : kPageChoices) {
            if (!page.booksOnly || type == ReportType::AddressBook || type == ReportType::PhoneBook)
                sizes.addItem(LoadString(page.name), int(page.format));
        }
    }
    // An unknown size leaves the selection as it stands, which for labels and cards is the custom
    // form.
    SelectComboByData(*this, SizeList, mParams.pageSize);
}

void MNReportDlg::FillEnvelopeSizes()
{
    // If the driver's capabilities cannot be had, the list gets no papers and the feeder box is
    // disabled and cleared.
    const PrinterCapabilities printer = GetDriverCapabilities(mSettings).value_or(PrinterCapabilities());
    for (const PaperInfo& paper : printer.papers)
        Control<QComboBox>(SizeList).addItem(paper.name, int(paper.id));

    const bool hasFeeder = std::ranges::find(printer.bins, PaperBin::EnvelopeFeeder) != printer.bins.end();
    EnableControl(UseFeeder, hasFeeder);
    SetChecked(UseFeeder, hasFeeder && mParams.useEnvFeeder);
}

void MNReportDlg::FillNoteTextList()
{
    auto* list = FindControl<QComboBox>(NoteText);
    if (!list)
        return;
    // The data is either one of the Degradation values or a plain number of lines, so a single
    // number carries both kinds of choice.
    list->addItem(LoadString(Str::NoteTextAll), Degradation::All);
    list->addItem(LoadString(Str::NoteTextCritical), Degradation::Critical);
    list->addItem(LoadString(Str::NoteTextNone), Degradation::None);
    list->addItem(LoadString(Str::NoteTextOneLine), 1);
    // This adds 2 to 10 lines, nine items after the four above, and the list opens with all 13
    // visible.
    for (int lines = 2; lines <= kMostNoteLines; ++lines)
        list->addItem(FormatString(Str::NoteTextLines, lines), lines);
    list->setMaxVisibleItems(list->count());
}

void MNReportDlg::SetupOptionGroup()
{
    using namespace report_option;
    const ReportOptionRow row = ReportOptionTable(mParams.Type());
    if (row.caption)
        SetControlText(Group, LoadString(*row.caption));
    for (const int button : {First, Second, Third, Fourth}) {
        // The four buttons are shared by the list reports; one that this style has no option for
        // is hidden.
        const auto option = std::ranges::find(row.options, button, &ReportOption::button);
        ShowControl(button, option != row.options.end());
        if (option != row.options.end())
            SetControlText(button, option->name);
    }
}

void MNReportDlg::BindButtons()
{
    // activated comes only from the user's choice, so refilling the list or setting its index in
    // code does not reset the font size.
    connect(&Control<QComboBox>(SizeList), &QComboBox::activated, this, &MNReportDlg::CmHandlePageSizeLB);
    OnCommand(FontButton, [this] { CmHandleFontButton(); });
    OnCommand(ColumnsButton, [this] { CmHandleColumnsBtn(); });
    OnCommand(MarginsButton, [this] { CmHandleMarginsBtn(); });
    OnCommand(CustomSize, [this] { CmHandleCustomBtn(); });
    OnCommand(SaveButton, [this] { CmHandleSaveSettings(); });
    OnCommand(PreviewButton, [this] { CmPreview(); });
    OnCommand(SetupButton, [this] { CmPrinterSetup(); });
    OnCommand(PaperHelpButton, [this] { CmPageHandlingHelp(); });
}

void MNReportDlg::CmHandlePageSizeLB()
{
    const int size = GetComboSelData(*this, SizeList);
    // For styles without pages the data is no page format, so it must not get as far as the font
    // table. Choosing the same page again keeps a font size that the user has set.
    if (mHasCollected || !HasPages(mParams.Type()) || size == mParams.pageSize)
        return;
    mParams.pageSize = size;
    setDefaultFontSize();
}

void MNReportDlg::setDefaultFontSize()
{
    const auto* page = std::ranges::find(kPageChoices, PageFormat{mParams.pageSize}, &PageChoice::format);
    // Half, for example, sets 8 points and Letter 10; a format that is not in the table keeps the
    // present size.
    if (page != std::end(kPageChoices))
        mParams.font.points = page->points;
    displayFontInfo();
}

void MNReportDlg::CmHandleFontButton()
{
    // The font dialog is not opened when no printer can be named. If it returns no font, the
    // present one stays.
    if (!MNReport::GetPrinterNames(mSettings, ShowErrors::Yes))
        return;
    mParams.font = ChooseReportFont(this, mParams.font).value_or(mParams.font);
    displayFontInfo();
}

void MNReportDlg::displayFontInfo()
{
    SetControlText(FontFace, mParams.font.face);
    SetControlText(FontStyle, DescribeFontStyle(mParams.font));
}

void MNReportDlg::CmHandleColumnsBtn()
{
    MNColumnsDlg(Help::ReportColumns, mParams, this).Execute();
}

void MNReportDlg::CmHandleMarginsBtn()
{
    MNMarginsDlg(Help::PrintMargins, mParams, this).Execute();
}

void MNReportDlg::CmHandleCustomBtn()
{
    if (MNCustomLabelsDlg(Help::CustomLabel, *mParams.definition, this).Execute() == Ctl::Cancel)
        return;
    auto& sizes = Control<QComboBox>(SizeList);
    // Any result but Cancel selects the custom form, which FillSizeList puts last.
    sizes.setCurrentIndex(sizes.count() - 1);
}

void MNReportDlg::CmHandleSaveSettings()
{
    // The settings are saved only if CanClose accepts the dialog, and the dialog stays open.
    if (CanClose())
        writeStyleSettings();
}

void MNReportDlg::CmHandleWPTypeCB(int index)
{
    if (index < 0 || index >= std::ssize(WordProcessorTable()))
        return;
    mParams.wordProcessor = SettingsOf(WordProcessorTable()[index]);
    ShowWordProcessor();
}

void MNReportDlg::CmPreview()
{
    // The caller can tell a preview both by this flag and by the result kPreview.
    mParams.previewRequested = true;
    CloseWindow(kPreview);
}

void MNReportDlg::CmPrinterSetup()
{
    // The copies start at 1 each time the setup opens, whatever was chosen before.
    if (mSettings.mode)
        mSettings.mode->copies = 1;
    MNPrintDialog dialog(Help::PrintSetup, this, mSettings, ShowErrors::Yes);
    dialog.OfferJobOptions(RunPaperHandlingTest);
    // Only the envelope sizes come from the printer, so other styles keep their list.
    if (dialog.Execute() != Ctl::Ok || mParams.Type() != ReportType::Envelopes)
        return;

    // Another printer takes other envelopes.
    mParams.pageSize = GetComboSelData(*this, SizeList);
    mParams.useEnvFeeder = IsChecked(UseFeeder);
    FillSizeList();
}

void MNReportDlg::CmPageHandlingHelp()
{
    const PageFormat paper{GetComboSelData(*this, SizeList)};
    // The number is a page format only for styles with pages, so HasPages is asked before it is
    // compared.
    if (!HasPages(mParams.Type()) || paper == PageFormat::HalfContinuous || paper == PageFormat::A4) {
        RVErrorRecord::ShowMessage(Str::NoPaperInstructions, Box::Information);
        return;
    }

    // A separate PrintSettings leaves the dialog's own choice of printer untouched.
    PrintSettings settings;
    const auto printer = MNReport::GetPrinterNames(settings, ShowErrors::Yes);
    if (!printer)
        Beep();
    // Without a printer the instructions still appear, after a beep, with the default paper
    // handling.
    ShowPaperHandlingInstructions(this, settings, printer ? ReadPaperHandling(*printer) : PaperHandling(), paper);
}
