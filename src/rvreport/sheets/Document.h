// The pages of a job, and the sides of the sheets once they are arranged.
#pragma once

#include "rvreport/sheets/Imposition.h"
#include "rvreport/sheets/ReportPage.h"

#include <deque>

class Document
{
public:
    explicit Document(const ReportFont& font) : mFonts(font) {}

    FontSet& Fonts() { return mFonts; }

    void SetImposition(const Imposition& imposition) { mImposition = imposition; }
    QSize SheetSize() const { return mImposition.sheet; }

    /// The page stays where it is as others are added.
    ReportPage& AddPage() { return mPages.emplace_back(); }
    int PageCount() const { return int(mPages.size()); }

    void Arrange(bool doubleSided);
    bool IsDoubleSided() const { return mDoubleSided; }
    int SideCount() const { return int(mSides.size()); }
    void PaintSide(QPainter& painter, int side) const;

private:
    FontSet mFonts;
    Imposition mImposition = Imposition::WholeSheet(kLetterSheet);
    std::deque<ReportPage> mPages;
    std::vector<SheetSide> mSides;
    bool mDoubleSided = false;
};

/// Lays out the items of a book, of labels, cards or envelopes on the pages of a document.
class ReportFormatter
{
public:
    virtual ~ReportFormatter() = default;

    virtual void Add(const ReportItem& item) = 0;
    virtual void Finish() {}
    /// The panel or page, counted from 1, that took the last item.
    virtual int PanelNumber() const = 0;
};
