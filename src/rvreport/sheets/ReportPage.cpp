/*
 * Collects the texts, rules and bars of one page and paints them later. The Add methods only
 * store, in page coordinates, and Append merges another page at an offset. Painting goes from bars
 * to rules to texts, so text lies on top. Texts keep a pointer to their font, which has to outlive
 * the page.
 */
#include "rvreport/sheets/ReportPage.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kLeaderDot = 10;
constexpr double kLeaderSpacing = 4.5; // in dots

QColor ColorOf(Ink ink)
{
    return ink == Ink::Black ? QColor(Qt::black) : QColor(96, 96, 96);
}

// Control characters have no glyph and would print as boxes.
QString Printable(QString text)
{
    const auto isControl = [](QChar character) { return character.category() == QChar::Other_Control; };
    // Searches through const iterators first, because begin() on a shared string would copy it
    // even when nothing has to be replaced.
    if (std::any_of(text.cbegin(), text.cend(), isControl))
        std::replace_if(text.begin(), text.end(), isControl, QChar(u' '));
    return text;
}

} // namespace

void ReportPage::AddText(QPoint at, const QString& text, const JobFont& font, Justification alignment, Ink ink,
                         const QRect& clip)
{
    if (text.isEmpty())
        return;
    QRect neededClip;
    // Measuring is skipped for plain left-aligned text, which needs no width.
    if (alignment != Justification::Left || !clip.isNull()) {
        const int width = font.Width(text);
        if (alignment != Justification::Left)
            at.rx() -= alignment == Justification::Right ? width : width / 2;
        // The clip is kept only if the text reaches beyond it, which spares the painter a save and
        // restore. A null clip stays null and means no clipping.
        if (!clip.contains(QRect(at, QSize(width, font.lineHeight))))
            neededClip = clip;
    }
    mTexts.push_back({at + QPoint(0, font.ascent), Printable(text), &font, ink, neededClip});
}

void ReportPage::AddRule(const QLine& line, int thickness, Ink ink)
{
    mRules.push_back({line, thickness, ink, false});
}

void ReportPage::AddLeader(const QLine& line)
{
    mRules.push_back({line, kLeaderDot, Ink::Gray, true});
}

void ReportPage::AddFrame(const QRect& rect)
{
    AddRule({rect.topLeft(), rect.topRight()});
    AddRule({rect.topRight(), rect.bottomRight()});
    AddRule({rect.bottomRight(), rect.bottomLeft()});
    AddRule({rect.bottomLeft(), rect.topLeft()});
}

void ReportPage::AddBar(const QRect& rect)
{
    mBars.push_back(rect);
}

// The texts are moved out, so `part` must be another page and its texts are not to be used
// afterwards.
void ReportPage::Append(ReportPage&& part, QPoint offset)
{
    for (Text& text : part.mTexts) {
        text.baseline += offset;
        text.clip.translate(offset);
        mTexts.push_back(std::move(text));
    }
    for (Rule& rule : part.mRules) {
        rule.line.translate(offset);
        mRules.push_back(rule);
    }
    for (const QRect& bar : part.mBars)
        mBars.push_back(bar.translated(offset));
}

void ReportPage::Paint(QPainter& painter) const
{
    for (const QRect& bar : mBars)
        painter.fillRect(QRectF(bar), Qt::black);
    PaintRules(painter);
    PaintTexts(painter);
}

void ReportPage::PaintRules(QPainter& painter) const
{
    for (const Rule& rule : mRules) {
        // Thin strokes that run past both edges of a zoomed preview get lost; filled shapes do not.
        if (!rule.dotted && (rule.line.dx() == 0 || rule.line.dy() == 0)) {
            // Lines may run right to left, as the bottom of a frame does, and normalizing gives
            // them a positive length. Growing by half the thickness on all sides also closes the
            // corners of a frame.
            const QRectF line = QRectF(QPointF(rule.line.p1()), QPointF(rule.line.p2())).normalized();
            painter.fillRect(line + QMarginsF(1, 1, 1, 1) * rule.thickness / 2, ColorOf(rule.ink));
            continue;
        }
        // The dash pattern counts in pen widths, so a leader of thickness 10 has dots 10 long with
        // gaps of 45. Flat caps keep the dots from growing into the gaps.
        QPen pen(ColorOf(rule.ink), rule.thickness, Qt::SolidLine, Qt::FlatCap);
        if (rule.dotted)
            pen.setDashPattern({1, kLeaderSpacing});
        painter.setPen(pen);
        painter.drawLine(rule.line);
    }
}

void ReportPage::PaintTexts(QPainter& painter) const
{
    const Text* previous = nullptr;
    for (const Text& text : mTexts) {
        // Fonts are compared by address, and the painter is touched only when something changes.
        if (!previous || text.font != previous->font)
            painter.setFont(text.font->font);
        if (!previous || text.ink != previous->ink)
            painter.setPen(ColorOf(text.ink));
        previous = &text;

        if (text.clip.isNull()) {
            painter.drawText(text.baseline, text.text);
            continue;
        }
        // Saved after the font and pen are set, so restoring removes the clip alone and the
        // painter still matches `previous`.
        painter.save();
        painter.setClipRect(text.clip, Qt::IntersectClip);
        painter.drawText(text.baseline, text.text);
        painter.restore();
    }
}
