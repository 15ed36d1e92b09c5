// An entry dragged out of a list, and the windows on which it can be dropped: views and the calendar.
#pragma once

#include "res/Ids.h"
#include "rvdb/EntryTypes.h"
#include "rvos/DateTime.h"
#include "rvos/Status.h"

#include <QPoint>

#include <optional>

struct EntryDrag
{
    QPoint position; ///< on the screen
    EntryId id = kNoEntry;
    EntryType type = EntryType::Address;
    un_date_time date;     ///< of the row
    un_date_time dropDate; ///< the day it is dropped on, which the target fills in for SetupDroppedEntry
    bool isFinished = false;
    bool isOccurrence = false;      ///< the row is one occurrence of a recurring entry
    std::optional<CursorId> cursor; ///< chosen by the target that accepts
};

enum class DropAnswer { Elsewhere, Accepted, Refused };

/// A top-level window or a view that derives from this is found by WorkspaceViews::FindDragDestination.
class DropTarget
{
public:
    virtual DropAnswer IsDragDestination(EntryDrag& drag) = 0;
    virtual Status DropEntry(const EntryDrag& drag) = 0;

protected:
    ~DropTarget() = default;
};
