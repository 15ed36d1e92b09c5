// The program's one look: the classic style in a fixed light grey, so that stock and own-drawn controls match.
#pragma once

#include <QColor>

#include <cstdint>

namespace Colour {
inline constexpr QColor Face{192, 192, 192};
inline constexpr QColor Shadow{128, 128, 128};
inline constexpr QColor Light{255, 255, 255};
inline constexpr QColor Text{0, 0, 0};
inline constexpr QColor Window{255, 255, 255};
inline constexpr QColor Highlight{0, 0, 128};
inline constexpr QColor HighlightText{255, 255, 255};
} // namespace Colour

/// A colour as settings store it, 0x00BBGGRR; the high byte is ignored.
constexpr QColor ColourFromBgr(std::uint32_t bgr)
{
    return {static_cast<int>(bgr & 0xFF), static_cast<int>(bgr >> 8 & 0xFF), static_cast<int>(bgr >> 16 & 0xFF)};
}

/// Sets the style, palette, font and icon. Called once, after the QApplication is made.
void ApplyTheme();
