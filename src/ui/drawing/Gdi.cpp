/*
 * Provides drawing and window helpers that keep no state of their own between calls. Greyed
 * pictures come from turning brightness into opacity, and pastel brushes for poor displays from
 * small tiled patterns; the tables and functions at the top serve these two. The rest draws
 * frames, converts coordinates, picks a parent for dialogs and adjusts combo boxes.
 */
#include "ui/drawing/Gdi.h"

#include "platform/Bevels.h"
#include "platform/Colors.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Pictures have soft edges, so a pixel counts as light by its brightness: from just under the
// light grey of a button's face upwards, which takes in white and yellow.
constexpr int kLightFrom = 176;
// Pixels up to this brightness keep their full opacity. From here to kLightFrom they fade evenly,
// so that soft edges stay soft.
constexpr int kDarkUpTo = 144;

// Gives the opacity of the greyed pixel. An opaque pixel of brightness 160 gets 255 * 16 / 32 =
// 127, and one of 176 or more gets 0. Multiplying by the pixel's own alpha keeps transparent areas
// transparent.
int Darkness(QRgb pixel)
{
    const int brightness = std::clamp(qGray(pixel), kDarkUpTo, kLightFrom);
    return qAlpha(pixel) * (kLightFrom - brightness) / (kLightFrom - kDarkUpTo);
}

// Rows from the bottom up: White, Light grey, Green, Cyan, Yellow.
using Pattern = std::array<std::string_view, 4>;
constexpr Pattern kPaleGreen{"WLWLWLWL", "LWGWLWGW", "WLWLWLWL", "GWLWGWLW"};
constexpr Pattern kPaleBlue{"LCLWLCLW", "CLCLCLCL", "LWLCLWLC", "CLCLCLCL"};
constexpr Pattern kPaleYellow{"YWYWYWYW", "WYWYWYWY", "YWYWYWYW", "WYWYWYWY"};
constexpr int kPatternSize = 8;
// In bits per pixel: 8 bits are 256 colours, enough for a solid brush.
constexpr int kSolidFromDepth = 8;

struct PastelPattern
{
    QColor color;
    Pattern pattern;
};

// Shades without a pattern of their own borrow one: orange and pink use the yellow, violet the
// blue.
constexpr PastelPattern kPastelPatterns[] = {
    {Color::PastelYellow, kPaleYellow}, {Color::PastelOrange, kPaleYellow}, {Color::PastelViolet, kPaleBlue},
    {Color::PastelPink, kPaleYellow},   {Color::PastelGreen, kPaleGreen},   {Color::PastelBlue, kPaleBlue},
};

QColor PatternColor(char letter)
{
    switch (letter) {
    case 'L':
        return Color::LightGray;
    case 'G':
        return Color::Green;
    case 'C':
        return Qt::cyan;
    case 'Y':
        return Color::Yellow;
    default:
        return Color::White;
    }
}

QImage PatternImage(const Pattern& pattern)
{
    QImage image(kPatternSize, kPatternSize, QImage::Format_RGB32);
    for (int row = 0; row < kPatternSize; ++row) {
        // Pattern row 0 lands on the lowest image line, and the four rows are used twice to fill
        // eight: row 5 takes pattern row 1 and lands on y 2.
        for (int x = 0; x < kPatternSize; ++x)
            image.setPixelColor(x, kPatternSize - 1 - row, PatternColor(pattern[row % pattern.size()][x]));
    }
    return image;
}

} // namespace

QPixmap RVGdi::CreateDisabledBitmap(const QPixmap& picture)
{
    // This format has 32 bits per pixel, so a line can be handled as QRgb, and its colours are not
    // premultiplied, so alpha can be set without adjusting the grey.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const int gray = Color::DarkGray.red();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(line, line + image.width(), line,
                       [gray](QRgb pixel) { return qRgba(gray, gray, gray, Darkness(pixel)); });
    }
    return QPixmap::fromImage(image);
}

QBrush RVGdi::CreatePastelBrush(const QColor& color, int depth)
{
    if (depth < kSolidFromDepth) {
        // The shade must match exactly. Any other colour falls through to the solid brush, even at
        // a low depth.
        for (const auto& [pastel, pattern] : kPastelPatterns) {
            if (pastel == color)
                return {PatternImage(pattern)};
        }
    }
    return {color};
}

void RVGdi::Draw3DRect(QPainter& painter, const QRect& rect, Relief relief)
{
    if (relief == Relief::Sunken)
        DrawEdges(painter, rect, Color::DarkGray, Color::White);
    else
        DrawEdges(painter, rect, Color::White, Color::DarkGray);
}

void RVGdi::FrameRect(QPainter& painter, const QRect& rect, const QColor& color)
{
    DrawEdges(painter, rect, color, color);
}

void RVGdi::FillRectWithBackgnd(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, painter.background());
}

QRect RVGdi::ScreenToClientRect(const QWidget& window, const QRect& rect)
{
    // Only the corner is mapped and the size is kept, which suffices because the two systems
    // differ by a shift. ClientToScreenRect does the reverse in the same way.
    return {window.mapFromGlobal(rect.topLeft()), rect.size()};
}

QRect RVGdi::ClientToScreenRect(const QWidget& window, const QRect& rect)
{
    return {window.mapToGlobal(rect.topLeft()), rect.size()};
}

QPoint RVGdi::ClientToParent(const QWidget& window, QPoint point)
{
    return window.mapToParent(point);
}

QPoint RVGdi::ParentToClient(const QWidget& window, QPoint point)
{
    return window.mapFromParent(point);
}

QWidget* RVGdi::SelectParent()
{
    // A message box may go away at any moment, and would take the dialog with it.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !qobject_cast<QMessageBox*>(modal))
        return modal;
    // Reached when no dialog is modal or the modal one is a message box. Hidden main windows are
    // passed over, so the result can be null.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

void RVGdi::SetCBToExactSize(QComboBox& combo, int items)
{
    combo.setMaxVisibleItems(items);
}

void RVGdi::SetCBExtendedUI(QComboBox& combo)
{
    class DownOpens : public QObject
    {
    public:
        using QObject::QObject;

        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() != QEvent::KeyPress)
                return false;
            const auto& key = static_cast<const QKeyEvent&>(*event);
            // Arrow keys may carry the keypad modifier, so it is ignored. Down with Shift, Ctrl or
            // Alt goes on to the combo box as usual.
            if (key.key() != Qt::Key_Down || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
                return false;
            static_cast<QComboBox*>(watched)->showPopup();
            // Swallows the key, or the combo box would also move to its next item.
            return true;
        }
    };
    // The combo box owns the filter and deletes it with itself. The filter is installed on nothing
    // else, which is what makes the cast of `watched` valid.
    combo.installEventFilter(new DownOpens(&combo));
}
