// Paints the row of a phone call or a schedule entry.
#pragma once

#include "views/rows/OutputEntryBase.h"

class MNOutputPhoneLog : public MNOutputEntryBase
{
protected:
    EndPosition PaintBeginTime(RowCanvas& canvas, const MNFieldLoc& field) const override;
    void PaintElapsedTime(RowCanvas& canvas, const MNFieldLoc& field) const override;
    void PaintIncoming(RowCanvas& canvas, const MNFieldLoc& field) const override;
    void PaintStatus(RowCanvas& canvas, const MNFieldLoc& field) const override;
};
