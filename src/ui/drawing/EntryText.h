// An address as a one-line title, and plain text broken into lines that fit a width.
#pragma once

#include <QRect>
#include <QString>

class QFontMetrics;
class QPainter;
struct AddressFields;

/// "Dr. Ada B Quill - Ravelin - (212) 555-1234", of whichever of these the address has.
QString ComposeAddressTitle(const AddressFields& address);

struct LineBreak
{
    qsizetype length; ///< of what the line shows
    qsizetype next;   ///< where the following line starts

    bool operator==(const LineBreak&) const = default;
};

/// Where the first line of `text` ends: at CR, LF or CR LF, or after the last blanks that leave it no wider than
/// `width`. A word that is too wide by itself is split.
LineBreak FindLineBreak(const QFontMetrics& metrics, QStringView text, int width);

struct DrawnText
{
    int lines = 0;
    QRect used;
};

/// Draws as many whole lines as the rectangle holds.
DrawnText DrawWrappedText(QPainter& painter, const QRect& rect, QStringView text);
