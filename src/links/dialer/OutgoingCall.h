// A call that is ready to be dialled, and its way out: through the modem or through the telephone-system program.
#pragma once

#include "entry/AddPhoneLog.h"

#include <QString>

#include <optional>

struct OutgoingCall
{
    QString dialString{};
    const EntryRecord* entry = nullptr; ///< whose number it is
    int row = 0;                        ///< the entry's phone row; -1 for none
    OpenEditor* editor = nullptr;       ///< that the call is made from

    bool IsToPhoneRow() const { return entry && entry->IsAddress() && row >= 0 && row < kPhoneRows; }
    /// How the call is logged: linked to the entry, and with an address's name and stored number.
    PhoneLogRequest LogRequest() const;
};

/// Runs the dialing dialog of the user's port, with the fax program idle meanwhile. Answers what to log if the user
/// asked for that; the caller opens the editor once no modal dialog of its own is in the way.
std::optional<PhoneLogRequest> PlaceCall(const OutgoingCall& call, QWidget* parent);
