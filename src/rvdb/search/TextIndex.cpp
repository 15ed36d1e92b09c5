// MNDatabase: the word index. A write only notes its entry as pending; the words are indexed here, on request.
#include "rvdb/search/TextIndex.h"

#include "rvdb/Database.h"
#include "rvdb/KeyPhrase.h"
#include "rvdb/TextIndexer.h"
#include "rvdb/search/Words.h"
#include "rvdb/store/EntryTable.h"
#include "rvdb/store/Store.h"

#include <algorithm>

namespace {

// The size of a batch is also the sign of the end: BuildTextIndex takes one that comes back
// smaller to mean that nothing is left pending.
constexpr int kEntriesPerBatch = 2000;
constexpr int kTriesPerWait = 3;

// Empty when the user stopped waiting.
RecordLock WaitForTurn(MNDatabase& database, RVTextIndexerFunctor& functor, RVTaskFeedbackProtocol& feedback)
{
    RecordLock turn = database.Lock(LockId::TextIndex, LockMode::Exclusive);
    if (turn)
        return turn;

    functor.Notify(RVTextIndexerFunctor::Event::CannotStart);
    // The wait also ends, with the lock still empty, when the database is closed, the task is
    // cancelled or the functor's Poll answers true. BuildTextIndex answers Cancelled for all
    // three.
    while (!turn && database.IsOpen() && !Failed(feedback.CheckCancel()) && !functor.Poll())
        turn = database.Lock(LockId::TextIndex, LockMode::Exclusive, kTriesPerWait);
    if (turn)
        functor.Notify(RVTextIndexerFunctor::Event::Resumed);
    return turn;
}

} // namespace

int IndexPendingEntries(Store& store)
{
    std::vector<EntryId> batch;
    for (SqlQuery row = store.Query("SELECT entry FROM words_pending ORDER BY entry LIMIT ?", kEntriesPerBatch);
         row.Step();)
        batch.push_back(row.Int(0));

    for (const EntryId entry : batch) {
        // An entry that is no longer found gets no words, but it still counts, and its pending row
        // goes with the batch; otherwise it would come up again in every batch.
        if (const std::optional<StoredEntry> stored = EntryTable(store).Find(entry, ReadParts::All))
            store.Execute("INSERT INTO words(rowid, text) VALUES(?, ?)", entry,
                          WordsOf(RvdbCollectEntryText(stored->record)));
    }
    // The ids were read in ascending order, so the last is the highest and this removes just the
    // batch: with 3, 7 and 9 read, everything up to 9.
    if (!batch.empty())
        store.Execute("DELETE FROM words_pending WHERE entry <= ?", batch.back());
    return static_cast<int>(batch.size());
}

std::optional<int> MNDatabase::GetTextIndexState()
{
    int pending = 0;
    const Status status =
        mStore->Read([&] { pending = static_cast<int>(mStore->Scalar("SELECT count(*) FROM words_pending")); });
    return Failed(status) ? std::nullopt : std::optional(pending);
}

std::int64_t MNDatabase::GetTextStoreSize()
{
    std::int64_t size = 0;
    const Status status = mStore->Read([&] { size = mStore->Scalar("SELECT sum(size) FROM words_pending"); });
    return Failed(status) ? 0 : size;
}

Status MNDatabase::BuildTextIndex(RVTextIndexerFunctor& functor, RVTaskFeedbackProtocol& feedback)
{
    if (!IsOpen())
        return Status::NoDatabase;
    if (const Status refused = RefuseIfReadOnly(); Failed(refused))
        return refused;
    if (!CanIndexText())
        return Status::NoRights;
    const RecordLock turn = WaitForTurn(*this, functor, feedback);
    if (!turn)
        return Status::Cancelled;

    // Counted only once the turn is ours, so that entries indexed by another during the wait are
    // not in the total.
    const std::optional<int> total = GetTextIndexState();
    if (!total)
        return Status::Reported;
    for (int done = 0;;) {
        int indexed = 0;
        // Each batch is a write of its own, so a cancelled run keeps the batches before it.
        if (const Status status = mStore->Write([&] { indexed = IndexPendingEntries(*mStore); }); Failed(status))
            return status;
        done += indexed;
        // Entries may become pending during the run. With a total of 2500 and batches of 2000 and
        // 900, done reaches 2900 and the total is reported as 2900 too.
        const bool stopped = Failed(feedback.ReportProgress(done, std::max(done, *total))) || functor.Poll();
        // Tested before `stopped`, so a run that has finished is Ok even if cancelled at its last
        // report. With exactly 4000 pending, a third batch of 0 ends the loop.
        if (indexed < kEntriesPerBatch)
            return Status::Ok;
        if (stopped)
            return Status::Cancelled;
    }
}
