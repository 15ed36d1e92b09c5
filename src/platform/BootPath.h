// Where the installation lies: in the folder that win.ini names, which is how several users share one, or else in
// the user's own data folder.
#pragma once

#include <QString>

/// The program's section of win.ini, and the key in it that names the installation.
inline constexpr QStringView kProductSection = u"Ravelin AddressBook";
inline constexpr QStringView kBootPathKey = u"Path";

/// Both end in a separator.
QString FindBootPath();
QString OwnBootPath();

/// The only folder from which libraries are loaded at run time. It ends in a separator.
QString LibraryFolder();
