/*
 * Moves whole numbers between parameters and dialog controls, mending bad input on the way. Number
 * fields are checked when the focus leaves them and again whenever a dialog calls Parse; the combo
 * box helpers work by item data, not by position.
 */
#include "report/dialogs/DialogFields.h"

#include "platform/Sound.h"
#include "ui/Dialog.h"
#include "ui/edits/Edit.h"

#include <QComboBox>

void NumberField::Show(const MNDialog& dialog, int value) const
{
    if (auto* inches = dialog.FindControl<MNRealEdit>(id))
        inches->ShowThousandths(value);
    else if (auto* count = dialog.FindControl<MNIntEdit>(id))
        count->setText(QString::number(value));
}

void NumberField::ParseOnLeaving(const MNDialog& dialog) const
{
    // The lambda keeps its own copy of the field, so the NumberField may be a temporary. With the
    // dialog as context, the connection ends when the dialog does.
    if (auto* edit = dialog.FindControl<MNEdit>(id))
        QObject::connect(edit, &MNEdit::FocusLeft, &dialog, [field = *this, &dialog] { field.Parse(dialog); });
}

int NumberField::Parse(const MNDialog& dialog) const
{
    const ParseResult result = dialog.Control<MNEdit>(id).ParseField({}, OnReject::Quiet);
    // For a Count field, 999 passes, but 1000 beeps, puts 1 in the control and returns 1.
    if (result && result.value >= least && result.value <= most)
        return result.value;
    Beep();
    Show(dialog, replacement);
    return replacement;
}

int GetComboSelData(const MNDialog& dialog, int id)
{
    const auto* list = dialog.FindControl<QComboBox>(id);
    return list ? list->currentData().toInt() : 0;
}

void SelectComboByData(const MNDialog& dialog, int id, int value)
{
    auto* list = dialog.FindControl<QComboBox>(id);
    if (const int index = list ? list->findData(value) : -1; index >= 0)
        list->setCurrentIndex(index);
}
