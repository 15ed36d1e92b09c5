// The typed fields as leaves of dialog templates. Each has the width that its kind needs unless it is given one.
#pragma once

#include "res/Capitals.h"
#include "res/DialogTemplate.h"
#include "res/ids/Pictures.h"

Q_DECLARE_METATYPE(Capitals)

namespace tpl {

/// For a TextEdit or a TextCombo: `Caps{kNameCapitals}`.
struct Caps : Arg
{
    static constexpr const char* kName = "capitals";
    explicit Caps(Capitals capitals) : Arg{kName, QVariant::fromValue(capitals)} {}
};

// These three take a Limit.
using TextEdit = Leaf<"TextEdit">;   ///< MNEdit
using PhoneEdit = Leaf<"PhoneEdit">; ///< MNPhoneEdit
using TextCombo = Leaf<"TextCombo">; ///< RVComboBox

using IntEdit = Leaf<"IntEdit">;                           ///< MNIntEdit
using RealEdit = Leaf<"RealEdit">;                         ///< MNRealEdit
using DurationEdit = Leaf<"DurationEdit">;                 ///< MNRealTIEdit
using DayIntervalEdit = Leaf<"DayIntervalEdit">;           ///< MNIntTIEdit
using HourIntervalEdit = Leaf<"HourIntervalEdit">;         ///< MNHoursMinTIEdit
using TimeDateDurationEdit = Leaf<"TimeDateDurationEdit">; ///< MNTimeDateDurationEdit
using DateEdit = Leaf<"DateEdit">;                         ///< MNDateEdit
using TimeEdit = Leaf<"TimeEdit">;                         ///< MNTimeEdit
using PriorityEdit = Leaf<"PriorityEdit">;                 ///< MNPriorityEdit
using Spin = Leaf<"Spin">;                                 ///< MNSpinCtrl
using MonthGrid = Leaf<"MonthGrid">;                       ///< MNCalControl
using TimeRuler = Leaf<"TimeRuler">;                       ///< MNTimeControl

/// A DateEdit with its calendar button. The options go to both.
struct DateField : Row
{
    template <typename... Options>
    DateField(int editId, int buttonId, const Options&... options)
        : Row{DateEdit{editId, options...}, SmartButton{buttonId, Bmp::Calendar, options...}}
    {
    }
};

/// A TimeEdit with its clock button. The options go to both.
struct TimeField : Row
{
    template <typename... Options>
    TimeField(int editId, int buttonId, const Options&... options)
        : Row{TimeEdit{editId, options...}, SmartButton{buttonId, Bmp::Clock, options...}}
    {
    }
};

/// The MNSpinEditCtrl of the IntEdit that stands before it; see SpinField.
struct SpinArrows : Leaf<"SpinArrows">
{
    static constexpr const char* kEditArg = "edit";
    SpinArrows(int spinId, int editId) : Leaf(spinId, Arg{kEditArg, editId}) {}
};

struct SpinField : Row
{
    SpinField(int editId, int spinId) : Row{IntEdit{editId}, SpinArrows{spinId, editId}} {}
};

} // namespace tpl
