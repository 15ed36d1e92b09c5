// Paints the fields of a list row, for an entry of any type. Painters keep no state: all that a row needs comes
// through the canvas.
#pragma once

#include "views/rows/RowCanvas.h"

#include <QString>

#include <optional>

class MNEntry;
struct EntryRecord;

/// The small pictures that tell of an entry's date, in the order in which they are drawn.
namespace RowFlag {
enum : int {
    Dated = 0x01,
    Recurring = 0x02,
    RecurringSchedule = 0x04,
    Alarm = 0x08,
    AdvanceNotice = 0x10,
    All = 0x1F,
};
} // namespace RowFlag

int RowFlagsOf(const EntryRecord& record);

class MNOutputEntryBase
{
public:
    virtual ~MNOutputEntryBase() = default;

    virtual void Paint(RowCanvas& canvas) const;

    /// What a row shows of the entry's text: its first line, after a call's party and number.
    static QString tweakTextForPainting(const MNEntry& entry);

protected:
    static constexpr int kFlagGap = 2; ///< between a text and its flags

    /// Where the text of a stacked field ends; nothing for any other field.
    using EndPosition = std::optional<int>;

    void PaintFields(RowCanvas& canvas, const std::vector<MNFieldLoc>& fields) const;

    virtual EndPosition PaintBeginTime(RowCanvas& canvas, const MNFieldLoc& field) const;
    virtual void PaintElapsedTime(RowCanvas& /*canvas*/, const MNFieldLoc& /*field*/) const {}
    virtual void PaintIncoming(RowCanvas& /*canvas*/, const MNFieldLoc& /*field*/) const {}
    virtual void PaintStatus(RowCanvas& /*canvas*/, const MNFieldLoc& /*field*/) const {}
    /// The text that starts on a row's first line and runs on below it.
    virtual QString SpecialText(const MNEntry& entry) const { return tweakTextForPainting(entry); }

    static EndPosition DrawField(RowCanvas& canvas, const MNFieldLoc& field, const QString& text);
    static const QFont& TextFont(const RowCanvas& canvas);
    static QString FirstLineOf(const QString& text);
    /// Draws those of the flags that are set from the left of `line` on. Returns the width that they take.
    static int paintBitmapFlags(RowCanvas& canvas, const QRect& line, int flags);
    static int RecordFlags(RowCanvas& canvas);

private:
    EndPosition PaintField(RowCanvas& canvas, const MNFieldLoc& field) const;
    /// Returns the length of the text that it has painted.
    int PaintSpecialText1(RowCanvas& canvas, const MNFieldLoc& field) const;
    void PaintSpecialText2(RowCanvas& canvas, const MNFieldLoc& field, int offset) const;

    static void PaintText(RowCanvas& canvas, const MNFieldLoc& field);
    static void PaintType(RowCanvas& canvas, const MNFieldLoc& field);
    static void PaintPriority(RowCanvas& canvas, const MNFieldLoc& field);
    static EndPosition PaintDate(RowCanvas& canvas, const MNFieldLoc& field);
    static EndPosition PaintWho(RowCanvas& canvas, const MNFieldLoc& field);
    static EndPosition PaintWhiteSpace(const RowCanvas& canvas, const MNFieldLoc& field);
    static EndPosition PaintTimeSeperator(RowCanvas& canvas, const MNFieldLoc& field);
    static void fillUsedBlock(RowCanvas& canvas);
};
