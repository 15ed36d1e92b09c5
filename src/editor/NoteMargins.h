// The tab stops and the right margin of a note, as they are stored with it.
#pragma once

#include "rvdb/EntryRecord.h"

struct NoteMargins
{
    int tabWidth = 0;                          ///< In hundredths of an inch; 0 is a quarter of an inch.
    int wrapWidth = EntryNotes::kWrapToWindow; ///< In hundredths of an inch, or `kWrapToWindow`.

    bool WrapsAtWindow() const { return wrapWidth == EntryNotes::kWrapToWindow; }
    bool operator==(const NoteMargins&) const = default;
};
