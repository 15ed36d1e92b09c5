/*
 * Works out how paper must lie in the tray for a pass, and shows it as a picture, as words and on
 * printed test and instruction sheets. A PaperPicture number packs which face is up, which edge
 * goes first and whether the paper is half size; PictureOf packs it and LoadingOf unpacks the
 * first two. LoadingPicture chooses the number from the printer's handling, and
 * LoadingInstructions and DrawPaper both read it, so that words and picture agree.
 */
#include "rvreport/windows/PaperPictures.h"

#include "res/Strings.h"
#include "res/ids/Printing.h"
#include "rvreport/layout/JobFont.h"
#include "rvreport/sheets/Imposition.h"

#include <QPainter>

namespace {

constexpr int kPicturesPerSet = 4;
constexpr int kWidth = kLetterSheet.width();
constexpr int kHeight = kLetterSheet.height();
constexpr int kWordEm = 1150; // of the word that tells the front from the back
constexpr int kWordAlignment = Qt::AlignHCenter | Qt::AlignBottom;

struct Loading
{
    bool frontUp;
    bool topFirst;
};

// The remainder drops the half-size offset, so 6 and 2 give the same loading. This needs the four
// basic pictures at values 0 to 3, with the half-size ones after them in the same order.
Loading LoadingOf(PaperPicture picture)
{
    const auto basic = PaperPicture(int(picture) % kPicturesPerSet);
    return {basic == PaperPicture::FrontUpright || basic == PaperPicture::FrontUpsideDown,
            basic == PaperPicture::FrontUpright || basic == PaperPicture::BackUpright};
}

PaperPicture PictureOf(Loading loading, PageFormat paper)
{
    const PaperPicture basic = loading.frontUp
                                   ? (loading.topFirst ? PaperPicture::FrontUpright : PaperPicture::FrontUpsideDown)
                                   : (loading.topFirst ? PaperPicture::BackUpright : PaperPicture::BackUpsideDown);
    return PaperPicture(int(basic) + (paper == PageFormat::Half ? kPicturesPerSet : 0));
}

void DrawWords(QPainter& painter, const QRect& box, const QString& text, int em, int flags, bool bold = false)
{
    QFont font = ScalableFont("Arial", em);
    font.setBold(bold);
    painter.setFont(font);
    painter.drawText(box, flags | Qt::TextWordWrap, text);
}

// Points up from `tip`: at size 1300 the head is 1300 wide and 650 high, and a shaft 432 wide runs
// down to 1300 below the tip. The pen is restored because callers go on to draw words with it.
void DrawArrow(QPainter& painter, QPoint tip, int size)
{
    const int half = size / 2;
    const int shaft = size / 6;
    const QPolygon arrow{{0, 0},         {half, half},   {shaft, half}, {shaft, size},
                         {-shaft, size}, {-shaft, half}, {-half, half}};
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow.translated(tip));
    painter.restore();
}

// The pages of pre-cut paper, each with the holes along its binding edge.
void DrawPerforations(QPainter& painter, PageFormat paper)
{
    const Imposition imposition = Imposition::Of(paper);
    // A wide sheet is turned so that its right edge comes to the top, and the left edge of each
    // page, where the holes are, faces the bottom. The painter stays turned, so the caller has to
    // save and restore it.
    if (imposition.sheet.width() > imposition.sheet.height())
        painter.setTransform(QTransform().translate(0, kHeight).rotate(-90), true);

    const bool wholeSheet = imposition.PagesPerSide() == 1;
    const int holes = wholeSheet || paper == PageFormat::Half ? 3 : 6;
    const int radius = holes == 3 ? 210 : 130;
    for (int position = 0; position < imposition.PagesPerSide(); ++position) {
        const QRect page = imposition.PageRect(position);
        if (!wholeSheet) {
            painter.setPen(QPen(Qt::gray, 70, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(page);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::darkGray);
        for (int hole = 0; hole < holes; ++hole) {
            // Each hole sits in the middle of its share of the height: three holes on a page 8500
            // high come at 1416, 4250 and 7083 below its top. The centre is 2.5 radii in from the
            // left edge, or 525 for a radius of 210.
            const int y = page.top() + page.height() * (2 * hole + 1) / (2 * holes);
            painter.drawEllipse(QPoint(page.left() + 5 * radius / 2, y), radius, radius);
        }
    }
}

} // namespace

PaperPicture LoadingPicture(const PaperHandling& handling, PrintPass pass, PageFormat paper)
{
    // A stack that goes back in lies with its front up unless `reprintsSameSide` is set. A printer
    // that does both sides itself falls through and gets the same picture as for the first pass.
    if (pass == PrintPass::Second && !handling.printsBothSides)
        return PictureOf({!handling.reprintsSameSide, true}, paper);
    if (paper == PageFormat::PlainPaper)
        return PaperPicture::FrontUpright;
    // The test has half-size paper loaded upside down.
    return PictureOf({handling.printsOnFront, handling.printsUpright != (paper == PageFormat::Half)}, paper);
}

QString LoadingInstructions(PaperPicture picture, PageFormat paper)
{
    const Loading loading = LoadingOf(picture);
    const bool plain = paper == PageFormat::PlainPaper;
    return FormatString(plain ? Str::LoadPlainPaper : Str::LoadCutPaper,
                        LoadString(loading.frontUp ? Str::FacingUp : Str::FacingDown),
                        LoadString(loading.topFirst ? Str::TopEdge : Str::BottomEdge));
}

void DrawPaper(QPainter& painter, PageFormat paper, PaperPicture picture)
{
    const Loading loading = LoadingOf(picture);
    const QRect sheet(QPoint(), kLetterSheet);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 80));
    const QColor paperColour = loading.frontUp ? QColor(Qt::white) : QColor(236, 236, 236);
    painter.setBrush(paperColour);
    // The inset is half the pen's width, which keeps the whole outline within the sheet.
    painter.drawRect(sheet.adjusted(40, 40, -40, -40));

    // From here on the holes and the word turn together with the paper.
    if (!loading.topFirst)
        painter.setTransform(QTransform().translate(kWidth, kHeight).rotate(180), true);
    if (paper != PageFormat::PlainPaper) {
        painter.save();
        // Seen from behind, the holes lie on the other side. The mirroring is undone before the
        // word is drawn, which would otherwise read backwards.
        if (!loading.frontUp)
            painter.setTransform(QTransform().translate(kWidth, 0).scale(-1, 1), true);
        DrawPerforations(painter, paper);
        painter.restore();
    }
    // The word stands clear of the cut lines and the holes that it would otherwise cross.
    const QString word = LoadString(loading.frontUp ? Str::PaperFront : Str::PaperBack);
    const QRect wordBox = sheet.adjusted(0, 0, 0, -500);
    QFont font = ScalableFont("Arial", kWordEm);
    font.setBold(true);
    painter.setFont(font);
    // The word is measured with the font and flags that DrawWords will use, so that the patch fits
    // it. The patch must go over the perforations and under the word; it reaches 287 beyond the
    // word at either end.
    const QRect inked = painter.boundingRect(wordBox, kWordAlignment | Qt::TextWordWrap, word);
    painter.fillRect(inked.adjusted(-kWordEm / 4, 0, kWordEm / 4, 0), paperColour);
    painter.setPen(QColor(112, 112, 112));
    DrawWords(painter, wordBox, word, kWordEm, kWordAlignment, true);
    painter.restore();
}

