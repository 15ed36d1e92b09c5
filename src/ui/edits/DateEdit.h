// A field for a date, typed freely or picked on a calendar.
#pragma once

#include "rvdb/format/DateFormat.h"
#include "ui/edits/Edit.h"

/// What an empty field, "No" and "None" stand for.
enum class EmptyDate { IsToday, IsNoDate };

class MNDateEdit : public PickerEdit
{
    Q_OBJECT

public:
    explicit MNDateEdit(QWidget* parent = nullptr);

    void ShowDate(un_date_time date, DateStyle style = DateStyle::Plain);

    /// The result's date has the time of day of `current`, and is `current` itself when the text is rejected.
    /// A signed offset such as "+3 d" starts from `current`, and has the code ParseCode::Duration.
    ParseResult ParseDate(un_date_time current, EmptyDate empty, OnReject onReject = OnReject::Beep);

    /// Opens the calendar beside the field, at `start` or else today, and then takes the focus back. The chosen day
    /// has the time 0:00; nothing on Cancel. The text is left for the caller to set.
    std::optional<un_date_time> PickDate(un_date_time start);
};
