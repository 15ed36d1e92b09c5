/*
 * Turns the user's font choice into the four fonts of a list and measures two of them for the
 * layout.
 */
#include "views/rows/RowStyle.h"

#include "rvdb/system/UserRecord.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

namespace {

TextMetrics Measure(const QFont& font)
{
    const QFontMetrics metrics(font);
    // At least 1, because painters divide by the line height to count the lines of a field.
    return {.lineHeight = std::max(metrics.height(), 1),
            .charWidth = std::max(metrics.averageCharWidth(), 1),
            .leading = std::max(metrics.leading(), 0),
            .maxCharWidth = std::max(metrics.maxWidth(), 1)};
}

} // namespace

void RowStyle::SetFont(const ScreenFont& choice)
{
    body = choice.face.isEmpty() ? QGuiApplication::font() : QFont(choice.face);
    if (choice.points > 0)
        body.setPointSize(choice.points);
    body.setItalic(choice.italic);
    // Copied before bold is set, so plain and italic share the face, size and slant of body but
    // not its weight.
    plain = italic = body;
    italic.setItalic(true);
    body.setBold(choice.bold);

    heading = QGuiApplication::font();
    heading.setBold(true);

    bodyMetrics = Measure(body);
    headingMetrics = Measure(heading);
}
