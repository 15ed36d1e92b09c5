// Fonts derived from the one that a painter is drawing with.
#pragma once

#include <QFont>

class QPainter;

class FontMgr
{
public:
    static QFont BoldFont(const QPainter& painter, bool bold);
    /// Always of normal weight.
    static QFont ItalicFont(const QPainter& painter, bool italic);
    static QFont BoldItalicFont(const QPainter& painter, bool boldItalic);

    /// The installed font that the painter's device really uses when asked for `font`.
    static QFont GetClosestFont(const QPainter& painter, const QFont& font);

    /// `font` with its size in points turned into the painter's own units, scaling included.
    static QFont GetFontHandle(const QPainter& painter, QFont font);
};
