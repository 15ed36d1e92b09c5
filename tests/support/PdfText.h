// Reads the words of a PDF back, with their places in thousandths of an inch.
#pragma once

#include <QRect>
#include <QStringList>

#include <vector>

struct PdfWord
{
    QString text;
    QRect box;
};

struct PdfPage
{
    QSize size;
    std::vector<PdfWord> words; // in the order in which they were drawn

    /// The words that lie wholly inside `area`, joined by blanks.
    QString TextIn(const QRect& area) const;
    QString Text() const { return TextIn({QPoint(), size}); }
    /// The first word with that text; a null rectangle when there is none.
    QRect Find(const QString& word) const;
};

using PdfPages = std::vector<PdfPage>;

PdfPages ReadPdf(const QString& path);

/// The words of all pages that match a regular expression, in order.
QStringList WordsLike(const PdfPages& pages, const QString& pattern);