void DrawTestPicture(QPainter& painter, int pass, int sheet)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    DrawArrow(painter, {kWidth / 2, 1900}, 1300);
    DrawWords(painter, {0, 3300, kWidth, 1400}, LoadString(Str::ThisEndUp), 1050, Qt::AlignCenter);
    DrawWords(painter, {0, 4800, kWidth, 4000}, FormatString(Str::TestPassAndSheet, pass, sheet).replace(", ", "\n"),
              1500, Qt::AlignCenter, true);
    painter.restore();
}

// The two passes print at different heights, so that both can be read if they land on the same side.
void DrawTestSheet(QPainter& painter, int pass, int sheet)
{
    const auto line = [](int top, int height) { return QRect(1000, top, kWidth - 2000, height); };
    const QString name = FormatString(Str::TestPassAndSheet, pass, sheet);
    painter.setPen(Qt::black);
    // The name from pass 1 stands at 2400 to 3100 and that of a later pass at 5600 to 6300. Each
    // pass has its own arrow, so the way up can be told for both.
    if (pass != 1) {
        DrawArrow(painter, {kWidth / 2, 4700}, 800);
        DrawWords(painter, line(5600, 700), name, 500, Qt::AlignCenter, true);
        return;
    }
    DrawArrow(painter, {kWidth / 2, 700}, 800);
    DrawWords(painter, line(1600, 700), LoadString(Str::ThisEndUp), 500, Qt::AlignCenter, true);
    DrawWords(painter, line(2400, 700), name, 500, Qt::AlignCenter, true);
    DrawWords(painter, line(3400, 1500), LoadString(Str::TestReloadDirections), 190, Qt::AlignHCenter);
}

void DrawInstructionSheet(QPainter& painter, const PaperHandling& handling, PageFormat paper, const QString& title,
                          const QString& printer)
{
    constexpr int kLeft = 1000;
    constexpr int kRight = kWidth - 1000;
    constexpr int kTextLeft = 3100;
    constexpr double kPictureScale = 0.2;
    constexpr std::pair<PrintPass, StrId> kSections[] = {{PrintPass::SingleSided, Str::SingleSidedPrinting},
                                                         {PrintPass::First, Str::DoubleSidedFirstPass},
                                                         {PrintPass::Second, Str::DoubleSidedSecondPass}};

    painter.setPen(Qt::black);
    DrawWords(painter, {kLeft, 700, kRight - kLeft, 450}, LoadString(Str::PaperHandlingInstructions), 300,
              Qt::AlignLeft, true);
    DrawWords(painter, {kLeft, 1150, kRight - kLeft, 400}, title + " – " + printer, 170, Qt::AlignLeft);

    int top = 1650;
    for (const auto& [pass, heading] : kSections) {
        const PaperPicture picture = LoadingPicture(handling, pass, paper);
        // With automatic two-sided printing the words say that there is no second pass, but a
        // picture is drawn all the same.
        const bool automatic = pass == PrintPass::Second && handling.printsBothSides;
        painter.setPen(QPen(Qt::black, 8));
        painter.drawLine(kLeft, top, kRight, top);
        DrawWords(painter, {kTextLeft, top + 300, kRight - kTextLeft, 400}, LoadString(heading), 210, Qt::AlignLeft,
                  true);
        DrawWords(painter, {kTextLeft, top + 750, kRight - kTextLeft, 1800},
                  automatic ? LoadString(Str::NoSecondPass) : LoadingInstructions(picture, paper), 165, Qt::AlignLeft);

        painter.save();
        // Translating before scaling keeps the offset in sheet units. The picture comes out 1700
        // by 2200, so a section's 2850 leaves 350 free beneath it.
        painter.translate(kLeft, top + 300);
        painter.scale(kPictureScale, kPictureScale);
        DrawPaper(painter, paper, picture);
        painter.restore();
        top += 2850;
    }
}
