// Where things lie on the screen, from the outside in: a pane in its view, the cell in its pane, a row in the cell and
// a field in the row. A row also knows which entry it shows.
#pragma once

#include "rvdb/EntryTypes.h"
#include "rvdb/Key.h"
#include "rvos/DateTime.h"

#include <QColor>
#include <QRect>

#include <optional>
#include <vector>

class MNViewPane;

/// What a field of a row shows.
enum class ColumnId {
    Name,
    Phone,
    Date,
    SecondDate, ///< when a task was finished or a schedule entry ends
    ModifiedOn,
    DateCreated,
    CreateTime,
    OnList,
    AdvanceNotice,
    AlarmTime,
    Who,
    Category,
    MailTo,
    Owner,
    Priority,
    Time,
    AfterTime,
    StartDateTime,
    ElapsedTime,
    Duration,
    Type,
    Incoming,
    Status,
    Amount,
    SpecialText1, ///< as much of the text as fits on the first line

    // The layout adds these to the columns.
    Text,         ///< from the second line down
    SpecialText2, ///< in its place, what SpecialText1 has left over
    WhiteSpace,
    TimeSeparator,
};

struct MNFieldLoc
{
    QRect rect;
    ColumnId id = ColumnId::WhiteSpace;
    QColor background = {}; ///< not set: the window's
    QColor textColor = {};
    bool stacked = false; ///< as wide as its text, with the next field right behind it

    bool InField(QPoint point) const { return rect.contains(point); }
};

/// What a row remembers of its entry.
struct RowEntry
{
    EntryId id = kNoEntry;
    EntryType type = EntryType::Address;
    MNKey key = {};
    un_date_time date = {};
    bool isRecurring = false;
    bool isFinished = false;
    bool mayView = false;
    bool mayModify = false;
};

struct MNEntryLoc
{
    QRect rect;
    std::vector<MNFieldLoc> fields; ///< left to right, then the text below them
    bool isPartlyVisible = false;
    RowEntry entry = {};

    bool HasEntry() const { return entry.id != kNoEntry; }
    bool InEntry(QPoint point) const { return rect.contains(point); }
    /// Both are null when there is no such field.
    const MNFieldLoc* InField(QPoint point) const;
    const MNFieldLoc* FindField(ColumnId id) const;
    /// White space does not count.
    int NumFields() const;
};

struct MNCellLoc
{
    QRect rect;
    std::vector<MNEntryLoc> entries; ///< top to bottom

    bool InCell(QPoint point) const { return rect.contains(point); }
    /// The number of the row at the point.
    std::optional<int> InEntry(QPoint point) const;
};

struct MNPaneLoc
{
    QRect rect;
    MNViewPane* pane = nullptr;

    bool InPane(QPoint point) const { return rect.contains(point); }
};
