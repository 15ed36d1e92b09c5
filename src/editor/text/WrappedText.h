// A text together with the rows into which it wraps. The text is the truth and the rows only point into it,
// so no wrap width can change or lose a character. An edit re-breaks only the rows that it affects.
#pragma once

#include "editor/text/LineBreaker.h"

#include <QString>
#include <QStringView>

#include <vector>

/// The characters from `start` up to, but not including, `end`.
struct TextRange
{
    int start = 0;
    int end = 0;

    int Length() const { return end - start; }
    bool IsEmpty() const { return start == end; }
    bool operator==(const TextRange&) const = default;
};

class WrappedText
{
public:
    explicit WrappedText(LineBreaker breaker, QString text = {});

    const QString& Text() const { return mText; }
    int Length() const { return int(mText.size()); }
    QStringView Slice(TextRange range) const { return QStringView(mText).sliced(range.start, range.Length()); }

    /// Beyond either end of the text there are only line ends.
    QChar At(int offset) const;

    void SetText(QString text);
    void Replace(TextRange range, QStringView replacement);

    const LineBreaker& Breaker() const { return mBreaker; }
    void SetBreaker(LineBreaker breaker);
    void SetWidths(double tabWidth, double wrapWidth);

    int ParagraphCount() const { return mLineEnds + 1; }
    int RowCount() const { return int(mRows.size()); }
    int LastRow() const { return RowCount() - 1; }
    const TextRow& Row(int row) const { return mRows[std::size_t(row)]; }
    int RowOf(int offset) const;

    /// The row without its line end.
    TextRange Content(int row) const;

    double XOf(int row, int offset) const;
    int OffsetAt(int row, double x, LineBreaker::Snap snap = LineBreaker::Snap::NearerSide) const;

private:
    void WrapAll();
    int FirstRowAffectedAt(int offset) const;
    bool IsLast(const TextRow& row) const;

    LineBreaker mBreaker;
    QString mText;
    std::vector<TextRow> mRows;
    int mLineEnds = 0;
};
