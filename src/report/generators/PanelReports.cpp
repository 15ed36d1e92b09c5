/*
 * Prints the address book, labels, rotary cards and envelopes, whose pages the library lays out.
 * Each report sets up mSetup where it needs to, starts the job and passes on a format routine; its
 * FormatPanelData turns the entries into items. The label, rotary and envelope reports share
 * MNPanelReport, which prepares the printer's settings before a subclass derives the sheet and its
 * grid from them.
 */
#include "report/generators/PanelReports.h"

#include "report/ReportLibrary.h"
#include "report/generators/AddressLines.h"
#include "rvdb/Database.h"

#include <algorithm>

namespace {

constexpr qint64 kMostSkipped = 30'000;

} // namespace

JobResult MNRVAddressReport::GenerateReport()
{
    return StartViewPass() ? FormatAndFinish(ReportExports().FORMATADDRESSBOOK) : JobResult::Failed;
}

bool MNRVAddressReport::FormatPanelData(FormatArgs* first, FormatArgs*, FormatArgs* third)
{
    // The notes are read in full except at the degradations None and Critical, where the summary
    // has to do.
    const bool wholeNotes = mParams.degradation != Degradation::None && mParams.degradation != Degradation::Critical;
    return ForEachAddress(wholeNotes ? ReadParts::All : ReadParts::Summary,
                          [&](const MNEntry& entry) { FormatAddressItem(first, third, entry); });
}

MNPanelReport::MNPanelReport(const ReportRun& run)
    : MNReport(run), mSetup(*ReportExports().RVSHAREDDATA->currentSetup), mFormats(mDatabase.AddressFormats())
{
    mSetup.kind = LayoutKind::PanelGrid;
    // The paper is the printer's, so the printer has to be known before the job starts.
    if (GetPrinterNames(mSettings, ShowErrors::No) && !mSettings.mode)
        LoadDriverDevMode(mSettings);
}

MNPanelReport::~MNPanelReport()
{
    // What the constructors set in mSetup lasts only as long as the report; the default setup
    // takes its place.
    mSetup = *ReportExports().RVSHAREDDATA->defaultSetup;
}

ReportItem MNPanelReport::MailingItem(const AddressFields& address) const
{
    // The same choice serves the lines and the bar code, so the bar code carries the ZIP of the
    // printed address.
    const WhichAddress which = ChooseMailingAddress(address, mParams.whichAddress);
    ReportItem item;
    item.addressLines = BuildAddressLines(mFormats, which, Names::Include, address);
    if (mParams.postnet)
        item.barCodeZip = PostalAddressOf(address, which).zip;
    return item;
}

MNLabelRotaryReport::MNLabelRotaryReport(const ReportRun& run) : MNPanelReport(run)
{
    SetupPageX();
}

void MNLabelRotaryReport::SetupPageX()
{
    const FormDefinition& form = mParams.form;
    const DeviceMode mode = mSettings.mode.value_or(DeviceMode());
    mSetup.orientation = mode.orientation;
    mSetup.paper = mode.paper;
    mSetup.paperSize = SheetSizeOf(mode);
    mSetup.margins = mParams.margins;
    mSetup.continuous = !form.laser;

    mSetup.across = form.across;
    mSetup.down = form.down;
    mPageData.panelGap = {form.columnGap, form.rowGap};
    // The pitch runs from one panel to the next, gap included: a width of 2000 and a gap of 100
    // give 2100.
    mSetup.pitch = QSize(form.width, form.height) + mPageData.panelGap;
    mSetup.gridOffsets = {form.leftMargin, form.topMargin, 0, 0};
    // Comes after the grid and the paper size are set, as TurnGrid works on both, and before the
    // skipped panels are counted with the turned number across.
    if (mSetup.orientation == Orientation::Landscape && !form.custom)
        TurnGrid();

    // Counts the panels before the first one to print: with 3 across, starting at row 2 and column
    // 3 skips (2 - 1) * 3 + 3 - 1 = 5. The wide type keeps the product from overflowing, and a
    // start below 1 cannot give a negative count.
    const qint64 skipped = (qint64(mParams.firstDown) - 1) * mSetup.across + mParams.firstAcross - 1;
    mSkipCount = int(std::clamp<qint64>(skipped, 0, kMostSkipped));
}

// A quarter turn clockwise: the left edge of the sheet comes to the top, and its top to the right.
void MNLabelRotaryReport::TurnGrid()
{
    const FormDefinition& form = mParams.form;
    std::swap(mSetup.across, mSetup.down);
    mSetup.pitch.transpose();
    mPageData.panelGap.transpose();
    // Uses the counts and the pitch already swapped, with the paper size still upright. What was
    // left over at the bottom becomes the left offset: a height of 11000, a top margin of 500 and
    // ten rows of 1000 leave 500.
    mSetup.gridOffsets = {mSetup.paperSize.height() - form.topMargin - mSetup.across * mSetup.pitch.width(),
                          form.leftMargin, form.topMargin,
                          mSetup.paperSize.width() - form.leftMargin - mSetup.down * mSetup.pitch.height()};
}

