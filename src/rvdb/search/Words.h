// Text as the word search sees it. The index, the test of one entry and the phrase all go through here, which is why
// they agree. Private to rvdb.
#pragma once

#include <QString>

/// The words of the text in upper case and without accents, each with one blank before and after it.
QString WordsOf(QString text);
