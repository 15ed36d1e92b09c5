// The file types of a file dialog, from the string that lists them.
#pragma once

#include "res/Ids.h"

#include <QStringList>

/// From "Text Files (*.txt, *.doc)|*.txt;*.doc|..." to "Text Files (*.txt *.doc)", which Qt takes the patterns from.
QStringList NameFilters(StrId list);
