// The three small dialogs that offer categories or assignees in one list. Each is given a set, which OK changes.
#pragma once

#include "search/whocat/ListBox.h"
#include "ui/Dialog.h"

class MembershipDialogBase : public MNDialog
{
    Q_OBJECT

protected:
    MembershipDialogBase(HelpId helpContext, QWidget* parent, DlgId templateId, const RVWhoCatMgr& lists,
                         const WhoCatListOptions& options, WhoCatSet& selection);

    /// Items of the selection that are not offered stay in it.
    void Offer(const WhoCatSet& items);
    WhoCatSet& Selection() const { return mSelection; }

    bool CanClose() override;

private:
    MNWhoCatListBox& mList;
    WhoCatSet& mSelection;
};

/// The names of a group, or the groups of a name. Resources go with resources only.
class MembershipSelectionDialog : public MembershipDialogBase
{
    Q_OBJECT

public:
    /// `kind` and `isResource` are those of the item whose membership this is.
    MembershipSelectionDialog(QWidget* parent, const RVWhoCatMgr& lists, WhoCatKind kind, bool isResource,
                              WhoCatSet& membership);
};

/// One group of a list, and those of its members that the list shows.
class GroupMembersSelectionDialog : public MembershipDialogBase
{
    Q_OBJECT

public:
    GroupMembersSelectionDialog(QWidget* parent, const MNWhoCatListBox& source, WhoCatId group, WhoCatSet& selection);

protected:
    bool CanClose() override;

private:
    WhoCatId mGroup;
};

/// All that is selected, from which items can be taken away.
class CurrentSelectionDialog : public MembershipDialogBase
{
    Q_OBJECT

public:
    CurrentSelectionDialog(QWidget* parent, const RVWhoCatMgr& lists, const WhoCatListOptions& options,
                           WhoCatSet& selection);
};
