// The entry editor. It adds or modifies one entry in a modeless window, of which any number can be open, or changes
// all selected entries at once in a modal one.
//
// The fields above the tabs are in entry/fields/, the pages in entry/pages/, and reading and saving in EntryDraft.
#pragma once

#include "entry/EntryDraft.h"
#include "entry/EntryTabs.h"
#include "entry/PendingLinks.h"
#include "entry/attachments/AttachmentList.h"
#include "ui/MergeDialog.h"
#include "workspace/WorkspaceEditors.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class CallBlock;
class EditorPart;

class MNEntryModify : public MNMergeDialog, public OpenEditor
{
public:
    /// Each opens an editor, which belongs to the frame, and answers null when none was opened. An entry that is
    /// added from a `parentEditor` gets linked to that editor's entry.
    static MNEntryModify* AddEntry(EntryType type, MNEntryModify* parentEditor = nullptr);
    static MNEntryModify* ModifyEntry(EntryId id);
    /// Multiple Modify. It returns when its editor has closed.
    static void ModifySelection();

    /// Makes, breaks and deletes what is pending, whether the entry was saved or not.
    ~MNEntryModify() override;

    EntryDraft& Draft() { return mDraft; }
    MNEntry& Entry() { return mDraft.Entry(); }
    bool MayModify() const { return mDraft.MayModify(); }
    MNAttachmentListUI& Attachments() { return mAttachments; }
    PendingLinks& Links() { return mLinks; }
    void addLinkRecord(EntryId other) { mLinks.Link(other); }

    /// The call has ended: stops the timer of a phone call.
    void StopTiming();

    /// Takes the texts above the tabs and on the current page into the entry, as far as they need no checking.
    void ReadBack();

    /// Reads the current page back and shows another, or the same anew.
    void SetupChangeableArea(EntryPageSection section);
    std::optional<EntryPageSection> CurrentSection() const { return mSection; }
    /// Grows the notes over the whole editor, or shrinks them again.
    void CmHandleZoomButton();
    void SetZoomed(bool zoomed);

    /// Puts the entry, as it is typed now, on the clipboard.
    void CmHandleCopyToClipboardBtn();

    QWidget& Window() override { return *this; }
    EntryId EditedEntry() const override { return mDraft.StoredId(); }
    void RefreshDialogControls() override;
    void SaveAndClose() override { CmOk(); }
    void CloseWithoutSaving() override { CmCancel(); }

protected:
    MNEntryModify(EntryDraft draft, MNEntryModify* parentEditor);

    /// Shows the editor of a single entry and hands it to the frame.
    void BringupDialogBox();

    void SetupWindow() override;
    bool CanClose() override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void StepAsideFromOtherEditors();
    void SetupControls();
    void initializeFields();
    void SetupButtons();
    void FocusFirstField();
    void ShowSection(EntryPageSection section);
    void ShowReadOnly(QWidget& area, bool readOnly);
    void RemovePage();
    void CmHandleTabControl(int tab, TabChoice choice);
    bool ValidateFields();
    void FinishWithEntry();

    void CmHandleAddAnotherBtn();
    void CmHandleDuplicateBtn();
    void CmHandleDeleteCurrentBtn();
    void CmHandleCustomize();
    void SaveAndContinue(void (EntryDraft::*startNext)());

    EntryDraft mDraft;
    MNAttachmentListUI mAttachments;
    PendingLinks mLinks;
    QPointer<MNEntryModify> mParentEditor;
    std::vector<QPointer<MNEntryModify>> mChildEditors;

    std::vector<std::unique_ptr<EditorPart>> mParts; ///< above the tabs, in the order in which they are checked
    CallBlock* mCallBlock = nullptr;
    std::optional<EntryPageSection> mSection;
    std::unique_ptr<EditorPart> mPage;
    bool mIsZoomed = false;
};
