/*
 * Keeps a set of entry ids as one bit per id in mWords, with the number of members cached in
 * mCount. SetMember adjusts that count by one, while the operations on whole words call Recount
 * afterwards. Zero words at the end carry no meaning, so sets of different length can be equal.
 */
#include "rvdb/EntrySet.h"

#include <algorithm>
#include <bit>

MNEntrySet::MNEntrySet(std::initializer_list<EntryId> ids)
{
    for (const EntryId id : ids)
        Add(id);
}

EntryId MNEntrySet::Next(EntryId after) const
{
    const std::size_t from = static_cast<std::size_t>(std::max(after, kNoEntry)) + 1;
    // Masks off the ids up to `after`, in the first word only: with 64-bit words, 69 makes `from`
    // 70, which drops bits 0 to 5 of word 1.
    Word wanted = ~Word{0} << (from % kWordBits);
    for (std::size_t i = from / kWordBits; i < mWords.size(); ++i, wanted = ~Word{0}) {
        if (const Word word = mWords[i] & wanted)
            return static_cast<EntryId>(i * kWordBits) + std::countr_zero(word);
    }
    return kNoEntry;
}

int MNEntrySet::CountIn(const MNEntrySet& other) const
{
    int count = 0;
    for (std::size_t i = 0; i < std::min(mWords.size(), other.mWords.size()); ++i)
        count += std::popcount(mWords[i] & other.mWords[i]);
    return count;
}

void MNEntrySet::SetMember(EntryId id, bool member)
{
    if (id <= kNoEntry || Contains(id) == member)
        return;
    if (WordOf(id) >= mWords.size())
        mWords.resize(WordOf(id) + 1);
    // Toggling is right because the check above returns unless the bit has to change.
    mWords[WordOf(id)] ^= BitOf(id);
    mCount += member ? 1 : -1;
}

void MNEntrySet::Clear()
{
    mWords.clear();
    mCount = 0;
}

void MNEntrySet::Union(const MNEntrySet& other)
{
    mWords.resize(std::max(mWords.size(), other.mWords.size()));
    for (std::size_t i = 0; i < other.mWords.size(); ++i)
        mWords[i] |= other.mWords[i];
    Recount();
}

void MNEntrySet::Intersect(const MNEntrySet& other)
{
    mWords.resize(std::min(mWords.size(), other.mWords.size()));
    for (std::size_t i = 0; i < mWords.size(); ++i)
        mWords[i] &= other.mWords[i];
    Recount();
}

void MNEntrySet::Subtract(const MNEntrySet& other)
{
    for (std::size_t i = 0; i < std::min(mWords.size(), other.mWords.size()); ++i)
        mWords[i] &= ~other.mWords[i];
    Recount();
}

bool MNEntrySet::operator==(const MNEntrySet& other) const
{
    // Equal counts, with that many members in common, mean the same members.
    return mCount == other.mCount && CountIn(other) == mCount;
}

void MNEntrySet::Recount()
{
    mCount = CountIn(*this);
}
