/*
 * Keeps one table of texts by id, which StringTable objects fill as they are constructed and
 * LoadString reads, and prepares texts for display.
 */
#include "res/Strings.h"

#include <QRegularExpression>

namespace {

Registry<StrId, const char*>& Table()
{
    // Built on first use, so a StringTable constructed during static initialization finds the
    // table ready whichever file comes first.
    static Registry<StrId, const char*> table;
    return table;
}

} // namespace

StringTable::StringTable(std::initializer_list<std::pair<StrId, const char*>> rows)
{
    for (const auto& [id, text] : rows)
        Table().Add(id, text);
}

const Registry<StrId, const char*>& AllStrings()
{
    return Table();
}

QString LoadString(StrId id)
{
    const auto* text = Table().Find(id);
    return text ? QString::fromUtf8(*text) : QString();
}

QString FillPlaceholders(QStringView pattern, const QStringList& values)
{
    static const QRegularExpression placeholder("%(%|s|l?[du])");

    QString result;
    qsizetype copied = 0;
    qsizetype next = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern.toString())) {
        result += pattern.sliced(copied, match.capturedStart() - copied);
        // A %% uses up no value. Once the values run out, value() gives an empty string.
        result += match.capturedView(1) == u"%" ? QString("%") : values.value(next++);
        copied = match.capturedEnd();
    }
    result += pattern.sliced(copied);
    return result;
}

QString WithoutMnemonic(QStringView caption)
{
    // The pair && matches as a whole, so "A && &B" becomes "A & B".
    static const QRegularExpression marked("&(.)");
    return caption.toString().replace(marked, "\\1");
}
