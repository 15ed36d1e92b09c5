// The program's one look: the classic style in a fixed light grey, so that stock and own-drawn controls match.
#pragma once

/// Sets the style, palette, font and icon. Called once, after the QApplication is made.
void ApplyTheme();
