/*
 * Shows, reads and picks a time of day, and turns a typed duration into a time by counting from a
 * starting point.
 */
#include "ui/edits/TimeEdit.h"

#include "res/ids/Edits.h"
#include "rvdb/format/DateFormat.h"
#include "rvos/Clock.h"
#include "ui/edits/PopupPlacement.h"
#include "ui/edits/UserFormats.h"
#include "ui/timepicker/TimeControlDialog.h"

#include <algorithm>

namespace {

constexpr int kMaxChars = 9;

int TimeAfter(const ST_TIME_RETURN_VAL& duration, int current, TimeBase base)
{
    int start = current == un_date_time::kNoTime ? RvosGetNow().Minutes() : current;
    // A signed duration ignores the base. With `current` 500 and a backwards base of 600, an
    // unsigned 30 gives 570, but a signed +30 gives 530.
    const bool fromBase = duration.sign == ST_TIME_RETURN_VAL::Sign::None;
    if (fromBase && base.minutes != un_date_time::kNoTime)
        start = base.minutes;
    const int offset = fromBase && base.backwards ? -duration.value : duration.value;
    // Keeps the sum within the day: 20 minus 30 gives 0 and not a time on the day before.
    return std::clamp(start + offset, 0, kMinutesPerDay);
}

} // namespace

MNTimeEdit::MNTimeEdit(QWidget* parent) : PickerEdit(parent, kMaxChars, FieldType::Time) {}

void MNTimeEdit::ShowTime(int minutes)
{
    setText(RvdbFormatTime(minutes, TimeStyle::Edit, UserPreferences()));
}

ParseResult MNTimeEdit::ParseTime(int current, TimeBase base, OnReject onReject)
{
    ParseResult result = ParseField({.allowNone = true}, onReject);
    if (!result)
        result.value = current;
    else if (result.code == ParseCode::NoValue)
        result.value = un_date_time::kNoTime;
    else if (result.code == ParseCode::Duration)
        result.value = TimeAfter(result.duration, current, base);
    // A plain time of day needs no branch above, as the parser's value is already the answer.
    return result;
}

std::optional<int> MNTimeEdit::ProcessBtn(int minutes, const QString& caption)
{
    return MNTimeControlDlg(window(), minutes, caption, Help::TimePicker, ScreenRectOf(*this)).Pick();
}
