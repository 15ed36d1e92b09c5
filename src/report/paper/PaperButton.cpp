/*
 * Links the template's control kind to a function that makes the button, and paints that button as
 * a caption with a sheet of paper above it. ShowPaper stores what to draw and asks for a repaint;
 * DrawButton later reads those fields and has the report library draw the sheet between the start
 * and the end of a preview.
 */
#include "report/paper/PaperButton.h"

#include "platform/templates/ControlKind.h"
#include "report/ReportLibrary.h"
#include "res/ReportControls.h"

#include <QPainter>

namespace {

constexpr QSize kSheet{85, 110};
constexpr QMargins kAroundSheet{7, 7, 7, 7};
constexpr int kBelowCaption = 4;

QWidget* MakePaperButton(const tpl::Node& node, QWidget* parent)
{
    auto* button = new PaperHandlingSmartButton(parent);
    button->setText(node.text);
    return button;
}

const ControlKind kKind{tpl::PaperButton::kKind, MakePaperButton};

} // namespace

PaperHandlingSmartButton::PaperHandlingSmartButton(QWidget* parent) : RVSmartButton(parent)
{
    SetDefaultBorder(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PaperHandlingSmartButton::ShowPaper(PageFormat paper, PaperPicture picture, std::optional<TestPage> testPage)
{
    mPaper = paper;
    mPicture = picture;
    mTestPage = testPage;
    update();
}

QSize PaperHandlingSmartButton::sizeHint() const
{
    // With no caption this is 85 + 14 by 110 + 14, so 99 by 124; a caption adds the height of one
    // line of text.
    return kSheet.grownBy(kAroundSheet) + QSize(0, CaptionHeight());
}

int PaperHandlingSmartButton::CaptionHeight() const
{
    return text().isEmpty() ? 0 : fontMetrics().height();
}

void PaperHandlingSmartButton::DrawButton(QPainter& painter, const QRect& rect, bool /*pushed*/, bool /*disabled*/)
{
    painter.drawText(rect.adjusted(0, 0, 0, -kBelowCaption), Qt::AlignHCenter | Qt::AlignBottom, text());

    // The caption is drawn before this check, so the button keeps its text when the library cannot
    // be used.
    const ReportLibraryUse library;
    if (!library)
        return;
    const QRectF sheet = rect.marginsRemoved(kAroundSheet).adjusted(0, 0, 0, -CaptionHeight());
    painter.translate(sheet.topLeft());
    // The library draws in the units of kLetterSheet, and the scale fits that sheet to the button.
    // The painter stays moved and scaled afterwards, so anything placed by `rect` has to be drawn
    // earlier, as the caption is.
    painter.scale(sheet.width() / kLetterSheet.width(), sheet.height() / kLetterSheet.height());
    ReportExports().PRSTARTPREVIEW(&painter);
    ReportExports().DRAWPAPER(kLetterSheet, mPaper, mPicture);
    if (mTestPage)
        ReportExports().DRAWTESTPAGE(mTestPage->pass, mTestPage->sheet);
    ReportExports().PRENDPREVIEW();
}
