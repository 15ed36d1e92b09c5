// Measures text and decides where a row ends: word wrap, tab stops and hanging indents.
// All distances are in the units of the device whose widths it is given.
#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>

/// How wide a piece of text without tabs is on some device.
using TextWidth = std::function<double(QStringView)>;

/// One row of wrapped text. It includes its line end, or the blank at which it was broken.
struct TextRow
{
    int start = 0;
    int end = 0;
    double indent = 0;

    bool operator==(const TextRow&) const = default;
};

class LineBreaker
{
public:
    static constexpr int kLongestRow = 2500;

    /// Whether a row is as wide as its characters together, or has to be measured as a whole.
    enum class Measure { ByCharacter, WholeRows };

    /// Which side of the character under a position is meant.
    enum class Snap { LeftSide, NearerSide };

    explicit LineBreaker(TextWidth width, Measure measure = Measure::ByCharacter);

    double TabWidth() const { return mTabWidth; }
    double WrapWidth() const { return mWrapWidth; }
    void SetWidths(double tabWidth, double wrapWidth);

    TextRow FirstRow(QStringView text) const;
    TextRow RowAfter(QStringView text, const TextRow& row) const;
    TextRow RowAt(QStringView text, int start, double indent) const;

    double NextTab(double x) const;
    double XOf(QStringView text, const TextRow& row, int offset) const;

    /// The offset at `x`; right of the row's characters it is `row.end`.
    int OffsetAt(QStringView text, const TextRow& row, double x, Snap snap) const;

private:
    double Advance(double x, QStringView character) const;
    double CharacterWidth(QStringView character) const;
    double MeasuredEnd(QStringView row, double indent) const;
    int FittingLength(QStringView rest, double indent) const;
    int CorrectedLength(QStringView rest, double indent, int estimate) const;

    TextWidth mWidth;
    Measure mMeasure;
    double mTabWidth = 0;
    double mWrapWidth = 0;
    std::array<double, 128> mAsciiWidths{};
    mutable QHash<QString, double> mOtherWidths;
};
