// A window that shows one page of the entry editor, and nothing else of it.
#pragma once

#include "res/ids/EntryEditor.h"
#include "support/Input.h"
#include "ui/MergeDialog.h"

#include <QListWidget>

class PageHost : public MNMergeDialog
{
public:
    explicit PageHost(DlgId page) : MNMergeDialog(nullptr, Dlg::AddressEditor)
    {
        MergeControlsIntoDlg(entry_editor::PageArea, page);
        Activate(*this);
    }

    QStringList Lines(int listId) const
    {
        QStringList lines;
        for (const QListWidgetItem* item : Control<QListWidget>(listId).findItems({}, Qt::MatchContains))
            lines << item->text();
        return lines;
    }
};
