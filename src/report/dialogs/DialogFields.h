// What the printing dialogs share: number fields that mend a bad value, and lists whose items carry a number.
#pragma once

#include "res/ids/Common.h"

class MNDialog;

/// A field for a whole number, or for inches that are read as thousandths.
struct NumberField
{
    static constexpr int kLargest = 32767;

    int id = Ctl::None;
    int replacement = 0; ///< for a text that is no number, or out of range
    int least = 0;
    int most = kLargest;

    /// A field that counts labels.
    static constexpr NumberField Count(int id, int most = 999) { return {id, 1, 1, most}; }

    /// These do nothing when the dialog has no such control.
    void Show(const MNDialog& dialog, int value) const;
    void ParseOnLeaving(const MNDialog& dialog) const;

    /// A bad value beeps, and the field then shows the replacement.
    int Parse(const MNDialog& dialog) const;
};

/// 0 when there is no such list, or nothing is selected in it.
int GetComboSelData(const MNDialog& dialog, int id);
/// Does nothing when there is no such list or item.
void SelectComboByData(const MNDialog& dialog, int id, int value);
