/*
 * Fills in a new phone call from the request, then opens a modeless editor on it, linked to the
 * requested entry.
 */
#include "entry/AddPhoneLog.h"

#include "rvdb/Database.h"
#include "rvos/Text.h"
#include "workspace/Workspace.h"

namespace {

constexpr int kMaxGivenParty = 48;

} // namespace

MNAddPhoneLog* MNAddPhoneLog::Open(const PhoneLogRequest& request)
{
    MNDatabase& database = CurrentDatabase();
    if (!database.CanAddEntries())
        return nullptr;

    EntryDraft draft = EntryDraft::ForNewEntry(database, EntryType::PhoneCall);
    // Refers into the draft, so the record must be complete before the draft is moved into the
    // editor.
    EntryRecord& record = draft.Entry().Record();
    record.call.party = RvosCopyField(request.party, kMaxGivenParty);
    record.call.incoming = request.incoming;
    RvdbParsePhoneNumber(record.call.phone, database.User(), request.number);
    // The call is the user's own, whoever new entries are usually assigned to.
    if (database.IsNetworked())
        record.assignees = {WhoOfUser(database.User().Number())};

    // The cast gives null when there is no parent editor or it is of another kind.
    auto* editor = new MNAddPhoneLog(std::move(draft), dynamic_cast<MNEntryModify*>(request.parentEditor));
    editor->addLinkRecord(request.linkTo);
    editor->BringupDialogBox();
    return editor;
}
