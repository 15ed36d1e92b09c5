// From a run's parameters to the controls, and back. A control that the page does not have reads as unchecked.
#include "report/dialogs/MarginsDialog.h"
#include "report/dialogs/ReportDialog.h"
#include "res/ids/PrintOptions.h"
#include "rvos/Text.h"

#include <QComboBox>

#include <array>
#include <utility>

using namespace print_options;

namespace {

constexpr MarginFields kInnerMargins{{InnerLeft}, {InnerTop}, {InnerRight}, {InnerBottom}};
// A first label of 0 is taken as it is: the labels skipped never fall below none.
constexpr NumberField kFirstAcross{FirstAcross, 1, 0, 999};
constexpr NumberField kFirstDown{FirstDown, 1, 0, 999};
constexpr NumberField kCopies = NumberField::Count(LabelCopies, NumberField::kLargest);

/// A set of radio buttons, each with the value that it stands for.
template <typename Value, size_t Count>
struct RadioSet
{
    std::array<std::pair<int, Value>, Count> buttons;

    // Only the matching button is checked and no other is cleared here. A value without a button
    // changes nothing.
    void Show(MNDialog& dialog, Value shown) const
    {
        for (const auto& [id, value] : buttons) {
            if (value == shown)
                dialog.SetChecked(id);
        }
    }

    // The first checked button in table order wins. `otherwise` covers a page without these
    // buttons as well as a set with none checked, so passing the current value keeps it unchanged.
    Value Read(const MNDialog& dialog, Value otherwise) const
    {
        for (const auto& [id, value] : buttons) {
            if (dialog.IsChecked(id))
                return value;
        }
        return otherwise;
    }
};

constexpr RadioSet<Justification, 3> Alignment(int left, int right, int centered)
{
    // From the outside in, the braces open the RadioSet, its std::array, the plain array inside
    // that, and then each pair.
    return {{{{left, Justification::Left}, {right, Justification::Right}, {centered, Justification::Centered}}}};
}

constexpr auto kTitleAlignment = Alignment(TitleLeft, TitleRight, TitleCentered);
constexpr auto kHeaderAlignment = Alignment(HeaderLeft, HeaderRight, HeaderCentered);
constexpr auto kFooterAlignment = Alignment(FooterLeft, FooterRight, FooterCentered);

constexpr RadioSet<AmountOfText, 4> kAmounts{{{{CriticalText, AmountOfText::Critical},
                                               {FullText, AmountOfText::Full},
                                               {FullTextPerPage, AmountOfText::FullOnePerPage},
                                               {OnlyText, AmountOfText::TextOnly}}}};

constexpr RadioSet<WhichAddress, 3> kAddresses{{{{UseWorkAddress, WhichAddress::Work},
                                                 {UseHomeAddress, WhichAddress::Home},
                                                 {UseBothAddresses, WhichAddress::Both}}}};

} // namespace

void MNReportDlg::setFields()
{
    const ReportType type = mParams.Type();
    ShowEntries();
    EnableControl(DoubleSided, HasPages(type));
    SetChecked(DoubleSided, HasPages(type) && mParams.doubleSided);
    // One group of option buttons serves two parameters: for some styles it chooses what to
    // include, for the others the sort order. CanClose and CollectFixedOptions read it back by the
    // same distinction.
    CheckReportOption(*this, type, OptionsChooseInclude(type) ? mParams.include : int(mParams.sortBy));
    kAddresses.Show(*this, mParams.whichAddress);
    ShowBookFields();
    ShowPanelFields();
    ShowListFields();
    displayFontInfo();
}

// Copies the controls into mParams and returns true on every path, so nothing typed here keeps the
// dialog open. The order matters: the page size and the sort order must be in mParams before the
// book and panel fields, which use them, are collected.
bool MNReportDlg::CanClose()
{
    const ReportType type = mParams.Type();
    mHasCollected = true;
    CollectEntries();
    mParams.doubleSided = IsChecked(DoubleSided);
    mParams.pageSize = GetComboSelData(*this, SizeList);
    mParams.sortBy = SortBy{GetCheckedReportOption(*this, type)};
    // For a phone book this is only provisional, since CollectBookFields derives the address from
    // other controls.
    mParams.whichAddress = kAddresses.Read(*this, WhichAddress::Home);
    CollectBookFields();
    CollectPanelFields();
    // Styles other than lists keep the title, header, footer and amount of text that mParams
    // already has.
    if (IsListReport(type))
        CollectListFields();
    CollectFixedOptions();
    if (type == ReportType::WordProcessor) {
        CollectWordProcessor();
        writeStyleSettings(); // the launch reads them from there
    }
    return true;
}

void MNReportDlg::ShowBookFields()
{
    SelectComboByData(*this, NoteText, mParams.degradation);
    SetChecked(PageBreak, mParams.pageBreak);
    SetChecked(LastNameFirst, mParams.lastNameFirst);
    SetChecked(DrawBox, mParams.drawBox);
    SetChecked(NameAndOrganization, mParams.whichAddress == WhichAddress::Both);
    // The ids of the phone buttons must be consecutive: AllPhones stands for a count of 0, and a
    // phoneCount of 2 checks AllPhones + 2.
    SetChecked(AllPhones + mParams.phoneCount);
}

