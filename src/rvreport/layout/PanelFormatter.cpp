/*
 * Places items one by one in the panels of a form and draws them as labels, cards or envelopes.
 * Add takes the next free panel from NextPanel, which also provides the page that the drawing
 * methods write to, so it has to run first. Text is shrunk in steps until it fits its box;
 * SetLines then cuts whatever is still too large. The bar code is given its room before the
 * address is fitted.
 */
#include "rvreport/layout/PanelFormatter.h"

#include "rvreport/layout/Postnet.h"

#include <algorithm>

namespace {

constexpr int kEdgeClearance = 40; // kept free along every edge of a panel, whatever the margins
constexpr int kSmallestPoints = 4;
constexpr int kShrinkStep = 5; // percent
constexpr int kBarCodeRoom = kPostnetHeight + 40;

constexpr int kEnvelopeMargin = 375;
constexpr int kEnvelopeClearZone = 625; // the post office prints along the bottom edge
constexpr int kReturnAddressPercent = 90;
constexpr int kAddresseePercent = 120;
constexpr int kAddresseeLeftPercent = 42; // of the envelope's width
constexpr int kAddresseeTopPercent = 45;  // and of its height

constexpr int kCardHeadingPercent = 115;

QStringList WithoutBlankLines(const QStringList& lines)
{
    QStringList kept;
    for (const QString& line : lines) {
        if (const QString text = line.trimmed(); !text.isEmpty())
            kept << text;
    }
    return kept;
}

// The height counts a full line height for each line, and no lines give an extent of zero.
QSize Extent(const QStringList& lines, const JobFont& font)
{
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, font.Width(line));
    return {width, int(lines.size()) * font.lineHeight};
}

bool Fits(QSize extent, const QRect& box)
{
    return extent.width() <= box.width() && extent.height() <= box.height();
}

bool HasBarCode(const ReportItem& item)
{
    return item.barCodeZip && !PostnetBars(*item.barCodeZip).empty();
}

} // namespace

PanelFormatter::PanelFormatter(Document& document, const ReportPageData& data, const PageSetup& setup,
                               std::set<int> emptyPanels)
    : mDocument(document),
      mData(data),
      mGrid(PanelGrid::Of(setup, data.panelGap)),
      mMargins(setup.margins),
      mEmptyPanels(std::move(emptyPanels))
{
    // Uses the grid's sheet and not the paper size, because the grid turns a landscape sheet and
    // cuts a continuous one to whole rows.
    document.SetImposition(Imposition::WholeSheet(mGrid.sheet));
}

void PanelFormatter::Add(const ReportItem& item)
{
    // The grid must have at least one panel here, which HasRoom tells; the search below indexes
    // the list without a check of its own.
    const QRect panel = NextPanel();
    if (mData.type == ReportType::Envelopes)
        SetEnvelope(item, panel);
    else if (mData.type == ReportType::RotaryCards)
        SetCard(item, panel);
    else
        SetLabel(item, panel);
}

// A sheet on which every panel is to stay empty is not printed.
QRect PanelFormatter::NextPanel()
{
    QRect rect;
    do {
        // The sheet is used up. Forgetting the page makes the next panel that is really used start
        // a new one.
        if (mNext == mGrid.panels.size()) {
            mNext = 0;
            ++mSheet;
            mPage = nullptr;
        }
        const Panel& panel = mGrid.panels[mNext++];
        // Numbers run on over the sheets and count positions that are off the paper too. With 30
        // to a sheet, panel 3 of the second sheet is 1 * 30 + 3 = 33.
        mNumber = mSheet * mGrid.numbersPerSheet + panel.number;
        rect = panel.rect;
    } while (mEmptyPanels.contains(mNumber));

    // The page is added only after a usable panel is found, so skipped panels never create one.
    if (!mPage)
        mPage = &mDocument.AddPage();
    return rect;
}

// Margins that would leave no room for a word are ignored.
QRect PanelFormatter::TextBox(const QRect& panel) const
{
    const QMargins clearance = QMargins(1, 1, 1, 1) * kEdgeClearance;
    // The union of margins takes the larger value on each side, so the clearance is the least that
    // is kept. In a panel 1000 high, margins of 400 above and below leave 200, less than a
    // quarter, and the box falls back to 920.
    const QRect box = panel - (mMargins | clearance);
    return box.width() >= panel.width() / 4 && box.height() >= panel.height() / 4 ? box : panel - clearance;
}

int PanelFormatter::SmallestPercent() const
{
    // The percentage at which the report font comes down to the smallest size: 4 * 100 / 12 = 33
    // for 12 points. A font of 4 points or less gives 100 and is not shrunk below its full size.
    return std::clamp(kSmallestPoints * 100 / std::max(mData.options->font.points, 1), kShrinkStep, 100);
}

int PanelFormatter::SetFitted(const QStringList& lines, const QRect& box, int percent)
{
    FontSet& fonts = mDocument.Fonts();
    // Looks one step ahead so as not to pass the limit. With a limit of 33 the last size tried is
    // 35 percent, and it is used even if the lines still do not fit.
    while (percent - kShrinkStep >= SmallestPercent() && !Fits(Extent(lines, fonts.Get(Emphasis::None, percent)), box))
        percent -= kShrinkStep;
    return SetLines(lines, box, fonts.Get(Emphasis::None, percent));
}

