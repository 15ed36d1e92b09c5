/*
 * Asks the user to put the printed stack back, with words and a small picture that both follow
 * `reprintsSameSide`, and tells the caller whether to go on.
 */
#include "rvreport/windows/ReloadPrompt.h"

#include "res/Strings.h"
#include "res/ids/Printing.h"
#include "rvreport/windows/PaperPictures.h"

#include <QMessageBox>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr QSize kPictureSize{102, 132};

QPixmap PaperPixmap(PaperPicture picture, qreal pixelRatio)
{
    QPixmap pixmap(kPictureSize * pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setWindow({QPoint(), kLetterSheet});
    DrawPaper(painter, PageFormat::PlainPaper, picture);
    painter.end();
    // Set after painting, so that the sheet is first mapped onto the real pixels, 204 by 264 at a
    // ratio of 2, and then shown at 102 by 132.
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
}

} // namespace

bool AskToReload(QWidget* parent, const PaperHandling& handling, bool sideways)
{
    // For a sideways job the words name the right edge, since that is what the spooler puts at the
    // top of the paper.
    const QString text =
        FormatString(Str::ReloadStack, LoadString(handling.reprintsSameSide ? Str::FacingDown : Str::FacingUp),
                     LoadString(sideways ? Str::RightEdge : Str::TopEdge));
    QMessageBox box(QMessageBox::NoIcon, LoadString(Str::ReloadCaption), text, QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.setObjectName("ReloadPrompt");
    box.setIconPixmap(
        PaperPixmap(LoadingPicture(handling, PrintPass::Second, PageFormat::PlainPaper), box.devicePixelRatioF()));
    return box.exec() == QMessageBox::Ok;
}
