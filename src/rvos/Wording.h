// Putting names and their parts together for people to read.
#pragma once

#include <QString>
#include <QStringList>

/// Those of the parts that are not empty, with the separator between them.
QString RvosJoinFilled(QStringList parts, QStringView separator);

/// "CLIENTS" as "Clients".
QString RvosCapitalize(const QString& name);

/// "City, ST 12345", of whichever of these there are.
QString RvosCityLine(const QString& city, const QString& state, const QString& zip, QStringView beforeZip);