void MNReportDlg::CollectBookFields()
{
    mParams.degradation = GetComboSelData(*this, NoteText);
    mParams.pageBreak = IsChecked(PageBreak);
    mParams.lastNameFirst = IsChecked(LastNameFirst);
    mParams.drawBox = IsChecked(DrawBox);
    // Zero stays when AllPhones is checked and also when the page has no such buttons, so the loop
    // can start at 1.
    mParams.phoneCount = 0;
    for (int count = 1; count <= kMostPhones; ++count) {
        if (IsChecked(AllPhones + count))
            mParams.phoneCount = count;
    }
    // A phone book takes its address from the box and the sort order: ticked gives Both, unticked
    // gives Work when sorted by organization and Home otherwise. sortBy must therefore already
    // hold the new choice.
    if (mParams.Type() == ReportType::PhoneBook) {
        mParams.whichAddress = IsChecked(NameAndOrganization)           ? WhichAddress::Both
                               : mParams.sortBy == SortBy::Organization ? WhichAddress::Work
                                                                        : WhichAddress::Home;
    }
}

void MNReportDlg::ShowPanelFields()
{
    SetChecked(Barcodes, mParams.postnet);
    SetChecked(OmitReturnAddress, mParams.omitReturnAddress);
    SetControlText(ReturnAddress, mParams.returnAddress.value_or(QString()));

    kInnerMargins.Show(*this, mParams.margins);
    kFirstAcross.Show(*this, mParams.firstAcross);
    kFirstDown.Show(*this, mParams.firstDown);
    kCopies.Show(*this, mParams.copies);
    kInnerMargins.ParseOnLeaving(*this);
    for (const NumberField& field : {kFirstAcross, kFirstDown, kCopies})
        field.ParseOnLeaving(*this);
}

// Each style collects only its own fields, so values belonging to another style survive in
// mParams. The paper source is the exception: it is reset first, and a bin set for envelopes does
// not carry over to other styles.
void MNReportDlg::CollectPanelFields()
{
    const ReportType type = mParams.Type();
    mParams.postnet = IsChecked(Barcodes);
    mParams.paperSource.reset();
    if (type == ReportType::Labels)
        mParams.copies = kCopies.Parse(*this);
    if (UsesForm(type)) {
        // pageSize must already be the one chosen in this dialog, and `definition` must be set, as
        // it is dereferenced without a test.
        mParams.form = ReadListedForm(*mParams.definition, mParams.pageSize);
        mParams.margins = kInnerMargins.Parse(*this);
        mParams.firstAcross = kFirstAcross.Parse(*this);
        mParams.firstDown = kFirstDown.Parse(*this);
    } else if (type == ReportType::Envelopes) {
        mParams.useEnvFeeder = IsChecked(UseFeeder);
        mParams.paperSource = mParams.useEnvFeeder ? PaperBin::EnvelopeFeeder : PaperBin::ManualFeed;
        mParams.omitReturnAddress = IsChecked(OmitReturnAddress);
        // From here on returnAddress has a value, even if the field was left blank. Before that it
        // may be unset, which ShowPanelFields shows as an empty text.
        mParams.returnAddress = RvosCopyField(ControlText(ReturnAddress), ReportParams::kMaxReturnAddress);
    }
}

void MNReportDlg::ShowListFields()
{
    SetControlText(TitleText, mParams.title);
    SetControlText(HeaderText, mParams.header);
    SetControlText(FooterText, mParams.footer);
    kTitleAlignment.Show(*this, mParams.titleJust);
    kHeaderAlignment.Show(*this, mParams.headerJust);
    kFooterAlignment.Show(*this, mParams.footerJust);
    kAmounts.Show(*this, mParams.amountOfText);
}

void MNReportDlg::CollectListFields()
{
    mParams.title = RvosCopyField(ControlText(TitleText), ReportParams::kMaxTitle);
    mParams.header = RvosCopyField(ControlText(HeaderText), ReportParams::kMaxHeaderOrFooter);
    mParams.footer = RvosCopyField(ControlText(FooterText), ReportParams::kMaxHeaderOrFooter);
    // With no button checked, each alignment and the amount of text keep their former value.
    mParams.titleJust = kTitleAlignment.Read(*this, mParams.titleJust);
    mParams.headerJust = kHeaderAlignment.Read(*this, mParams.headerJust);
    mParams.footerJust = kFooterAlignment.Read(*this, mParams.footerJust);
    mParams.amountOfText = kAmounts.Read(*this, mParams.amountOfText);
}

void MNReportDlg::CollectFixedOptions()
{
    // For the other styles the same buttons mean a sort order, so `include` is left alone.
    // ApplyFixedOptions follows once the choices of the controls are in mParams, so that it works
    // on the new ones.
    if (OptionsChooseInclude(mParams.Type()))
        mParams.include = GetCheckedReportOption(*this, mParams.Type());
    mParams.ApplyFixedOptions();
}

void MNReportDlg::ShowWordProcessor()
{
    const WordProcessor& program = mParams.wordProcessor;
    auto& names = Control<QComboBox>(ProgramName);
    // Setting the index and the text would otherwise emit the combo box's change signals, as if
    // the user had chosen another program.
    const QSignalBlocker quiet(names);
    // The match ignores case, and a name that is not listed gives -1, which selects no item. The
    // edit text is set afterwards, since changing the index replaces it; this way the stored
    // spelling is what appears, listed or not.
    names.setCurrentIndex(names.findText(program.name, Qt::MatchFixedString));
    names.setEditText(program.name);
    SetControlText(ProgramPath, program.path);
    SetControlText(ProgramOptions, program.options);
    SetControlText(ProgramMacro, program.macro);
}

void MNReportDlg::CollectWordProcessor()
{
    mParams.wordProcessor = {.name = RvosCopyField(ControlText(ProgramName), WordProcessor::kMaxName),
                             .path = RvosCopyField(ControlText(ProgramPath), WordProcessor::kMaxPath),
                             .options = RvosCopyField(ControlText(ProgramOptions), WordProcessor::kMaxOptions),
                             .macro = RvosCopyField(ControlText(ProgramMacro), WordProcessor::kMaxMacro)};
}
