// The fixed colours of the theme and of own-drawn controls, and the pastel shades of the list panes.
#pragma once

#include <QColor>

namespace Color {

inline constexpr QColor LightGray{192, 192, 192};
inline constexpr QColor DarkGray{128, 128, 128};
inline constexpr QColor White{255, 255, 255};
inline constexpr QColor Black{0, 0, 0};
inline constexpr QColor Yellow{255, 255, 0};
inline constexpr QColor Green{0, 255, 0};
inline constexpr QColor Blue{0, 0, 255};

inline constexpr QColor Text = Black;
inline constexpr QColor Window = White;
inline constexpr QColor Highlight{0, 0, 128};
inline constexpr QColor HighlightText = White;

inline constexpr QColor PastelGreen{192, 223, 192};
inline constexpr QColor PastelBlue{164, 200, 240};
inline constexpr QColor PastelPink{225, 159, 191};
inline constexpr QColor PastelYellow{255, 255, 127};
inline constexpr QColor PastelViolet{159, 159, 191};
inline constexpr QColor PastelOrange{240, 202, 166};

} // namespace Color
