// Which commands are greyed or checked, by the selection, the current view's search and the user's rights.
#include "app/frame/FrameMenus.h"
#include "res/ids/Commands.h"
#include "rvdb/AccessMgr.h"
#include "rvdb/Database.h"
#include "workspace/ListView.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

namespace {

// With no view open, this is false for every type.
bool IsCurrentView(ViewType type)
{
    const ListView* view = Workspace::Current().Views().CurrentView();
    return view && view->GetType() == type;
}

} // namespace

// Combines the number and types of the selected entries with the rights of the user and the state
// of the database. With a single phone call selected, an unrestricted user and a writable
// database, Delete and Duplicate are enabled but Finish is not.
void FrameMenus::UpdateEntryOptions()
{
    const MNSelectionMgr& selection = CurrentSelection();
    const bool mayChange = !IsRestrictedUser();
    const MNDatabase* database = Workspace::Current().Session().Database(); // none before login
    // Without a database only the restriction of the user counts.
    const bool mayWrite = mayChange && !(database && database->IsReadOnly());
    const bool any = mayChange && selection.Count() > 0;
    const bool one = mayChange && selection.Count() == 1;
    const bool inAddressList = IsCurrentView(ViewType::AddressList);
    const int unfinishable = selection.CountOf(EntryType::Schedule) + selection.CountOf(EntryType::PhoneCall);

    // This depends on the selection alone, so it stays enabled for a restricted user or a
    // read-only database.
    EnableMenuItem(Cmd::ModifyEntry, selection.Count() > 0);
    EnableMenuItem(Cmd::DeleteEntry, any && mayWrite);
    EnableMenuItem(Cmd::PrintEnvelopes, any && inAddressList);
    EnableMenuItem(Cmd::PrintLabels, any && inAddressList);
    // At least one selected entry must be neither a schedule nor a phone call. Two calls and a
    // note give 3 > 2, which enables the command, while two calls alone give 2 > 2.
    EnableMenuItem(Cmd::FinishEntry, any && mayWrite && selection.Count() > unfinishable);
    EnableMenuItem(Cmd::DuplicateEntry, one && mayWrite);
    // While a notes editor is attached, Copy acts on its text and UpdateTextItems sets the state.
    if (!mTextEditor)
        EnableMenuItem(Cmd::Copy, one);
    // The item serves to cancel while the dialog is open, so it must then stay enabled whatever is
    // selected.
    EnableMenuItem(Cmd::LinkEntry, (one && mayWrite) || Workspace::Current().Editors().OpenLinkDialog());
    // One address among the selected entries is enough, but notes count only when there is exactly
    // one.
    EnableMenuItem(Cmd::MailMerge, inAddressList || selection.CountOf(EntryType::Address) > 0 ||
                                       selection.CountOf(EntryType::Note) == 1);
}

void FrameMenus::UpdateSearchOptions()
{
    ListView* view = Workspace::Current().Views().CurrentView();
    // Without a view, default criteria stand in, so the code below needs no second case for them.
    const SearchCriteria criteria = view ? view->AccessMgr().Criteria() : SearchCriteria{};
    const auto set = [this](CmdId command, bool enabled, bool checked) {
        EnableMenuItem(command, enabled);
        CheckMenuItem(command, checked);
    };
    const bool inAddressList = IsCurrentView(ViewType::AddressList);

    set(Cmd::SearchByWord, view, criteria.keyPhrase.IsActive());
    set(Cmd::SearchByAssignee, view, criteria.assignees.restricted);
    set(Cmd::SearchByCategory, view, criteria.categories.restricted);
    set(Cmd::SearchByCallStatus, IsCurrentView(ViewType::PhoneLog),
        criteria.callStatusMask != SearchCriteria::kAnyCallStatus);
    set(Cmd::CustomSearch, inAddressList, inAddressList && criteria.customSearch);
    EnableMenuItem(Cmd::ClearSearch, criteria.IsRestricted());
    EnableMenuItem(Cmd::ApplyLastSearch, view && view->AccessMgr().HasLastSearch());
    EnableMenuItem(Cmd::Find, view);
    EnableMenuItem(Cmd::SelectAll, view);
    EnableMenuItem(Cmd::GrowShrinkText, view);
}

// Needs an open database, unlike UpdateEntryOptions, which also copes with none.
void FrameMenus::TweakAppMenu()
{
    const MNDatabase& database = CurrentDatabase();
    const MNUserRecord& user = database.User();
    const bool isUnlimited = !database.IsNetworked() || user.IsSupervisor();
    const bool emulated = database.Options().emulatesNetwork;
    // An emulated network widens the right to change options but narrows the right to move files.
    // For an administrator who is no supervisor, on a networked database with emulation, this is
    // true and mayMoveFiles is false.
    const bool mayChangeOptions = isUnlimited || emulated || database.CanAdminister();
    const bool mayMoveFiles = isUnlimited || (!emulated && database.CanAdminister());
    // The engine refuses every write to a database that is open read-only; its commands show that.
    const bool writable = !database.IsReadOnly();

    // The public user may create a database only on a single-user system; other users may do so on
    // any system.
    EnableMenuItem(Cmd::NewDatabase, user.Index() != kPublicIndex || database.System().IsSingleUser());
    EnableMenuItem(Cmd::RebuildDatabase, isUnlimited && writable);
    EnableMenuItem(Cmd::DeleteDatabase, mayMoveFiles && writable);
    EnableMenuItem(Cmd::RenameDatabase, mayMoveFiles && writable);
    // The command does nothing for anyone else.
    EnableMenuItem(Cmd::DatabaseSetup, database.CanAdminister() && writable);
    EnableMenuItem(Cmd::CustomFieldsSetup, mayChangeOptions && writable);
    EnableMenuItem(Cmd::CategorySetup, writable);
    EnableMenuItem(Cmd::Translate, writable);
    EnableMenuItem(Cmd::SpeedupTextSearch, database.CanIndexText());
    for (const CmdId command : {Cmd::AddAddress, Cmd::AddPhoneCall, Cmd::Import})
        EnableMenuItem(command, database.CanAddEntries());
}
