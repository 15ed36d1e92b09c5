/*
 * Measures and wraps text with one font pixel standing for a thousandth of an inch, so that layout
 * does not depend on the output device. FontSet makes a JobFont the first time a combination of
 * emphasis and percentage is asked for and returns it again later. JobFont adds up remembered
 * character widths, and Wrap builds on these sums through FittingLength, with LastJoint for words
 * that must be broken.
 */
#include "rvreport/layout/JobFont.h"

#include "rvos/Units.h"

#include <algorithm>

namespace {

constexpr int kSmallestPoints = 2;
constexpr int kLargestPoints = 144;

// Lower-case letters and the blank, in thousandths of running English text. A font's own average counts every
// glyph alike and comes out a third too wide for columns that are sized in characters.
constexpr std::pair<char, int> kLetterShares[] = {
    {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
    {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
    {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166}};

} // namespace

// Kerning and shaping are off so that the width of a text is the sum of its characters' advances,
// which ExactWidth and FittingLength rely on.
QFont ScalableFont(const QString& face, int em)
{
    QFont font(face);
    font.setPixelSize(em);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::PreferOutline));
    return font;
}

// The font must be sized in pixels, because pixelSize() is -1 for one sized in points.
JobFont::JobFont(const QFont& face) : font(face), em(face.pixelSize()), mMetrics(face)
{
    ascent = qRound(mMetrics.ascent());
    lineHeight = std::max(qRound(mMetrics.lineSpacing()), em);
    // The shares add up to 1000, which makes this a weighted mean.
    double average = 0;
    for (const auto& [letter, share] : kLetterShares)
        average += Advance(QLatin1Char(letter)) * share / 1000;
    averageCharWidth = std::max(qRound(average), 1);
}

double JobFont::Advance(QChar character) const
{
    if (character.unicode() >= mAdvances.size())
        return mMetrics.horizontalAdvance(character);
    // Zero marks a character that has not been measured yet.
    float& advance = mAdvances[character.unicode()];
    if (advance == 0)
        advance = float(mMetrics.horizontalAdvance(QString(character)));
    return advance;
}

double JobFont::ExactWidth(QStringView text) const
{
    double width = 0;
    for (const QChar character : text) {
        // A character outside the table sends the whole text to the font metrics, which see
        // surrogate pairs and combining marks in context.
        if (character.unicode() >= mAdvances.size())
            return mMetrics.horizontalAdvance(text.toString());
        width += Advance(character);
    }
    return width;
}

QString JobFont::Elide(const QString& text, int width) const
{
    return Width(text) <= width ? text : mMetrics.elidedText(text, Qt::ElideRight, width);
}

// Where a word with no blank in it reads best when it has to be broken: after the "@" of an e-mail address, else
// after "/" or "-" or before a dot. Zero when there is no such place.
qsizetype JobFont::LastJoint(QStringView word)
{
    // An "@" at the very end does not count, as nothing would follow the break. Both "and/or" and
    // "file.txt" give 4.
    if (const qsizetype at = word.lastIndexOf(u'@'); at > 0 && at + 1 < word.size())
        return at + 1;
    for (qsizetype at = word.size() - 1; at > 0; --at) {
        const QChar before = word[at - 1];
        if (word[at] == u'.' || before == u'/' || before == u'-')
            return at;
    }
    return 0;
}

// At least one character, so that wrapping always advances.
qsizetype JobFont::FittingLength(QStringView text, int width) const
{
    double used = 0;
    for (qsizetype i = 0; i < text.size();) {
        // The halves of a surrogate pair are measured and kept together.
        const bool isPair = text[i].isHighSurrogate() && i + 1 < text.size();
        used += isPair ? Width(text.mid(i, 2)) : Advance(text[i]);
        if (used > width && i > 0)
            return i;
        i += isPair ? 2 : 1;
    }
    return text.size();
}

QStringList JobFont::Wrap(QStringView text, int width, qsizetype maxLines) const
{
    QStringList lines;
    for (QStringView rest : text.tokenize(u'\n')) {
        do {
            if (lines.size() >= maxLines)
                return lines;
            qsizetype length = FittingLength(rest, width);
            if (length < rest.size()) {
                // The search includes the character just after the fitting part. If nine
                // characters of "call home now" fit, the blank at 9 is found and "home" stays
                // whole. LastJoint gets one more character for the same reason.
                if (const qsizetype blank = rest.lastIndexOf(u' ', length); blank > 0)
                    length = blank;
                else if (const qsizetype joint = LastJoint(rest.left(length + 1)); joint > 0)
                    length = joint;
            }
            lines.append(rest.left(length).toString());
            rest = rest.mid(length).trimmed();
        } while (!rest.isEmpty());
    }
    return lines;
}

FontSet::FontSet(const ReportFont& font) : mBase(font)
{
    mBase.points = std::clamp(mBase.points, kSmallestPoints, kLargestPoints);
}

// The em is the size in points turned into thousandths of an inch, so 10 points at 80 percent give
// 111. It is kept at 1 or more because a pixel size must be positive. A base font that is already
// bold or italic stays so under every emphasis.
const JobFont& FontSet::Get(Emphasis emphasis, int percent)
{
    const auto key = std::tuple(emphasis, percent);
    if (const auto found = mFonts.find(key); found != mFonts.end())
        return found->second;

    const int em = qRound(mBase.points * kMilsPerInch * percent / (100.0 * kPointsPerInch));
    QFont font = ScalableFont(mBase.face, std::max(em, 1));
    font.setBold(emphasis == Emphasis::Bold || mBase.weight > ReportFont::kNormalWeight);
    font.setItalic(emphasis == Emphasis::Italic || mBase.italic);
    return mFonts.try_emplace(key, font).first->second;
}
