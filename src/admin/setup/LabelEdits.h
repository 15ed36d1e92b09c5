// Moves a list of labels, such as the call statuses, to and from a run of edits with consecutive ids.
#pragma once

#include "ui/Dialog.h"

template <typename Labels>
void FillLabelEdits(MNDialog& dialog, int firstId, const Labels& labels)
{
    for (int i = 0; i < Labels::kCount; ++i)
        dialog.SetControlText(firstId + i, labels.GetLabel(i));
}

template <typename Labels>
void ReadLabelEdits(const MNDialog& dialog, int firstId, Labels& labels)
{
    for (int i = 0; i < Labels::kCount; ++i)
        labels.SetLabel(i, dialog.ControlText(firstId + i));
}
