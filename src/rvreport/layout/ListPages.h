// The pages of a list report, which the program lays out itself and sends as page records.
#pragma once

#include "rvreport/sheets/Document.h"

// Holds two independent fonts: one answers the program's measuring calls, the other draws the text
// records. Both are pointers into the document's font set, so the document has to outlive this
// object.
class ListPages final : public LayoutContext
{
public:
    ListPages(Document& document, const ReportPageData& data);

    const PageSetup& Setup() const { return mSetup; }
    const JobFont& Font(FontIndex index);
    // Keeps only the address, so the font must live as long as it is measured with.
    void MeasureWith(const JobFont& font) { mMeasuringFont = &font; }

    ReportPage& StartPage();
    void Add(ReportPage* page, const PageRecord& record);
    // Resets the alignment but leaves the page font as it is.
    void CompletePage() { mAlignment = {}; }

    int LineHeight() const override { return mMeasuringFont->lineHeight; }
    int AverageCharWidth() const override { return mMeasuringFont->averageCharWidth; }
    double ExactWidth(QStringView text) const override { return mMeasuringFont->ExactWidth(text); }
    int Width(QStringView text) const { return mMeasuringFont->Width(text); }

private:
    void AddText(ReportPage& page, const TextRecord& record);

    Document& mDocument;
    PageSetup mSetup;
    const JobFont* mMeasuringFont;
    const JobFont* mPageFont;
    AlignRecord mAlignment;
};
