// A set of entry ids, kept as one bit per id: tests are O(1), and set operations take a fraction
// of a millisecond for a million entries. It needs no database.
#pragma once

#include "rvdb/EntryTypes.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

class MNEntrySet
{
public:
    /// Walks the members in rising order; members may be added and removed meanwhile.
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = EntryId;
        using difference_type = std::ptrdiff_t;
        using pointer = const EntryId*;
        using reference = EntryId;

        Iterator() = default;
        Iterator(const MNEntrySet* set, EntryId id) : mSet(set), mId(id) {}
        EntryId operator*() const { return mId; }
        Iterator& operator++()
        {
            mId = mSet->Next(mId);
            return *this;
        }
        Iterator operator++(int)
        {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return mId == other.mId; }

    private:
        const MNEntrySet* mSet = nullptr;
        EntryId mId = kNoEntry;
    };
    using value_type = EntryId;
    using const_iterator = Iterator;

    MNEntrySet() = default;
    MNEntrySet(std::initializer_list<EntryId> ids);

    int Count() const { return mCount; }
    bool IsEmpty() const { return mCount == 0; }
    bool Contains(EntryId id) const
    {
        return id > 0 && WordOf(id) < mWords.size() && (mWords[WordOf(id)] & BitOf(id)) != 0;
    }
    /// The lowest member above `after`, or kNoEntry; Next() is the first member.
    EntryId Next(EntryId after = kNoEntry) const;
    /// The size of the intersection.
    int CountIn(const MNEntrySet& other) const;

    void Add(EntryId id) { SetMember(id, true); }
    void Remove(EntryId id) { SetMember(id, false); }
    void Toggle(EntryId id) { SetMember(id, !Contains(id)); }
    void SetMember(EntryId id, bool member);
    void Clear();

    void Union(const MNEntrySet& other);
    void Intersect(const MNEntrySet& other);
    void Subtract(const MNEntrySet& other);

    bool operator==(const MNEntrySet& other) const;
    Iterator begin() const { return {this, Next()}; }
    Iterator end() const { return {this, kNoEntry}; }

private:
    using Word = std::uint64_t;
    static constexpr unsigned kWordBits = 64;
    static std::size_t WordOf(EntryId id) { return static_cast<unsigned>(id) / kWordBits; }
    static Word BitOf(EntryId id) { return Word{1} << (static_cast<unsigned>(id) % kWordBits); }
    void Recount();

    std::vector<Word> mWords;
    int mCount = 0;
};
