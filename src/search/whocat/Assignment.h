// Lets the user choose the categories, assignees, rights or recipients of entries. Each function runs a modal dialog
// and answers true for OK; otherwise what it was given is untouched. The caller holds RVWhoCatMgr::LockForAssign.
#pragma once

#include "rvdb/EntryTemplate.h"

class MNEntry;
class QWidget;

/// The categories or assignees of one entry. Personal items are shown to the entry's owner only.
bool RunWhocatAssignmentDialog(QWidget* parent, WhoCatSort sort, EntryRecord& record, bool readOnly = false);

/// The items of a Multiple Modify, whose mode MNMultQuestion has asked for.
bool RunWhocatAssignmentDialog(QWidget* parent, WhoCatSort sort, SetChange& change);

/// The users and groups that may view an entry, and those that may modify it.
bool RunViewRightsDialog(QWidget* parent, WhoCatSet& viewers, bool readOnly = false);
bool RunModifyRightsDialog(QWidget* parent, WhoCatSet& modifiers, const WhoCatSet& viewers, bool readOnly = false);

/// The recipients of a message. Those of the entry's saved copy cannot be taken back.
bool RunMailToAssignmentDialog(QWidget* parent, MNEntry& entry, bool readOnly = false);
