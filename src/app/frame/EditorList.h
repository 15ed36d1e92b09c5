// The entry editors that are open, in the order in which they were opened, and the Link Entries dialog.
#pragma once

#include "res/Ids.h"
#include "workspace/WorkspaceEditors.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class EditorList final : public QObject, public WorkspaceEditors
{
public:
    void AddEditor(OpenEditor& editor) override;
    void EditorClosed(OpenEditor& editor) override;
    OpenEditor* FindEditor(EntryId id) override;
    LinkDialog* OpenLinkDialog() override { return mLinkDialog; }
    void SetLinkDialog(LinkDialog* dialog) override;

    void RefreshDialogControls();
    void CloseLinkDialog();
    /// Asks whether to save them before `operation`, then closes and deletes them. False when one stays open.
    bool CloseEditors(const QString& operation);
    /// Without a question, and without saving.
    void DeleteEditors();

private:
    void CmDeleteAddModNode(OpenEditor* editor);
    void DeleteClosedEditors();
    void RaiseFirstEditor();

    std::vector<OpenEditor*> mOpen;
    std::vector<QPointer<QWidget>> mClosed;
    LinkDialog* mLinkDialog = nullptr;
};
