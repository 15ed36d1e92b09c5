/*
 * Joins and capitalizes the parts of names and addresses.
 */
#include "rvos/Wording.h"

QString RvosJoinFilled(QStringList parts, QStringView separator)
{
    // A null QString equals an empty one, so both kinds go.
    parts.removeAll(QString());
    return parts.join(separator);
}

QString RvosCapitalize(const QString& name)
{
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString RvosCityLine(const QString& city, const QString& state, const QString& zip, QStringView beforeZip)
{
    return RvosJoinFilled({RvosJoinFilled({city, state}, u", "), zip}, beforeZip);
}
