// The service "RVAB_AxxConnect", through which the telephone-system program tells of calls. Its commands are queued
// as they arrive, and handled on the main timer.
//
// Handling is re-entered: the timer goes on ticking under the ringing dialog and while a command of ours waits for its
// answer. So a command leaves the queue before it is handled, and a handler shares the call it works on.
#pragma once

#include "links/pbx/PhoneCall.h"
#include "platform/dde/DdeServer.h"

#include <deque>
#include <memory>
#include <vector>

class MNPCPhoneDdeServer : public MNDdeServer
{
public:
    MNPCPhoneDdeServer();

    void Enqueue(MNPCPhoneCommand command) { mQueue.push_back(std::move(command)); }
    void ProcessCommands();
    void SetPendingCall(const PhoneLogRequest& call) { mPendingCall = call; }

private:
    using Call = std::shared_ptr<MNPCPhoneCall>;
    using Queue = std::deque<MNPCPhoneCommand>;

    std::unique_ptr<MNConversation> ConnectConfirm(const QString& topic) override;

    void Process(const MNPCPhoneCommand& command);
    void Ring(const Call& call);
    void LogOutgoing(const Call& call);
    void Clear(const Call& call);

    /// The first command of that type for that call that is still queued, or the queue's end.
    Queue::iterator FindWaiting(MNPCPhoneCommand::Type type, const QString& id);

    /// Whether an end of that call came ahead of its ringing, which it then uses up.
    bool TakeEarlyEnd(const QString& id);

    Call AddCall(const CallDetails& details);
    Call FindCall(const QString& id) const;
    void ForgetEntries();

    /// An unknown call's end, kept for a ringing that was sent ahead of it but arrives after it.
    struct EarlyEnd
    {
        QString id;
        int tick = 0; ///< on which it came
    };

    Queue mQueue;
    std::vector<Call> mCalls;
    std::vector<EarlyEnd> mEarlyEnds;
    int mTick = 0;                ///< of the timer, counted by the handlings of the queue
    PhoneLogRequest mPendingCall; ///< dialled by us, until the telephone system asks to have it logged
};

void StartPCPhoneServer();
void StopPCPhoneServer();

/// These do nothing while the server is not running.
void PumpPBXCommands();
void SetPendingOutgoingCall(const PhoneLogRequest& call);
