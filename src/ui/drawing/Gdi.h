// Small drawing and window functions that windows of every kind share.
#pragma once

#include <QBrush>
#include <QPixmap>
#include <QRect>

class QComboBox;
class QPainter;
class QWidget;

enum class Relief { Raised, Sunken };

class RVGdi
{
public:
    /// A greyed copy: light and yellow areas vanish, everything else turns dark grey.
    static QPixmap CreateDisabledBitmap(const QPixmap& picture);

    /// A solid brush, or for a pastel shade on a device with fewer than 256 colours a pattern
    /// that comes close to it.
    static QBrush CreatePastelBrush(const QColor& color, int depth = QPixmap::defaultDepth());

    /// A one-pixel frame on the outermost pixels of `rect`.
    static void Draw3DRect(QPainter& painter, const QRect& rect, Relief relief);
    static void FrameRect(QPainter& painter, const QRect& rect, const QColor& color);
    static void FillRectWithBackgnd(QPainter& painter, const QRect& rect);

    /// Where a popup of the main menu stands in the menu bar. A maximised view puts its controls
    /// into the bar's corners, so it shifts nothing.
    static constexpr int GetMenuPos(int popupIndex) { return popupIndex; }

    static QRect ScreenToClientRect(const QWidget& window, const QRect& rect);
    static QRect ClientToScreenRect(const QWidget& window, const QRect& rect);
    static QPoint ClientToParent(const QWidget& window, QPoint point);
    static QPoint ParentToClient(const QWidget& window, QPoint point);

    /// The parent of dialogs that are given none: the modal dialog that is up, or else the main window;
    /// only these are sure to outlive it. Null before the main window is shown.
    static QWidget* SelectParent();

    /// Makes the dropped list show `items` items.
    static void SetCBToExactSize(QComboBox& combo, int items);
    /// Down opens the list of a closed drop-down list instead of choosing its next item.
    static void SetCBExtendedUI(QComboBox& combo);
};
