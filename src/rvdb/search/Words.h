// Text as the word search sees it. The index, the test of one entry and the phrase all go through here, which is why
// they agree. Private to rvdb.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

/// The words of the text in upper case and without accents, each with one blank before and after it.
QString WordsOf(QString text);

/// Adds to `found` bit i when the text holds `words[i]`, a word as WordsOf makes it, as one of its words or, unless
/// `wholeWords`, as the beginning of one. The same as a search of WordsOf(text), but plain ASCII is split as it stands.
void FindWords(QStringView text, const QStringList& words, bool wholeWords, std::uint64_t& found);
/// The same for text in UTF-8.
void FindWords(QByteArrayView text, const QStringList& words, bool wholeWords, std::uint64_t& found);
