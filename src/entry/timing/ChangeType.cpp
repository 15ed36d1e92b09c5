/*
 * Opens an editor in which the one selected entry already has another type. The command gives the
 * type, the selection is checked, and a draft of the entry is loaded, changed and handed to the
 * editor. Each refusal on the way returns Cancelled, after a message or a beep.
 */
#include "entry/timing/ChangeType.h"

#include "platform/Sound.h"
#include "res/ids/EntryEditor.h"
#include "res/ids/Shell.h"
#include "res/ids/Timing.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <map>

namespace {

EntryType TypeOf(CmdId command)
{
    static const std::map<CmdId, EntryType> kTypes{
        {Cmd::ChangeToAddress, EntryType::Address},     {Cmd::ChangeToSchedule, EntryType::Schedule},
        {Cmd::ChangeToTask, EntryType::Task},           {Cmd::ChangeToMessage, EntryType::Message},
        {Cmd::ChangeToPhoneCall, EntryType::PhoneCall}, {Cmd::ChangeToExpense, EntryType::Expense}};
    const auto type = kTypes.find(command);
    // Any command outside the table counts as a change to Note.
    return type != kTypes.end() ? type->second : EntryType::Note;
}

/// Tells the user when the answer is no.
bool MayChangeSelectionTo(EntryType type)
{
    const MNSelectionMgr& selection = CurrentSelection();
    const bool hasView = Workspace::Current().Views().CurrentView() != nullptr;
    // The order decides which answer the user gets: a non-member asking for Message hears of
    // membership even with several entries selected. Of the types, only Address and PhoneCall get
    // through.
    if (hasView && type == EntryType::Message && !CurrentDatabase().IsMember())
        RVErrorRecord::ShowMessage(Str::MembershipRequired, Box::Information);
    else if (!hasView || selection.Count() != 1)
        Beep();
    else if (selection.CountOf(EntryType::Message) > 0)
        RVErrorRecord::ShowMessage(Str::CannotChangeMessageType, Box::Plain);
    else if (type != EntryType::Address && type != EntryType::PhoneCall)
        RVErrorRecord::ShowMessage(Str::EntryTypeNotEditable, Box::Information);
    else
        return true;
    return false;
}

} // namespace

MNChangeTypeModify::MNChangeTypeModify(EntryDraft draft) : MNEntryModify(std::move(draft), nullptr) {}

Status MNChangeTypeModify::ChangeType(CmdId command)
{
    const EntryType type = TypeOf(command);
    if (!MayChangeSelectionTo(type))
        return Status::Cancelled;

    std::optional<EntryDraft> draft = EntryDraft::SetupEntry(CurrentDatabase(), CurrentSelection().FindSelectedEntry());
    if (!draft || !draft->MayModify()) {
        Beep();
        return Status::Cancelled;
    }
    draft->Entry().ChangeType(type);
    // Both this call and the change of type use the draft, so they must come before it is moved
    // into the editor.
    Workspace::Current().Frame().DetermineRefreshStatus(&draft->Entry());
    (new MNChangeTypeModify(std::move(*draft)))->BringupDialogBox();
    return Status::Ok;
}
