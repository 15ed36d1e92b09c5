/*
 * Paints a progress bar by hand on top of QProgressBar, whose own range stays at 0 to 100 while
 * the task's 64-bit counts are kept beside it. SetProgress scales the counts to a percentage, and
 * Initialize and Step both go through it. A text from the caller takes the place of the percentage
 * in the drawing and in what screen readers are told.
 */
#include "ui/progress/Thermometer.h"

#include "platform/Colors.h"
#include "platform/templates/ControlKind.h"
#include "res/ToolkitControls.h"
#include "ui/AccessibleParts.h"
#include "ui/drawing/Gdi.h"
#include "ui/edits/AccessibleValue.h"

#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>

namespace {

// The bar moves in whole percent, so a task of any size repaints it a hundred times at most.
constexpr int kFull = 100;
constexpr int kWidthInCharacters = 40;
constexpr int kBorder = 2;
constexpr int kPadding = 3;

const ControlKind kKind{tpl::Thermometer::kKind, ControlKind::Plain<MNThermometerControl>};

/// The percentage done, and in the description the text that the bar shows in its place.
class AccessibleThermometer : public AccessibleValueWidget
{
public:
    explicit AccessibleThermometer(MNThermometerControl* bar) : AccessibleValueWidget(bar, QAccessible::ProgressBar) {}

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Value)
            return Bar().text();
        // The base class's text() is called by name to get the plain percentage. Where the bar's
        // own text differs from it, a message is being shown, and it serves as the description
        // unless the widget already has one.
        if (kind == QAccessible::Description && text.isEmpty() && Bar().text() != Bar().QProgressBar::text())
            return Bar().text();
        return text;
    }

    QVariant currentValue() const override { return Bar().value(); }
    QVariant minimumValue() const override { return Bar().minimum(); }
    QVariant maximumValue() const override { return Bar().maximum(); }
    QVariant minimumStepSize() const override { return 1; }
    void setCurrentValue(const QVariant&) override {} // the task alone moves it

private:
    const MNThermometerControl& Bar() const { return static_cast<const MNThermometerControl&>(*widget()); }
};

} // namespace

MNThermometerControl::MNThermometerControl(QWidget* parent) : QProgressBar(parent)
{
    InstallAccessibleInterface<MNThermometerControl, AccessibleThermometer>();
    setRange(0, kFull);
    setValue(0);
}

void MNThermometerControl::Initialize(std::int64_t position, std::int64_t range, int step)
{
    mStep = step;
    SetProgress(position, range);
}

void MNThermometerControl::SetProgress(std::int64_t done, std::int64_t total)
{
    mDone = done;
    mTotal = total;
    // The count is clamped before it is scaled, so -5 of 200 gives 0 and 250 of 200 gives 100. The
    // division rounds down: 199 of 200 gives 99, and the bar is full only when the count reaches
    // the total. A total of zero or less leaves the bar empty instead of dividing by it.
    setValue(total > 0 ? static_cast<int>(std::clamp<std::int64_t>(done, 0, total) * kFull / total) : 0);
}

void MNThermometerControl::Step()
{
    // mDone is stored as it comes, not clamped, so steps past the total still add up while the bar
    // stays at 100.
    SetProgress(mDone + mStep, mTotal);
}

void MNThermometerControl::SetText(const QString& text)
{
    mText = text;
    // The value has not changed, so nothing else would ask for a repaint or tell screen readers of
    // the new text.
    update();
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

QString MNThermometerControl::text() const
{
    // With no range there is nothing to count, so no percentage either.
    if (mText.isEmpty())
        return mTotal > 0 ? QProgressBar::text() : QString();
    return mText;
}

QSize MNThermometerControl::sizeHint() const
{
    // Border and padding count on both sides: a font 16 pixels high gives 16 + 2 * (2 + 3) = 26.
    return {kWidthInCharacters * fontMetrics().averageCharWidth(), fontMetrics().height() + 2 * (kBorder + kPadding)};
}

void MNThermometerControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    RVGdi::Draw3DRect(painter, rect(), Relief::Sunken);
    RVGdi::FrameRect(painter, rect().adjusted(1, 1, -1, -1), Color::Black);

    const QRect tube = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    const QString label = fontMetrics().elidedText(text(), Qt::ElideRight, tube.width());
    // The label is laid out in the whole tube both times, and only the clip differs. A letter that
    // the edge of the filling cuts through therefore changes colour at that edge. The active
    // colours are named outright, so the bar looks the same in a window that is not active.
    const auto draw = [&](const QRect& part, QPalette::ColorRole fill, QPalette::ColorRole ink) {
        painter.setClipRect(part);
        painter.fillRect(part, palette().color(QPalette::Active, fill));
        painter.setPen(palette().color(QPalette::Active, ink));
        painter.drawText(tube, Qt::AlignCenter, label);
    };
    // At 25 percent of a tube 200 pixels wide, 50 are filled: the empty part begins 50 pixels in,
    // and the filled part takes the first 50.
    const int filled = tube.width() * value() / kFull;
    draw(tube.adjusted(filled, 0, 0, 0), QPalette::Base, QPalette::Text);
    draw(QRect(tube.topLeft(), QSize(filled, tube.height())), QPalette::Highlight, QPalette::HighlightedText);
}
