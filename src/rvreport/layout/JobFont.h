// The fonts of a job, and text measured in them. One unit is a thousandth of an inch on every kind of output.
#pragma once

#include "rvreport/ReportRecords.h"

#include <QFont>
#include <QFontMetricsF>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

struct JobFont
{
    explicit JobFont(const QFont& face);

    double ExactWidth(QStringView text) const;
    int Width(QStringView text) const { return int(std::ceil(ExactWidth(text))); }
    /// The text, cut with an ellipsis where it is wider.
    QString Elide(const QString& text, int width) const;
    /// Breaks at blanks and line ends, and inside a word that is too long, at a joint of an address where it has
    /// one. Stops after `maxLines`.
    QStringList Wrap(QStringView text, int width, qsizetype maxLines = kAllLines) const;

    static constexpr qsizetype kAllLines = std::numeric_limits<qsizetype>::max();

    QFont font;
    int em;
    int ascent;
    int lineHeight;
    int averageCharWidth;

private:
    double Advance(QChar character) const;
    qsizetype FittingLength(QStringView text, int width) const;
    static qsizetype LastJoint(QStringView word);

    QFontMetricsF mMetrics;
    /// Latin letters are neither kerned nor joined, so a text is as wide as the sum of its characters.
    mutable std::array<float, 0x250> mAdvances{};
};

enum class Emphasis { None, Bold, Italic };

/// The report font in the sizes and cuts that a job asks for. A font stays where it is as long as the set lives.
class FontSet
{
public:
    explicit FontSet(const ReportFont& font);

    const JobFont& Get(Emphasis emphasis = Emphasis::None, int percent = 100);

private:
    ReportFont mBase;
    std::map<std::tuple<Emphasis, int>, JobFont> mFonts;
};

/// A font that keeps its proportions under any scaling of the painter.
QFont ScalableFont(const QString& face, int em);
