/*
 * Composes address titles and wraps plain text. DrawWrappedText asks FindLineBreak for the first
 * line of what is left, draws it, and goes on from `next` until the text or the rectangle is used
 * up. Widths are measured with the painter's current font, so that must be set beforehand.
 */
#include "ui/drawing/EntryText.h"

#include "rvdb/EntryRecord.h"
#include "rvos/Text.h"
#include "rvos/Wording.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kLongestTitle = 185;

qsizetype SkipBlanks(QStringView text, qsizetype from)
{
    while (from < text.size() && text[from] == u' ')
        ++from;
    return from;
}

} // namespace

QString ComposeAddressTitle(const AddressFields& address)
{
    // The first phone row that is not empty supplies the number; without one the title simply has
    // no number.
    const auto phone = std::ranges::find_if_not(address.phones, &PhoneRow::IsEmpty);
    const QString name =
        RvosJoinFilled({address.salutation.trimmed(), address.first, address.initial.trimmed(), address.last}, u" ");
    const QString number = phone != address.phones.end() ? RvdbFormatPhoneNumber(*phone) : QString();
    return RvosCopyField(RvosJoinFilled({name, address.company, number}, u" - "), kLongestTitle);
}

LineBreak FindLineBreak(const QFontMetrics& metrics, QStringView text, int width)
{
    // Start of the latest run of blanks. 0 stands for none, so blanks that open the text do not
    // count as a place to break.
    qsizetype lastGap = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // "ab\r\ncd" gives {2, 4}. An empty line gives a length of 0 but still moves `next`
        // forward.
        if (text[end] == u'\r' || text[end] == u'\n')
            return {end, end + (text.sliced(end).startsWith(u"\r\n") ? 2 : 1)};

        // Blanks are skipped without measuring, so those at the end of a line may hang over the
        // width without forcing a break.
        if (text[end] == u' ') {
            lastGap = end;
            end = SkipBlanks(text, end);
            continue;
        }
        // The two halves of a surrogate pair are kept on one line.
        const qsizetype next = std::min(end + (text[end].isHighSurrogate() ? 2 : 1), text.size());
        // The test for `end > 0` lets one character through however narrow the width is; otherwise
        // DrawWrappedText would never advance. If "hello w" is the first part of "hello world" to
        // be too wide, the result is {5, 6}.
        if (end > 0 && metrics.horizontalAdvance(text.first(next).toString()) > width)
            return lastGap > 0 ? LineBreak{lastGap, SkipBlanks(text, lastGap)} : LineBreak{end, end};
        end = next;
    }
    return {end, end};
}

DrawnText DrawWrappedText(QPainter& painter, const QRect& rect, QStringView text)
{
    const QFontMetrics metrics = painter.fontMetrics();
    DrawnText drawn{0, QRect(rect.topLeft(), QSize(0, 0))};
    while (!text.isEmpty() && drawn.used.height() + metrics.height() <= rect.height()) {
        const LineBreak lineBreak = FindLineBreak(metrics, text, rect.width());
        const QString line = text.first(lineBreak.length).toString();
        painter.drawText(rect.left(), rect.top() + drawn.used.height() + metrics.ascent(), line);

        const int width = std::min(metrics.horizontalAdvance(line), rect.width());
        // The count is raised before multiplying, so the used height includes this line and is
        // also the top of the next.
        drawn.used.setSize({std::max(drawn.used.width(), width), ++drawn.lines * metrics.height()});
        text = text.sliced(lineBreak.next);
    }
    return drawn;
}
