// Copies what can be read of a database file, however damaged, into a new one, and notes what cannot. Everything that
// is derived from the entries is made anew. Nothing is reported. Private to rvdb.
#pragma once

#include "res/Ids.h"
#include "rvdb/DatabaseOptions.h"
#include "rvdb/EntrySet.h"
#include "rvdb/store/Store.h"
#include "rvos/TaskFeedback.h"

#include <QStringList>

#include <set>
#include <string>

class MNSystem;

class Salvage
{
public:
    Salvage(const MNSystem& system, RVTaskFeedbackProtocol& feedback) : mSystem(system), mFeedback(feedback) {}

    /// Damaged when the file does not even say where its tables are. May be called again, for another file.
    Status Open(const QString& file);
    const DatabaseOptions& Options() const { return mOptions; }
    bool HasFoundOptions() const;
    bool HasSoundSchema();

    /// `file` must be empty. Its name is not used again, and it is of no use after a failure.
    Status CreateTarget(const QString& file);
    /// Closes the target.
    Status CopyAll();
    /// A line for each thing that was lost; empty when nothing was.
    QString Losses();

private:
    bool ListEntries(std::string_view query);
    MNEntrySet FindCandidates();
    Status CopyEntries();
    void CopyEntry(EntryId id);
    void CopyOtherTables();
    void CopyTable(const std::string& table);
    Status IndexWords();
    QStringList NamesOfLostEntries();

    const MNSystem& mSystem;
    RVTaskFeedbackProtocol& mFeedback;
    Store mSource;
    Store mTarget;
    DatabaseOptions mOptions;
    EntryId mHighestId = kNoEntry; ///< that was ever given out
    MNEntrySet mListed;            ///< known to have existed
    MNEntrySet mLost;
    int mSaved = 0;
    bool mMayHaveLostMore = false;
    std::set<StrId> mLostParts;
};
