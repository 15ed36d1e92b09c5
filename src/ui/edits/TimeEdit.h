// A field for a time of day, typed freely or picked on a ruler. Times are minutes since midnight, or
// un_date_time::kNoTime.
#pragma once

#include "ui/edits/Edit.h"

/// Where a duration typed without a sign, such as "30 m", leads.
struct TimeBase
{
    int minutes = un_date_time::kNoTime; ///< No time: the field's current value.
    bool backwards = false;
};

class MNTimeEdit : public PickerEdit
{
    Q_OBJECT

public:
    explicit MNTimeEdit(QWidget* parent = nullptr);

    void ShowTime(int minutes);

    /// The result's value is the time: kNoTime for an empty field, and `current` when the text is rejected. A signed
    /// duration is added to `current`, or to the present if that is no time; its code is ParseCode::Duration.
    ParseResult ParseTime(int current, TimeBase base = {}, OnReject onReject = OnReject::Beep);

    /// Opens the time picker beside the field. Nothing on Cancel. The text is left for the caller to set.
    std::optional<int> ProcessBtn(int minutes, const QString& caption);
};
