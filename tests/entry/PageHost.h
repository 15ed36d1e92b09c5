// A window that shows one page of the entry editor, and nothing else of it.
#pragma once

#include "res/ids/EntryEditor.h"
#include "support/Input.h"
#include "ui/MergeDialog.h"

class PageHost : public MNMergeDialog
{
public:
    explicit PageHost(DlgId page) : MNMergeDialog(nullptr, Dlg::AddressEditor)
    {
        MergeControlsIntoDlg(entry_editor::PageArea, page);
        Activate(*this);
    }
};
