/*
 * Follows the telephone system's calls from ringing to clearing. Conversations only parse and
 * queue; PumpPBXCommands later makes the server work the queue off, finding calls in mCalls by id
 * without regard to case. Ringing opens a dialog whose result decides whether the call is
 * answered, diverted or logged. The end of a call closes that dialog or stops the timing of its
 * log. A call dialled from here leaves a pending request, which supplies the details when a
 * LogCall command comes.
 */
#include "links/pbx/PhoneServer.h"

#include "links/OpenDatabase.h"
#include "links/pbx/DialerCommands.h"
#include "links/pbx/RingingDialog.h"
#include "res/ids/Links.h"
#include "rvdb/Database.h"
#include "rvdb/format/NameFormat.h"
#include "workspace/Workspace.h"

#include <algorithm>

namespace {

std::unique_ptr<MNPCPhoneDdeServer> gServer;

class MNPCPSystemConversation : public MNConversation
{
public:
    explicit MNPCPSystemConversation(MNPCPhoneDdeServer& server) : mServer(server) {}

    bool HandleExecute(const QString& command) override
    {
        // Text that makes no sense is accepted too; it is queued as Unknown, which Process
        // ignores.
        mServer.Enqueue(MNPCPhoneCommand::Parse(command));
        return true;
    }

private:
    MNPCPhoneDdeServer& mServer;
};

/// Tells the telephone system the entry that the call was linked to, and answers the caller's name: the linked
/// entry's, or else the one that came with the call.
QString NameLinkedEntry(const MNPCPhoneCall& call)
{
    if (call.linkedEntry == kNoEntry)
        return call.name;
    const std::optional<EntryRecord> caller = ReadViewableEntry(call.linkedEntry);
    if (!caller)
        return {};
    MNDialerModifyCall(call.id, call.number, RvdbFormatEntryTitle(*caller), call.accountCode);
    return RvdbFormatPersonName(caller->address, NameOrder::FirstNameFirst);
}

bool CanLogCalls()
{
    const MNDatabase* database = FindOpenDatabase();
    return database && database->CanAddEntries();
}

void OpenLog(MNPCPhoneCall& call, const PhoneLogRequest& request)
{
    if (CanLogCalls())
        call.editor = MNAddPhoneLog::Open(request);
    // The call may have ended while its handler waited. Clear then found no editor to stop, so the
    // timing is stopped here.
    if (call.editor && call.isCleared)
        call.editor->StopTiming();
}

} // namespace

MNPCPhoneDdeServer::MNPCPhoneDdeServer() : MNDdeServer("RVAB_AxxConnect", {"System"})
{
    connect(&Workspace::Current().Events(), &WorkspaceEvents::DatabaseClosing, this,
            &MNPCPhoneDdeServer::ForgetEntries);
}

std::unique_ptr<MNConversation> MNPCPhoneDdeServer::ConnectConfirm(const QString& /*topic*/)
{
    return std::make_unique<MNPCPSystemConversation>(*this);
}

void MNPCPhoneDdeServer::ProcessCommands()
{
    // An end that came ahead of its call's ringing waits for it until the next tick, no longer.
    ++mTick;
    // An end stored on tick 5 is kept on tick 6, since 5 < 5 is false, and dropped on tick 7.
    std::erase_if(mEarlyEnds, [&](const EarlyEnd& end) { return end.tick < mTick - 1; });
    // A nested run may empty the queue during Process, so the queue is tested afresh each time and
    // no iterator is held across the call.
    while (!mQueue.empty()) {
        const MNPCPhoneCommand command = std::move(mQueue.front());
        mQueue.pop_front();
        Process(command);
    }
}

void MNPCPhoneDdeServer::Process(const MNPCPhoneCommand& command)
{
    using Type = MNPCPhoneCommand::Type;
    // This copy of the pointer keeps the call alive even if a nested command removes it from
    // mCalls.
    const Call known = FindCall(command.call.id);
    switch (command.type) {
    case Type::CallRinging:
        // A repeated ringing of a known call is ignored.
        if (known || TakeEarlyEnd(command.call.id))
            break;
        // A call whose end is already waiting has ended before anyone could answer it. It stays known until that end
        // forgets it, and rings no window.
        if (const Call call = AddCall(command.call); FindWaiting(Type::CallCleared, call->id) == mQueue.end())
            Ring(call);
        break;
    case Type::LogCall:
        if (!known)
            LogOutgoing(AddCall(command.call));
        break;
    case Type::CallCleared:
        if (known) {
            Clear(known);
            break;
        }
        // The pending request carries no call id, so the end of any unknown call drops it.
        // Otherwise a later LogCall could be logged with the details of a call that is over.
        mPendingCall = {};
        if (const auto ringing = FindWaiting(Type::CallRinging, command.call.id); ringing != mQueue.end())
            mQueue.erase(ringing); // the end overtook its call's ringing, which came on another connection
        else
            mEarlyEnds.push_back({command.call.id, mTick}); // its ringing may still be on its way
        break;
    case Type::NameReceived:
        if (known)
            known->name = command.call.name;
        // The name is stored first because the dialog reads it from the call. Without a dialog it
        // still serves as the party's name in a log with no linked entry.
        if (known && known->ringingDialog)
            known->ringingDialog->UpdateCallerName();
        break;
    case Type::AcctCodeReceived:
        if (known)
            known->accountCode = command.call.accountCode;
        break;
    case Type::CallConnected:
    case Type::Unknown:
        break;
    }
}

