// win.ini, the settings that belong to this machine's user rather than to an installation: the installation's path,
// number formats, ports, the mail interface. Sections and keys are found without regard to case.
#pragma once

#include "rvos/Status.h"

#include <QStringList>

class WinIni
{
public:
    /// $XDG_CONFIG_HOME/rvab/win.ini
    static QString Path();

    static QString GetString(QStringView section, QStringView key, const QString& fallback = {});
    static int GetInt(QStringView section, QStringView key, int fallback = 0);
    static QStringList Keys(QStringView section);

    /// Leaves every other line of the file as it is.
    static Status WriteString(QStringView section, QStringView key, const QString& value);
};
