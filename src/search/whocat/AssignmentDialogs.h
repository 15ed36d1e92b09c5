// The dialogs behind Assignment.h. Each shows a set, and on OK replaces those of its kinds that the lists show.
#pragma once

#include "rvdb/EntryTemplate.h"
#include "search/whocat/Dialog.h"

class WhocatAssignmentDialog : public WhocatDialog
{
    Q_OBJECT

protected:
    WhocatAssignmentDialog(HelpId helpContext, QWidget* parent, StrId caption, const Contents& contents,
                           WhoCatSet& items);

    void SetupWindow() override;
    bool CanClose() override;

private:
    WhoCatSet& mItems;
};

/// Categories or assignees, with a button to add new ones.
class ItemAssignmentDialog : public WhocatAssignmentDialog
{
    Q_OBJECT

public:
    ItemAssignmentDialog(QWidget* parent, WhoCatSort sort, EntryRecord& record, bool readOnly);
    ItemAssignmentDialog(QWidget* parent, WhoCatSort sort, SetChange& change);

protected:
    void SelectionStateChanged(SelectionState state) override;

private:
    ItemAssignmentDialog(QWidget* parent, StrId caption, const Contents& contents, WhoCatSet& items);

    void CmAdd();
};

/// Users and their groups. With `viewers` it is the right to modify that is given.
class RightsAssignmentDialog : public WhocatAssignmentDialog
{
    Q_OBJECT

public:
    RightsAssignmentDialog(QWidget* parent, WhoCatSet& listed, const std::optional<WhoCatSet>& viewers, bool readOnly);
};

/// Every user but the sender.
class MailToAssignmentDialog : public WhocatAssignmentDialog
{
    Q_OBJECT

public:
    MailToAssignmentDialog(QWidget* parent, EntryRecord& record, const WhoCatSet& sentTo, const MNWhoCatPaint& painter,
                           bool readOnly);

protected:
    bool CanClose() override;

private:
    EntryRecord& mRecord;
    WhoCatSet mSentTo;
};
