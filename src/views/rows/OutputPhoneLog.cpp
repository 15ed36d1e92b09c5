/*
 * Supplies the texts for four columns of a call: begin time, length, direction and status. Each
 * painter passes a formatting function to canvas.Text, so the record and the database are
 * consulted while recording, and a repaint draws the recorded string.
 */
#include "views/rows/OutputPhoneLog.h"

#include "res/Strings.h"
#include "res/ids/Views.h"
#include "rvdb/Database.h"
#include "rvos/Units.h"
#include "views/rows/OutputEntry.h"

namespace {

constexpr int kLongCall = 2; // minutes

// A call's time is shown when it is known, which every write of the call marks, or when the call was a long one.
QString BeginTimeText(const MNEntry& entry)
{
    const EntryRecord& record = entry.Record();
    // Without a known time, a call of 1 minute yields an empty text, while one of 2 minutes still
    // shows what Minutes() holds.
    const bool isShown = record.date.HasTime() || record.call.minutes >= kLongCall;
    return isShown ? entry.Database().FormatTime(record.date.Minutes()).trimmed() : QString();
}

QString LengthText(const MNEntry& entry)
{
    // The cast comes before the multiplication, so the product is formed in 64 bits.
    return RvdbFormatDuration(qint64(entry.Record().call.minutes) * kTenthsPerMinute);
}

QString DirectionText(const MNEntry& entry)
{
    return LoadString(entry.Record().call.incoming ? Str::IncomingWord : Str::OutgoingWord);
}

QString CallStatusText(const MNEntry& entry)
{
    return entry.Database().CallStatus().GetLabel(entry.Record().call.status);
}

} // namespace

MNOutputPhoneLog::EndPosition MNOutputPhoneLog::PaintBeginTime(RowCanvas& canvas, const MNFieldLoc& field) const
{
    const QString time = canvas.Text(BeginTimeText);
    // The text has been fetched by now, so the cache moves on even when nothing is drawn; the
    // empty result says that the field has no end position.
    return time.isEmpty() ? std::nullopt : DrawField(canvas, field, time);
}

void MNOutputPhoneLog::PaintElapsedTime(RowCanvas& canvas, const MNFieldLoc& field) const
{
    DrawField(canvas, field, canvas.Text(LengthText));
}

void MNOutputPhoneLog::PaintIncoming(RowCanvas& canvas, const MNFieldLoc& field) const
{
    DrawField(canvas, field, canvas.Text(DirectionText));
}

void MNOutputPhoneLog::PaintStatus(RowCanvas& canvas, const MNFieldLoc& field) const
{
    DrawField(canvas, field, canvas.Text(CallStatusText));
}
