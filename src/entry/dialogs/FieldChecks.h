// How a dialog's typed fields are checked as the user leaves them, and how their pickers are opened.
#pragma once

#include <functional>

class MNDialog;

/// Runs `check` when the focus goes from the MNEdit to another control of the dialog than OK and Cancel, and brings
/// the focus back when it answers false.
void CheckOnLeaving(MNDialog& dialog, int editId, std::function<bool()> check);

/// Runs `pick` for the field's button, and for Down in the PickerEdit.
void BindPicker(MNDialog& dialog, int editId, int buttonId, const std::function<void()>& pick);
