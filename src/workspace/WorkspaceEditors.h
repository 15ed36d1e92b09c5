// The modeless windows that work on entries: the open entry editors and the Link Entries dialog.
#pragma once

#include "rvdb/EntryTypes.h"

class QWidget;

/// An editor of a single entry, as the frame sees it. It is its own Window(), and is deleted as that.
class OpenEditor
{
public:
    virtual ~OpenEditor() = default;

    virtual QWidget& Window() = 0;
    virtual EntryId EditedEntry() const = 0; ///< kNoEntry for a new one
    virtual void RefreshDialogControls() = 0;
    /// As its OK button; the editor stays open if its checks fail.
    virtual void SaveAndClose() = 0;
    /// As its Cancel button.
    virtual void CloseWithoutSaving() = 0;
};

/// The dialog that waits for the user to pick the entry to link to.
class LinkDialog
{
public:
    virtual void LinkTo(EntryId target) = 0;
    virtual void CloseWindow() = 0;

protected:
    ~LinkDialog() = default;
};

class WorkspaceEditors
{
public:
    /// An editor joins when it is set up, and from then on belongs to the frame.
    virtual void AddEditor(OpenEditor& editor) = 0;
    /// It says when its window has closed; the frame deletes it soon after, never during this call.
    virtual void EditorClosed(OpenEditor& editor) = 0;
    /// The open editor of a stored entry, or null.
    virtual OpenEditor* FindEditor(EntryId id) = 0;

    /// The dialog announces itself when it opens, and null when it closes. That also renames the Link Entry item.
    virtual LinkDialog* OpenLinkDialog() = 0;
    virtual void SetLinkDialog(LinkDialog* dialog) = 0;

protected:
    ~WorkspaceEditors() = default;
};