void MNPCPhoneDdeServer::Ring(const Call& call)
{
    // The dialog is a temporary that is gone after this statement, so ringingDialog is null again
    // before any command is sent. If the call is cleared while it rings, Clear closes the dialog
    // with Cancel, and none of the choices below applies.
    const int choice = MNPCPhoneRingingDlg(*call, Workspace::Current().Frame().MainWindow()).Execute();
    if (choice == call_ringing::AnswerCall || choice == call_ringing::AnswerAndLog)
        MNDialerAnswerCall(call->id);
    // The telephone system hears of the linked entry once there can be a log to go with it.
    if (choice == call_ringing::AnswerAndLog) {
        // Asked here so that the entry is not announced without a log, and again in OpenLog,
        // because the database may close while the command waits for its answer. For the same
        // reason linkTo is read only after NameLinkedEntry returns.
        if (CanLogCalls()) {
            const QString party = NameLinkedEntry(*call);
            OpenLog(*call, {.party = party, .number = call->number, .incoming = true, .linkTo = call->linkedEntry});
        }
        // The call stays in mCalls, so that its CallCleared can find the editor and stop the
        // timing.
        return;
    }
    if (choice == call_ringing::AnswerCall)
        NameLinkedEntry(*call);
    else if (choice == call_ringing::VoiceMail)
        MNDialerDivertCall(call->id);
    // Without a log there is nothing left to follow. This does nothing if Clear has already
    // removed the call.
    std::erase(mCalls, call);
}

void MNPCPhoneDdeServer::LogOutgoing(const Call& call)
{
    // Taking the request out first makes it serve one call only. One without a linked entry is
    // passed over for the name and number that came with the command.
    const PhoneLogRequest dialled = std::exchange(mPendingCall, {});
    OpenLog(*call, dialled.linkTo != kNoEntry ? dialled : PhoneLogRequest{.party = call->name, .number = call->number});
}

void MNPCPhoneDdeServer::Clear(const Call& call)
{
    call->isCleared = true;
    // The parameter refers to the handler's own pointer, not to the element erased here, so the
    // call can still be used below.
    std::erase(mCalls, call);
    if (call->ringingDialog)
        call->ringingDialog->EndDialog(Ctl::Cancel);
    else if (call->editor)
        call->editor->StopTiming();
}

MNPCPhoneDdeServer::Queue::iterator MNPCPhoneDdeServer::FindWaiting(MNPCPhoneCommand::Type type, const QString& id)
{
    return std::ranges::find_if(mQueue, [&](const MNPCPhoneCommand& waiting) {
        return waiting.type == type && waiting.call.id.compare(id, Qt::CaseInsensitive) == 0;
    });
}

bool MNPCPhoneDdeServer::TakeEarlyEnd(const QString& id)
{
    const auto end = std::ranges::find_if(
        mEarlyEnds, [&](const EarlyEnd& early) { return early.id.compare(id, Qt::CaseInsensitive) == 0; });
    if (end == mEarlyEnds.end())
        return false;
    mEarlyEnds.erase(end);
    return true;
}

MNPCPhoneDdeServer::Call MNPCPhoneDdeServer::AddCall(const CallDetails& details)
{
    return mCalls.emplace_back(std::make_shared<MNPCPhoneCall>(MNPCPhoneCall{details}));
}

MNPCPhoneDdeServer::Call MNPCPhoneDdeServer::FindCall(const QString& id) const
{
    const auto found =
        std::ranges::find_if(mCalls, [&](const Call& call) { return call->id.compare(id, Qt::CaseInsensitive) == 0; });
    return found == mCalls.end() ? nullptr : *found;
}

void MNPCPhoneDdeServer::ForgetEntries()
{
    // The ids were picked from the database that is closing, and must not be looked up in one
    // opened later.
    mPendingCall = {};
    for (const Call& call : mCalls)
        call->linkedEntry = kNoEntry;
}

void StartPCPhoneServer()
{
    gServer = std::make_unique<MNPCPhoneDdeServer>();
    // A server that cannot initialise is dropped, which turns the functions below into no-ops.
    if (!gServer->InitializeDde())
        gServer.reset();
}

void StopPCPhoneServer()
{
    gServer.reset();
}

void PumpPBXCommands()
{
    if (gServer)
        gServer->ProcessCommands();
}

void SetPendingOutgoingCall(const PhoneLogRequest& call)
{
    if (gServer)
        gServer->SetPendingCall(call);
}
