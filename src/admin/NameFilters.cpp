/*
 * Turns pairs of label and patterns into name filters for Qt, with spaces instead of semicolons
 * between the patterns.
 */
#include "admin/NameFilters.h"

#include "res/Strings.h"

QStringList NameFilters(StrId list)
{
    const QStringList parts = LoadString(list).split(u'|', Qt::SkipEmptyParts);
    QStringList filters;
    // A last label without patterns is dropped.
    for (qsizetype at = 0; at + 1 < parts.size(); at += 2) {
        const QString patterns = QString(parts[at + 1]).replace(u';', u' ').replace("*.*", "*");
        filters += parts[at].section(u'(', 0, 0).trimmed() + " (" + patterns + u')';
    }
    return filters;
}
