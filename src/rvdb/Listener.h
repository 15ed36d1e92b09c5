// How the engine tells the program of changes and asks the user questions. Calls come from inside
// engine operations, but never while a transaction is open, so they may show dialogs and use the
// database. The defaults ignore every notice and decline every question.
#pragma once

#include "rvdb/EntryTypes.h"
#include "rvdb/whocat/WhoCatSet.h"
#include "rvos/DateTime.h"

#include <QString>

#include <optional>

class MNEntry;
class VerifyPassword;

/// Which occurrences of a recurring entry an operation is meant for.
struct OccurrenceChoice
{
    enum class Scope { Single, AllOfEntry, AllOfSelection };
    Scope scope = Scope::AllOfEntry;
    un_date_time date; ///< the occurrence, for Single
};

class RVDBListener
{
public:
    virtual ~RVDBListener() = default;

    /// An entry was written; null after a deletion, a batch, or commits of other users.
    virtual void Broadcast_DetermineRefreshStatus(const MNEntry* /*entry*/) {}
    /// A database was opened.
    virtual void Broadcast_UpdateDbName(const QString& /*name*/) {}
    /// An assignee or category was added.
    virtual void Broadcast_UpdateWhoCatBit(WhoCatKind /*kind*/, int /*item*/) {}
    /// The user's next alarm is due then.
    virtual void Broadcast_UpdateNextAlarm(un_date_time /*due*/) {}

    /// True once the user has given a password that `verifier` accepts.
    virtual bool Query_GetPassword(const QString& /*database*/, const VerifyPassword& /*verifier*/) { return false; }
    /// Asked before a recurring entry is deleted; nothing means that the user cancelled.
    virtual std::optional<OccurrenceChoice> Query_DeleteHowManyOcc(const MNEntry& /*entry*/,
                                                                   un_date_time /*occurrence*/)
    {
        return std::nullopt;
    }
    /// The date of the current view, if there is one.
    virtual std::optional<un_date_time> Query_WorkingDate() { return std::nullopt; }
    /// Where to save what can be rescued of damaged entries; nothing means cancelled.
    virtual std::optional<QString> Query_GetSalvageEntryFileName() { return std::nullopt; }
    virtual QString Query_CountryString() { return QStringLiteral("United States"); }
};