int PanelFormatter::SetLines(const QStringList& lines, const QRect& box, const JobFont& font)
{
    int height = 0;
    for (const QString& line : lines) {
        // Lines that would cross the bottom of the box are dropped, while lines that are too wide
        // are cut with an ellipsis.
        if (height + font.lineHeight > box.height())
            break;
        mPage->AddText({box.left(), box.top() + height}, font.Elide(line, box.width()), font);
        height += font.lineHeight;
    }
    return height;
}

void PanelFormatter::SetLabel(const ReportItem& item, const QRect& panel)
{
    QRect box = TextBox(panel);
    // Without more than 330 of height the bars would take half the box or more, so they are left
    // out.
    if (HasBarCode(item) && box.height() > 2 * kBarCodeRoom) {
        // The bars go into the top margin as far as there is one.
        const int top = std::max(box.top() - kBarCodeRoom, panel.top() + kEdgeClearance);
        AddPostnet(*mPage, {box.left(), top}, panel - QMargins(2, 0, 2, 0) * kEdgeClearance, *item.barCodeZip);
        // With a top margin of 250 the bars start at 85 and the text stays at 250. With a margin
        // of 50 they start at 40 and push the text down to 205.
        box.setTop(top + kBarCodeRoom);
    }
    SetFitted(WithoutBlankLines(item.addressLines), box);
}

// The first line heads the card. The phone numbers stand beside the address where there is room, else below it.
void PanelFormatter::SetCard(const ReportItem& item, const QRect& panel)
{
    QRect box = TextBox(panel);
    // Makes the right margin at least as wide as the left one, but never moves the edge past the
    // middle of the box. In a panel from 0 to 3999 with a left margin of 500, the edge is at most
    // 3499.
    box.setRight(std::min(box.right(), std::max(panel.right() - (box.left() - panel.left()), box.center().x())));
    QStringList address = WithoutBlankLines(item.addressLines);
    const QString heading = address.isEmpty() ? QString() : address.takeFirst();
    QStringList phones;
    for (const ItemField& phone : item.phones)
        phones << phone.label + ": " + phone.value;

    // Heading and body shrink together. At the smallest size the card is set whether it fits or
    // not, so the loop always ends.
    for (int percent = 100;; percent -= kShrinkStep) {
        const JobFont& bold = mDocument.Fonts().Get(Emphasis::Bold, percent * kCardHeadingPercent / 100);
        const JobFont& font = mDocument.Fonts().Get(Emphasis::None, percent);
        const QRect body = box.adjusted(0, bold.lineHeight + font.em / 2, 0, 0);
        const QSize left = Extent(address, font);
        const QSize right = Extent(phones, font);
        const QStringList stacked = address + phones;

        // An em has to stay free between the columns. Without address lines the phone numbers
        // simply start at the left.
        const bool beside =
            !address.isEmpty() &&
            Fits({left.width() + font.em + right.width(), std::max(left.height(), right.height())}, body);
        const bool fits = bold.Width(heading) <= box.width() && (beside || Fits(Extent(stacked, font), body));
        if (!fits && percent - kShrinkStep >= SmallestPercent())
            continue;

        // SetLines returns the height it used, which puts the rule right under the heading.
        const int ruleY = box.top() + SetLines({heading}, box, bold) + font.em / 8;
        mPage->AddRule({box.left(), ruleY, box.right(), ruleY});
        SetLines(beside ? address : stacked, body, font);
        // Shifts the column so that its widest line ends at the right edge.
        if (beside)
            SetLines(phones, body.adjusted(body.width() - right.width(), 0, 0, 0), font);
        return;
    }
}

void PanelFormatter::SetEnvelope(const ReportItem& item, const QRect& panel)
{
    const QPoint addressee(panel.width() * kAddresseeLeftPercent / 100, panel.height() * kAddresseeTopPercent / 100);
    // Small envelopes get smaller margins. At 4125 high the margin stays 375, but the clear zone
    // shrinks from 625 to 4125 / 7 = 589.
    const int margin = std::min(kEnvelopeMargin, panel.height() / 8);
    const int clearZone = std::min(kEnvelopeClearZone, panel.height() / 7);
    // The box ends one bar code height and gap above the addressee, so the return address cannot
    // run into the bars.
    SetFitted(item.returnAddress,
              QRect(QPoint(margin, margin), QPoint(panel.width() * 2 / 3, addressee.y() - kBarCodeRoom)),
              kReturnAddressPercent);

    const QRect box(addressee, panel.bottomRight() - QPoint(margin, clearZone));
    if (HasBarCode(item))
        AddPostnet(*mPage, addressee - QPoint(0, kBarCodeRoom), panel - QMargins(margin, 0, margin, 0),
                   *item.barCodeZip);
    SetFitted(WithoutBlankLines(item.addressLines), box, kAddresseePercent);
}
