// The buttons for an entry's categories, assignees, recipients and rights, each with a word on what is chosen.
#pragma once

#include "entry/EditorPart.h"
#include "rvdb/RecordLock.h"

class AssignmentBlock : public EditorPart
{
public:
    explicit AssignmentBlock(MNEntryModify& editor);

    void Fill() override;

private:
    void Assign(WhoCatSort sort);
    void AssignToSelection(WhoCatSort sort, std::optional<SetChange>& change);
    bool HoldLock(WhoCatSort sort);
    RecordLock& LockOf(WhoCatSort sort) { return sort == WhoCatSort::Category ? mCategoryLock : mAssigneeLock; }
    void CmHandleEmailBtn();
    void CmHandleRightsBtn();

    // While the entry holds items that are not stored yet, these keep other users from deleting them.
    RecordLock mCategoryLock;
    RecordLock mAssigneeLock;
};
