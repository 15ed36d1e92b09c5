/*
 * Raises letters at two moments: as a validator after each edit, and when the field is left. Both
 * go through Capitalise, which walks over the text, lifts the first letter of each word and turns
 * two-letter state codes into capitals, as the options ask. The `complete` flag tells it whether
 * the end of the text is final or may still grow.
 */
#include "ui/edits/EditCaps.h"

#include <QStringList>

#include <algorithm>
#include <string>

namespace {

constexpr size_t kCodeLength = 2;

bool IsStateCode(const QString& pair)
{
    static const QStringList kCodes = QStringLiteral("AL AK AZ AR AS CA CO CT DE DC FM FL GA GU HI ID IL IN IA KS "
                                                     "KY LA ME MH MD MA MI MN MS MO MT NE NV NH NJ NM NY NC ND MP "
                                                     "OH OK OR PW PA PR RI SC SD TN TX UT VT VA VI WA WV WI WY")
                                          .split(u' ');
    return kCodes.contains(pair, Qt::CaseInsensitive);
}

// An accent typed as a character of its own is part of its word.
bool IsInWord(char32_t c)
{
    return QChar::isLetter(c) || QChar::isMark(c);
}

bool StartsWord(const std::u32string& text, size_t at)
{
    return at == 0 || !IsInWord(text[at - 1]);
}

// A pair at the very end of a text that is still being typed may yet grow into a word.
void CapitaliseStateCode(std::u32string& text, size_t at, bool complete)
{
    const size_t end = at + kCodeLength;
    if (end > text.size())
        return;
    // At the end of the text `complete` decides. Elsewhere no letter, mark or digit may follow the
    // pair, so the code in "tx7" is left alone.
    const bool standsAlone = end == text.size() ? complete : !IsInWord(text[end]) && !QChar::isNumber(text[end]);
    if (!standsAlone || !IsStateCode(QString::fromUcs4(&text[at], kCodeLength)))
        return;
    for (; at < end; ++at)
        text[at] = QChar::toUpper(text[at]);
}

} // namespace

MNEditCaps::MNEditCaps(Capitals options, QObject* parent) : QValidator(parent), mOptions(options) {}

QString MNEditCaps::WhileTyping(const QString& text) const
{
    // Either option puts off the work until the field is left.
    return mOptions.onLeaving || mOptions.stateCode ? text : Capitalise(text, false);
}

QString MNEditCaps::OnLeaving(const QString& text) const
{
    const bool hasCapital = std::ranges::any_of(text.toStdU32String(), [](char32_t c) { return QChar::isUpper(c); });
    return hasCapital ? text : Capitalise(text, true);
}

QValidator::State MNEditCaps::validate(QString& text, int&) const
{
    text = WhileTyping(text);
    return Acceptable;
}

QString MNEditCaps::Capitalise(const QString& text, bool complete) const
{
    // Works on whole code points, so that a letter outside the 16-bit range is not split into
    // surrogates.
    std::u32string letters = text.toStdU32String();
    for (size_t at = 0; at < letters.size(); ++at) {
        if (!StartsWord(letters, at))
            continue;
        if (mOptions.words && QChar::isLetter(letters[at]))
            letters[at] = QChar::toTitleCase(letters[at]);
        // With `words` also set, a complete "austin, tx" becomes "Austin, TX": the step above
        // makes "Tx", and the code is then found regardless of case.
        if (mOptions.stateCodesInText && !mOptions.stateCode)
            CapitaliseStateCode(letters, at, complete);
    }
    // Leaves room for the code and one more character: "tx" and "tx " get their capitals here,
    // "txa" does not.
    if (mOptions.stateCode && letters.size() <= kCodeLength + 1)
        CapitaliseStateCode(letters, 0, true);
    return QString::fromStdU32String(letters);
}
