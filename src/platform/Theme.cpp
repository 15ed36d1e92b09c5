/*
 * Gives the application its look. ClassicStyle draws a few elements itself and leaves the rest to
 * Qt's "Windows" style, which it wraps. Its own drawing takes most colours from the palette in the
 * style option, and ApplyTheme installs ClassicPalette for that, so a change to the palette also
 * changes what the style paints.
 */
#include "platform/Theme.h"

#include "platform/Bevels.h"
#include "platform/Colors.h"
#include "platform/Pictures.h"
#include "res/ids/Pictures.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

constexpr int kFontPoints = 9;

/// The stock one is made of jagged arcs, which show on a fine screen.
void DrawRadioButton(QPainter& painter, const QStyleOption& option)
{
    constexpr qreal kDotRadius = 2.25;
    // A pen one pixel wide covers half a pixel on either side of its path. In a rectangle 12 wide
    // the path runs from 0.5 to 11.5, so the ring fills 0 to 12 and is not cut off.
    const QRectF ring = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    // The inside turns from the field colour to button grey when the control is disabled or held
    // down.
    const bool isLit = option.state.testFlag(QStyle::State_Enabled) && !option.state.testFlag(QStyle::State_Sunken);
    // Dark at the top left and lighter at the bottom right, which makes the ring look sunken.
    QLinearGradient rim(ring.topLeft(), ring.bottomRight());
    rim.setColorAt(0, Color::Black);
    rim.setColorAt(1, Color::DarkGray);

    // The painter is the caller's, so antialiasing, pen and brush must not outlast this function.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(rim, 1));
    painter.setBrush(isLit ? option.palette.base() : option.palette.button());
    painter.drawEllipse(ring);
    if (option.state.testFlag(QStyle::State_On)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(option.palette.text());
        painter.drawEllipse(ring.center(), kDotRadius, kDotRadius);
    }
    painter.restore();
}

/// The same frame as a picture button has.
void DrawPushButton(QPainter& painter, const QStyleOptionButton& button)
{
    painter.fillRect(button.rect, button.palette.button());
    // State_On makes a toggle button that is switched on look pushed, as one held down does.
    DrawButtonFrame(painter, button.rect,
                    {.pushed = button.state.testAnyFlags(QStyle::State_Sunken | QStyle::State_On),
                     .isDefault = button.features.testFlag(QStyleOptionButton::DefaultButton)});
}

// Each override handles its few cases and must pass everything else to QProxyStyle, or those
// controls would not be drawn.
class ClassicStyle : public QProxyStyle
{
public:
    ClassicStyle() : QProxyStyle("Windows") {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_IndicatorRadioButton)
            DrawRadioButton(*painter, *option);
        else if (element == PE_IndicatorCheckBox && option->state.testFlag(State_NoChange))
            DrawUndecidedCheckBox(*painter, *option, widget);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // Null when the option is of another type; the element then goes to the stock style.
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element == CE_PushButtonBevel && button)
            DrawPushButton(*painter, *button);
        else if (element == CE_MenuBarEmptyArea) // The stock one has a line that stops short of the items.
            painter->fillRect(option->rect, option->palette.button());
        else
            QProxyStyle::drawControl(element, option, painter, widget);
    }

    // The stock combo box is grey, as if it were disabled.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control != CC_ComboBox || !combo)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);

        // The combo box is drawn in two passes. This one draws the frame alone, with the field
        // colour put in place of the button colour.
        QStyleOptionComboBox field = *combo;
        // Masks rather than sets, so the frame is drawn only if the caller asked for it.
        field.subControls &= SC_ComboBoxFrame;
        field.palette.setBrush(QPalette::Button, combo->palette.base());
        QProxyStyle::drawComplexControl(control, &field, painter, widget);

        // The second pass draws the remaining parts with the untouched palette, so that the arrow
        // button stays grey. Leaving the frame in would paint over the first pass.
        QStyleOptionComboBox rest = *combo;
        rest.subControls.setFlag(SC_ComboBoxFrame, false);
        QProxyStyle::drawComplexControl(control, &rest, painter, widget);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        // QMessageBox takes its icons from the style, so message boxes show the program's own
        // pictures.
        switch (icon) {
        case SP_MessageBoxInformation:
            return LoadIcon(Icon::Information);
        case SP_MessageBoxQuestion:
            return LoadIcon(Icon::Question);
        case SP_MessageBoxWarning:
            return LoadIcon(Icon::Warning);
        case SP_MessageBoxCritical:
            return LoadIcon(Icon::Stop);
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        switch (hint) {
        // Underlines the shortcut letters all the time, not just while Alt is held.
        case SH_UnderlineShortcut:
            return 1;
        // Dialog buttons carry no icons, disabled text gets no light shadow, and one click on a
        // list item selects without activating it.
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
        case SH_ItemView_ActivateItemOnSingleClick:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }

private:
    // The stock third state is too easily taken for a tick.
    void DrawUndecidedCheckBox(QPainter& painter, const QStyleOption& option, const QWidget* widget) const
    {
        constexpr int kInset = 3;
        // Works on a copy whose third state is cleared, so the stock style draws an empty box. The
        // square then goes on top.
        QStyleOption empty = option;
        empty.state.setFlag(State_NoChange, false).setFlag(State_Off);
        QProxyStyle::drawPrimitive(PE_IndicatorCheckBox, &empty, &painter, widget);
        // An inset of 3 on each side leaves a square of 7 in a box of 13.
        painter.fillRect(option.rect.adjusted(kInset, kInset, -kInset, -kInset), option.palette.dark());
    }
};

QPalette ClassicPalette()
{
    // The constructor takes window text, button, light, dark, mid, text, bright text, base and
    // window, in this order. All are colours, so a swap would still compile. The remaining roles
    // are set one by one below.
    QPalette palette(Color::Text, Color::LightGray, Color::White, Color::DarkGray, QColor(160, 160, 160), Color::Text,
                     Color::White, Color::Window, Color::LightGray);
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Shadow, Color::Text);
    palette.setColor(QPalette::Highlight, Color::Highlight);
    palette.setColor(QPalette::HighlightedText, Color::HighlightText);
    palette.setColor(QPalette::Link, Color::Highlight);
    palette.setColor(QPalette::PlaceholderText, Color::DarkGray);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, Color::DarkGray);
    // Disabled fields turn grey, and so do disabled combo boxes, whose frame pass uses this base
    // colour.
    palette.setColor(QPalette::Disabled, QPalette::Base, Color::LightGray);
    return palette;
}

} // namespace

void ApplyTheme()
{
    // Dialogs and menu bars drawn by the desktop would ignore the style below.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The application takes ownership of the style.
    QApplication::setStyle(new ClassicStyle);
    QApplication::setPalette(ClassicPalette());

    QFont font("Liberation Sans", kFontPoints);
    // Where Liberation Sans is missing, Qt picks another font without serifs.
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    QApplication::setWindowIcon(LoadIcon(Icon::Application));
}
