/*
 * Arranges pages on sheet sides and paints them. Arrange needs the final pages and imposition, and
 * has to run before PaintSide, which indexes its result. Cut marks go on fronts only.
 */
#include "rvreport/sheets/Document.h"

#include <QPainter>

void Document::Arrange(bool doubleSided)
{
    mDoubleSided = doubleSided;
    mSides = Impose(mImposition, PageCount(), doubleSided);
}

void Document::PaintSide(QPainter& painter, int side) const
{
    const bool isBack = mDoubleSided && side % 2 == 1;
    if (!isBack) {
        painter.setPen(QPen(Qt::black, ReportPage::kHairline));
        for (const QLine& mark : mImposition.CutMarks())
            painter.drawLine(mark);
    }
    for (const PlacedPage& placed : mSides[side]) {
        painter.save();
        painter.translate(placed.origin);
        mPages[placed.page].Paint(painter);
        painter.restore();
    }
}
