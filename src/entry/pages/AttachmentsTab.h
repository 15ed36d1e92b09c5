// Hosts the Attachments page on the editor's working list.
#pragma once

#include "entry/EditorPart.h"
#include "entry/attachments/AttachmentsPage.h"

class AttachmentsTab : public EditorPart
{
public:
    explicit AttachmentsTab(MNEntryModify& editor)
        : EditorPart(editor), mPage(editor, editor.Attachments(), editor.MayModify())
    {
    }

    void Fill() override {} // the page fills itself
    void Attach(const QStringList& files) { mPage.Attach(files); }

private:
    AttachmentsPage mPage;
};
