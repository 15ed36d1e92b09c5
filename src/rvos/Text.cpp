#include "rvos/Text.h"

#include <algorithm>

namespace {

/// The index at which the character of that number begins, or the text's size.
qsizetype IndexOfCharacter(QStringView text, qsizetype character)
{
    qsizetype index = 0;
    for (; character > 0 && index < text.size(); --character) {
        const bool isPair =
            text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate();
        index += isPair ? 2 : 1;
    }
    return index;
}

/// Letters whose stroke or ligature Unicode does not take apart.
QStringView PlainForm(QChar capital)
{
    switch (capital.unicode()) {
    case u'Æ':
        return u"AE";
    case u'Ð':
    case u'Đ':
        return u"D";
    case u'Ħ':
        return u"H";
    case u'Ł':
        return u"L";
    case u'Ø':
        return u"O";
    case u'Œ':
        return u"OE";
    case u'Þ':
        return u"TH";
    default:
        return {};
    }
}

} // namespace

QString RvosFoldText(QStringView text)
{
    // Spares Unicode's tables for the texts that need none. An empty text stays null or not, as it was.
    if (RvosIsAscii(text)) {
        QString folded = text.toString();
        if (!folded.isEmpty())
            std::ranges::transform(folded, folded.begin(), RvosFoldAscii);
        return folded;
    }

    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD).toUpper();
    QString folded;
    for (const QChar c : decomposed) {
        if (const QStringView plain = PlainForm(c); !plain.isEmpty())
            folded += plain;
        else if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    }
    return folded;
}

std::strong_ordering RvosCompareStrings(QStringView a, QStringView b)
{
    return RvosFoldText(a).compare(RvosFoldText(b)) <=> 0;
}

std::strong_ordering RvosCompareNames(QStringView a, QStringView b, qsizetype length)
{
    return RvosCopyField(a, length).compare(RvosCopyField(b, length), Qt::CaseInsensitive) <=> 0;
}

// In the order of RvosCompareStrings, which folds case and accents: the folded text with its last unit raised to the
// first one whose folding sorts above it. A unit such as 'a' after '`' would fold below it, so it is passed over.
QString RvosIncrementString(QStringView text)
{
    QString folded = RvosFoldText(text);
    while (!folded.isEmpty()) {
        const QString stem = folded.chopped(1);
        for (char16_t unit = folded.back().unicode(); unit < 0xFFFF;) {
            QString next = stem + QChar(++unit);
            const QString refolded = RvosFoldText(next);
            if (refolded > folded && !refolded.startsWith(folded))
                return next;
        }
        folded = stem; // nothing above the last unit: raise the one before it
    }
    return folded;
}

qsizetype RvosCountCharacters(QStringView text)
{
    return text.size() - std::ranges::count_if(text, [](QChar c) { return c.isLowSurrogate(); });
}

QString RvosCopySubstring(QStringView text, qsizetype start, qsizetype length)
{
    return RvosCopyField(text.sliced(IndexOfCharacter(text, start)), length);
}

QString RvosCopyField(QStringView text, qsizetype width)
{
    return (text.size() <= width ? text : text.first(IndexOfCharacter(text, width))).toString();
}

QString RvosTrimString(QStringView text)
{
    return text.trimmed().toString();
}
