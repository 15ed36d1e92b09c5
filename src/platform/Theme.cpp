#include "platform/Theme.h"

#include "platform/Colors.h"
#include "platform/Pictures.h"
#include "res/ids/Pictures.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

constexpr int kFontPoints = 9;

class ClassicStyle : public QProxyStyle
{
public:
    ClassicStyle() : QProxyStyle("Windows") {}

    // The stock third state of a check box is too easily taken for a tick.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_IndicatorCheckBox || !option->state.testFlag(State_NoChange))
            return QProxyStyle::drawPrimitive(element, option, painter, widget);

        constexpr int kInset = 3;
        QStyleOption empty = *option;
        empty.state.setFlag(State_NoChange, false).setFlag(State_Off);
        QProxyStyle::drawPrimitive(element, &empty, painter, widget);
        painter->fillRect(option->rect.adjusted(kInset, kInset, -kInset, -kInset), option->palette.dark());
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        switch (hint) {
        case SH_UnderlineShortcut:
            return 1;
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_ItemView_ActivateItemOnSingleClick:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

QPalette ClassicPalette()
{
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
    palette.setColor(QPalette::Disabled, QPalette::Base, Color::LightGray);
    return palette;
}

} // namespace

void ApplyTheme()
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setStyle(new ClassicStyle);
    QApplication::setPalette(ClassicPalette());

    QFont font("Liberation Sans", kFontPoints);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    QApplication::setWindowIcon(LoadIcon(Icon::Application));
}
