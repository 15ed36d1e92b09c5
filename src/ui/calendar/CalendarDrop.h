// What happens when an entry is dragged out of a list and onto a day of a calendar.
#pragma once

#include "workspace/DropTarget.h"

class ListView;
class MNCalControl;

DropAnswer CanDropOnCalendar(const MNCalControl& calendar, EntryDrag& drag);

/// Moves the entry to the day under the drag and keeps its time. One occurrence of a recurring entry becomes an entry
/// of its own, linked to the series; that takes a view. Failures are reported; a drop on no day is Cancelled.
Status DropOnCalendar(const MNCalControl& calendar, const EntryDrag& drag, ListView* view);

/// The list window that a calendar follows; null when there is none.
ListView* FrontView();
