#include "entry/dialogs/FieldChecks.h"

#include "ui/Dialog.h"
#include "ui/edits/Edit.h"

#include <QTimer>

void CheckOnLeaving(MNDialog& dialog, int editId, std::function<bool()> check)
{
    MNEdit& edit = dialog.Control<MNEdit>(editId);
    QObject::connect(
        &edit, &MNEdit::FocusLeft, &dialog, [&dialog, &edit, editId, check = std::move(check)](QWidget* next) {
            const bool staysInDialog = next && next->window() == &dialog && dialog.FindControl(editId) == &edit;
            if (!staysInDialog || ControlId(*next) == Ctl::Ok || ControlId(*next) == Ctl::Cancel || check())
                return;
            // The focus is still on its way. Where it lands must not be checked in turn, or two bad fields would fight.
            QTimer::singleShot(0, &edit, [&dialog, editId] {
                const QSignalBlocker unchecked(dialog.focusWidget());
                dialog.FocusControl(editId);
            });
        });
}

void BindPicker(MNDialog& dialog, int editId, int buttonId, const std::function<void()>& pick)
{
    dialog.OnCommand(buttonId, pick);
    QObject::connect(&dialog.Control<PickerEdit>(editId), &PickerEdit::OpenPicker, &dialog, pick);
}
