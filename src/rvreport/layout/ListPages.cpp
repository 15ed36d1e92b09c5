/*
 * Builds the document's pages from a stream of page records. The constructor picks the imposition,
 * hands it to the document and derives from it the page setup that the program lays out by. Font
 * and alignment records only change state, which later text records use.
 */
#include "rvreport/layout/ListPages.h"

#include <algorithm>

namespace {

constexpr int kUnprintableEdge = 250;
// A wider one would push the last of the usual columns off a full-size page.
constexpr int kWidestBindingMargin = 500;
// Pages for a pocket organizer are always punched.
constexpr int kWidestOrganizerPage = 4000;

} // namespace

// Font() reads mDocument, so that member has to be declared before the two font pointers, and
// mMeasuringFont before mPageFont, which copies it.
ListPages::ListPages(Document& document, const ReportPageData& data)
    : mDocument(document), mMeasuringFont(&Font(FontIndex::Plain)), mPageFont(mMeasuringFont)
{
    Imposition imposition = Imposition::Of(PageFormat(data.options->pageSize));
    // Tested before the page is turned: a personal page is 3750 wide upright but 6750 once turned,
    // and would no longer count as an organizer page.
    const bool isForOrganizer = imposition.page.width() < kWidestOrganizerPage;
    mSetup.paperSize = imposition.sheet;
    if (data.landscape) {
        imposition = imposition.Turned();
        mSetup.orientation = Orientation::Landscape;
    }
    document.SetImposition(imposition);

    mSetup.pitch = imposition.page;
    mSetup.margins = QMargins(1, 1, 1, 1) * kUnprintableEdge;
    if (data.options->doubleSided || isForOrganizer)
        mSetup.margins.setLeft(std::min(imposition.bindingMargin, kWidestBindingMargin));
}

const JobFont& ListPages::Font(FontIndex index)
{
    return mDocument.Fonts().Get(index == FontIndex::Heading ? Emphasis::Bold : Emphasis::None);
}

ReportPage& ListPages::StartPage()
{
    return mDocument.AddPage();
}

void ListPages::Add(ReportPage* page, const PageRecord& record)
{
    // A font record counts even without a page, because the font carries over to later pages.
    // Other records are dropped then.
    if (const auto* font = std::get_if<FontIndex>(&record))
        mPageFont = &Font(*font);
    else if (!page)
        return;
    else if (const auto* text = std::get_if<TextRecord>(&record))
        AddText(*page, *text);
    else if (const auto* line = std::get_if<LineRecord>(&record))
        page->AddRule({line->from, line->to});
    else
        mAlignment = std::get<AlignRecord>(record);
}

void ListPages::AddText(ReportPage& page, const TextRecord& record)
{
    // ReportPage::AddText takes the top of the line and adds the ascent itself. With an ascent of
    // 120, a baseline at 1000 becomes a top at 880.
    const int rise = mAlignment.vertical == VerticalAlignment::Baseline ? mPageFont->ascent
                     : mAlignment.vertical == VerticalAlignment::Bottom ? mPageFont->lineHeight
                                                                        : 0;
    page.AddText(record.at - QPoint(0, rise), record.text, *mPageFont, mAlignment.horizontal, Ink::Black, record.clip);
}
