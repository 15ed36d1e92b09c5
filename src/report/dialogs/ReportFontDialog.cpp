#include "report/dialogs/ReportFontDialog.h"

#include "res/Strings.h"
#include "res/ids/PrintOptions.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>

#include <algorithm>

namespace {

constexpr int kSampleHeight = 80;

// Reports are neither underlined nor struck out. The sample took its height from the group of those two.
void HideEffects(const QFontDialog& dialog)
{
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        if (group->findChild<QCheckBox*>())
            group->hide();
        else
            group->setMinimumHeight(kSampleHeight);
    }
}

} // namespace

std::optional<ReportFont> ChooseReportFont(QWidget* parent, const ReportFont& current)
{
    // A face that is not installed is shown as the one that stands in for it.
    const QString shownFace = QFontInfo(QFont(current.face)).family();
    QFontDialog dialog(parent);
    dialog.setWindowTitle(LoadString(Str::ReportFontCaption));
    dialog.setOptions(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(QFont(shownFace, current.points, current.weight > 0 ? current.weight : -1, current.italic));
    HideEffects(dialog);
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
