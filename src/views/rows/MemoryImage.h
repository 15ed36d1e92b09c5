// The texts of the rows that a pane shows, so that repainting and scrolling need not read their entries again.
// A row is read back in the order in which it was written.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

class MNMemoryImage
{
public:
    int Count() const { return static_cast<int>(mRows.size()); }
    void Free() { *this = {}; }

    /// Puts the cursor before the row that follows `count` others. False, and nothing changes, when there are fewer.
    bool SkipEntries(int count);
    /// Drops the row at the cursor. False when there is none.
    bool RemoveEntry();

    /// These build a row; EndEntry inserts it at the cursor and steps over it.
    void AddField(const QString& text) { mNewRow.fields.append(text); }
    void SaveType(int value) { mNewRow.types.push_back(value); }
    void EndEntry();

    /// The next text or number of the row at the cursor; empty or 0 when it has no more.
    QString ReadField();
    int ReadType();

    /// All the texts of a row; none for a row that is not there.
    QStringList Fields(int row) const;

private:
    struct Row
    {
        QStringList fields;
        std::vector<int> types;
    };

    void MoveTo(int row);

    std::deque<Row> mRows;
    Row mNewRow;
    int mCursor = 0;
    qsizetype mNextField = 0;
    std::size_t mNextType = 0;
};
