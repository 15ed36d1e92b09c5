// The editor of a new phone call whose other party and number are already known. It times the call from the moment
// it opens.
//
//     QPointer<MNAddPhoneLog> editor = MNAddPhoneLog::Open({.party = name, .number = number, .linkTo = address});
//     ...
//     if (editor)
//         editor->StopTiming();
#pragma once

#include "entry/EntryModify.h"

struct PhoneLogRequest
{
    QString party{};
    QString number{};
    bool incoming = false;
    EntryId linkTo = kNoEntry;          ///< the entry that the call belongs to
    OpenEditor* parentEditor = nullptr; ///< whose entry the call is linked to as well
};

class MNAddPhoneLog : public MNEntryModify
{
public:
    /// The editor is modeless and belongs to the frame. Null when the user may not add entries.
    static MNAddPhoneLog* Open(const PhoneLogRequest& request);

private:
    MNAddPhoneLog(EntryDraft draft, MNEntryModify* parentEditor) : MNEntryModify(std::move(draft), parentEditor) {}
};
