/*
 * Builds the dialog that fits each task, runs it and turns its end into a yes or no. The dialogs
 * write into the caller's sets themselves, so nothing is copied back here.
 */
#include "search/whocat/Assignment.h"

#include "rvdb/Entry.h"
#include "search/whocat/AssignmentDialogs.h"
#include "search/whocat/RowPainters.h"

bool RunWhocatAssignmentDialog(QWidget* parent, WhoCatSort sort, EntryRecord& record, bool readOnly)
{
    return ItemAssignmentDialog(parent, sort, record, readOnly).Execute() == Ctl::Ok;
}

bool RunWhocatAssignmentDialog(QWidget* parent, WhoCatSort sort, SetChange& change)
{
    return ItemAssignmentDialog(parent, sort, change).Execute() == Ctl::Ok;
}

bool RunViewRightsDialog(QWidget* parent, WhoCatSet& viewers, bool readOnly)
{
    return RightsAssignmentDialog(parent, viewers, std::nullopt, readOnly).Execute() == Ctl::Ok;
}

bool RunModifyRightsDialog(QWidget* parent, WhoCatSet& modifiers, const WhoCatSet& viewers, bool readOnly)
{
    return RightsAssignmentDialog(parent, modifiers, viewers, readOnly).Execute() == Ctl::Ok;
}

bool RunMailToAssignmentDialog(QWidget* parent, MNEntry& entry, bool readOnly)
{
    EntryRecord& record = entry.Record();
    const bool wasSent = record.IsStored() && entry.Original();
    // Only names are taken from the saved copy; for a message not stored yet the set stays empty,
    // and no recipient is locked.
    const WhoCatSet sentTo = wasSent ? entry.Original()->mailTo.Only(WhoCatKinds::Names) : WhoCatSet();

    MailStatus status;
    if (record.other.messageStatus == MessageStatus::Read)
        status.read = sentTo;
    // Must outlive the dialog, whose list options keep only its address.
    const MNWhoCatMailToPaint painter(record, status);
    return MailToAssignmentDialog(parent, record, sentTo, painter, readOnly).Execute() == Ctl::Ok;
}
