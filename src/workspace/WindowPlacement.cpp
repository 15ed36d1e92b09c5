/*
 * Reads and writes a window's placement in the selected settings section. Reading drops whatever
 * is incomplete or out of range, so that a caller gets a whole position or size or none. Writing
 * stores only what is present, and always the state.
 */
#include "workspace/WindowPlacement.h"

#include "rvdb/system/InitFile.h"

#include <cstdlib>

namespace {

// The bits of "Style".
constexpr qint64 kMaximized = 0x01000000;
constexpr qint64 kMinimized = 0x20000000;

constexpr qint64 kLargestCoordinate = 32767;

template <typename Pair>
std::optional<Pair> ReadPair(const MNInitFile& settings, const char* firstKey, const char* secondKey)
{
    const std::optional<int> first = settings.ReadInt(firstKey);
    const std::optional<int> second = settings.ReadInt(secondKey);
    const auto isSound = [](std::optional<int> value) {
        // Widened to 64 bits first, because the absolute value of the lowest int does not fit in
        // an int.
        return value && std::abs(qint64{*value}) <= kLargestCoordinate;
    };
    if (!isSound(first) || !isSound(second))
        return std::nullopt;
    return Pair(*first, *second);
}

} // namespace

WindowPlacement WindowPlacement::Read(const MNInitFile& settings)
{
    WindowPlacement placement{ReadPair<QPoint>(settings, "X", "Y"), ReadPair<QSize>(settings, "Width", "Height"), {}};
    // The range check lets zero and negative numbers through, and a size with either side below 1
    // is empty.
    if (placement.size && placement.size->isEmpty())
        placement.size.reset();
    const qint64 style = settings.ReadLong("Style").value_or(0);
    placement.state.setFlag(Qt::WindowMaximized, (style & kMaximized) != 0);
    placement.state.setFlag(Qt::WindowMinimized, (style & kMinimized) != 0);
    return placement;
}

void WindowPlacement::Write(MNInitFile& settings) const
{
    // An absent position or size leaves its old keys in the section untouched.
    if (position) {
        settings.WriteInt("X", position->x());
        settings.WriteInt("Y", position->y());
    }
    if (size) {
        settings.WriteInt("Width", size->width());
        settings.WriteInt("Height", size->height());
    }
    settings.WriteInt("Style", (state.testFlag(Qt::WindowMaximized) ? kMaximized : 0) |
                                   (state.testFlag(Qt::WindowMinimized) ? kMinimized : 0));
}