JobResult MNLabelRotaryReport::GenerateReport()
{
    if (!StartViewPass())
        return JobResult::Failed;
    // Goes through the skipped panels, numbered from 1, before any item is formatted; it needs the
    // job that StartViewPass opened.
    for (int panel = 1; panel <= mSkipCount; ++panel)
        ReportExports().SETPAGEDATA(mJob, panel);
    return FormatAndFinish(ReportExports().FORMATLABELROTARY);
}

bool MNLabelReport::FormatPanelData(FormatArgs* first, FormatArgs*, FormatArgs*)
{
    return ForEachAddress(ReadParts::Summary, [&](const MNEntry& entry) {
        const ReportItem item = MailingItem(entry.Record().address);
        // The item is built once for all copies. PRFORMATABORTPROC is asked before each, so a stop
        // takes effect between the copies of one label.
        for (int copy = 0; copy < mParams.copies && ReportExports().PRFORMATABORTPROC(); ++copy)
            ReportExports().FORMATITEM(first, item);
    });
}

bool MNRotaryReport::FormatPanelData(FormatArgs* first, FormatArgs*, FormatArgs*)
{
    // Both begins with the work address; the home address follows below without repeating the
    // names, if the entry has one.
    const WhichAddress which = mParams.whichAddress == WhichAddress::Home ? WhichAddress::Home : WhichAddress::Work;
    return ForEachAddress(ReadParts::Summary, [&](const MNEntry& entry) {
        const AddressFields& address = entry.Record().address;
        QStringList lines = BuildAddressLines(mFormats, which, Names::Include, address);
        if (mParams.whichAddress == WhichAddress::Both && HasAddress(address, WhichAddress::Home))
            lines << BuildAddressLines(mFormats, WhichAddress::Home, Names::Omit, address);

        ReportItem item;
        // Cut from the end, so with two addresses the home address loses its lines first.
        item.addressLines = lines.mid(0, kMostAddressLines);
        item.phones = PhonesOf(address);
        ReportExports().FORMATITEM(first, item);
    });
}

MNEnvelopeReport::MNEnvelopeReport(const ReportRun& run) : MNPanelReport(run)
{
    // The envelope is printed turned: an upright page is laid on its side, a wide one stays as it is.
    if (mSettings.mode) {
        // The paper comes first, since the page's shape depends on it. An envelope of 4125 by 9500
        // is narrower than high and so is turned to landscape.
        changePaperSize(PaperId{mParams.pageSize});
        if (const QSize page = PhysicalPageSize(); page.width() < page.height())
            changeOrientation(Orientation::Landscape);
        setupPageX();
    }
}

// Like the other helpers below, it uses the mode without a test, so it may only be called when
// there is one. A paper without a valid size is replaced by Envelope10.
void MNEnvelopeReport::changePaperSize(PaperId paper)
{
    mSettings.mode->paper = PaperSize(paper).isValid() ? paper : PaperId::Envelope10;
}

void MNEnvelopeReport::changeOrientation(Orientation orientation)
{
    mSettings.mode->orientation = orientation;
}

QSize MNEnvelopeReport::PhysicalPageSize() const
{
    const QSize upright = PaperSize(mSettings.mode->paper);
    return mSettings.mode->orientation == Orientation::Landscape ? upright.transposed() : upright;
}

void MNEnvelopeReport::setupPageX()
{
    mSetup.paper = mSettings.mode->paper;
    mSetup.orientation = mSettings.mode->orientation;
    mSetup.paperSize = PaperSize(mSetup.paper);
    // The one panel is the whole sheet laid on its side: paper of 4125 by 9500 gives a panel of
    // 9500 by 4125.
    mSetup.pitch = mSetup.paperSize.transposed();
}

JobResult MNEnvelopeReport::GenerateReport()
{
    return StartViewPass() ? FormatAndFinish(ReportExports().FORMATENVELOPE) : JobResult::Failed;
}

bool MNEnvelopeReport::FormatPanelData(FormatArgs* first, FormatArgs*, FormatArgs*)
{
    // Built once, as it is the same on each envelope; when omitted, the list stays empty.
    const QStringList returnAddress =
        mParams.omitReturnAddress ? QStringList() : ReturnAddressLines(mParams.returnAddress.value_or(""));
    return ForEachAddress(ReadParts::Summary, [&](const MNEntry& entry) {
        ReportItem item = MailingItem(entry.Record().address);
        item.returnAddress = returnAddress;
        ReportExports().FORMATITEM(first, item);
    });
}
