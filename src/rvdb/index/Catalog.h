// What the engine keeps in memory about the entries, so that lists never count or skip in SQL: the ids
// in each sort order, and the sets of each kind. Each is loaded on first use and then patched from the
// change log. Private to rvdb; use it inside MNDatabase::Look or Change.
#pragma once

#include "rvdb/EntrySet.h"
#include "rvdb/Key.h"
#include "rvdb/entry/Viewer.h"
#include "rvdb/index/ChangeLog.h"

#include <map>
#include <optional>
#include <span>
#include <vector>

class EntryCatalog
{
public:
    explicit EntryCatalog(Store& store) : mStore(store), mLog(store) {}

    ChangeLog& Log() { return mLog; }
    void Clear();

    const Viewer& GetViewer() const { return mViewer; }
    void SetViewer(const Viewer& viewer);

    const std::vector<EntryId>& Order(IndexId index);
    /// Nothing for an entry that is not in that index.
    std::optional<MNKey> KeyOf(IndexId index, EntryId entry);
    /// How many of `ids`, which are in the order of the index, come before the key.
    int CountBefore(IndexId index, std::span<const EntryId> ids, const MNKey& key);

    const MNEntrySet& OfKind(EntryKind kind);
    /// The entries that the user may not view.
    const MNEntrySet& Hidden();

private:
    template <class Value>
    struct Cached
    {
        Value value;
        ChangeLog::Version version = ChangeLog::kNever;
    };

    template <class Value>
    const Value& UpToDate(Cached<Value>& cached, const auto& load, const auto& patch);
    void PatchOrder(IndexId index, std::vector<EntryId>& order, const std::vector<EntryId>& changed);

    Store& mStore;
    ChangeLog mLog;
    Viewer mViewer;
    std::map<IndexId, Cached<std::vector<EntryId>>> mOrders;
    std::map<EntryKind, Cached<MNEntrySet>> mKinds;
    Cached<MNEntrySet> mHidden;
};
