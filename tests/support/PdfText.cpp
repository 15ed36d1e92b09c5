/*
 * Runs the external program pdftotext on a file and turns its XML output into pages of words with
 * boxes. The searches work on that result alone, so the PDF is no longer needed once it has been
 * read.
 */
#include "support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

QString PdfPage::TextIn(const QRect& area) const
{
    QStringList texts;
    for (const PdfWord& word : words) {
        if (area.contains(word.box))
            texts << word.text;
    }
    return texts.join(' ');
}

QRect PdfPage::Find(const QString& word) const
{
    const auto found = std::ranges::find(words, word, &PdfWord::text);
    return found == words.end() ? QRect() : found->box;
}

PdfPages ReadPdf(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-bbox", "-raw", path, "-"});
    // A failure here is noted but does not stop the function, which goes on to parse whatever
    // output there is.
    EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << "pdftotext cannot read " << qPrintable(path);

    QXmlStreamReader xml(reader.readAllStandardOutput());
    // PDF points, 72 to the inch, become mils: a page 612 points wide gives 612 * 1000 / 72 =
    // 8500.
    const auto mils = [&](const char* name) { return qRound(xml.attributes().value(name).toDouble() * 1000 / 72); };
    PdfPages pages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            pages.push_back({{mils("width"), mils("height")}, {}});
        } else if (xml.name() == u"word") {
            // The box has to be complete before readElementText(), which moves the reader on and
            // so loses the attributes of the word.
            const QRect box(QPoint(mils("xMin"), mils("yMin")), QPoint(mils("xMax"), mils("yMax")));
            pages.back().words.push_back({xml.readElementText(), box.normalized()});
        }
    }
    return pages;
}

QStringList WordsLike(const PdfPages& pages, const QString& pattern)
{
    // Anchored, so that the whole word must match: "P\d+" takes "P3" but not "XP3".
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    QStringList texts;
    for (const PdfPage& page : pages) {
        for (const PdfWord& word : page.words) {
            if (expression.match(word.text).hasMatch())
                texts << word.text;
        }
    }
    return texts;
}
