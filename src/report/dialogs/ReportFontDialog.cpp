#include "report/dialogs/ReportFontDialog.h"

#include "res/Strings.h"
#include "res/ids/PrintOptions.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>

#include <algorithm>

std::optional<ReportFont> ChooseReportFont(QWidget* parent, const ReportFont& current)
{
    // A face that is not installed is shown as the one that stands in for it.
    const QString shownFace = QFontInfo(QFont(current.face)).family();
    QFontDialog dialog(parent);
    dialog.setWindowTitle(LoadString(Str::ReportFontCaption));
    dialog.setOptions(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(QFont(shownFace, current.points, current.weight > 0 ? current.weight : -1, current.italic));
    for (QCheckBox* effect : dialog.findChildren<QCheckBox*>())
        effect->parentWidget()->hide(); // reports are neither underlined nor struck out
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    const QFont font = dialog.selectedFont();
    return ReportFont{.face = font.family() == shownFace ? current.face : font.family(),
                      .points = std::max(font.pointSize(), 1),
                      .weight = font.weight(),
                      .italic = font.italic()};
}

QString DescribeFontStyle(const ReportFont& font)
{
    const StrId style = font.italic                               ? Str::ReportFontItalic
                        : font.weight > ReportFont::kNormalWeight ? Str::ReportFontBold
                                                                  : Str::ReportFontNormal;
    return FormatString(Str::ReportFontSummary, LoadString(style), font.points);
}
