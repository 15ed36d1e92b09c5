/*
 * Holds items of all kinds in one fixed array of bits. The kinds' ranges lie end to end, so an
 * item's bit is the first bit of its kind plus its number. Set and Contains go from item to bit,
 * while Items, Only and ToBytes walk the bits that are set. ToBytes stores these bit numbers, so
 * reordering kWhoCatKinds or changing a MaxItems value changes what bytes already stored mean.
 */
#include "rvdb/whocat/WhoCatSet.h"

#include <QtEndian>

#include <bit>

namespace {

constexpr int kWordBits = 64;

// The kinds follow one another in the set; the last element is the number of bits in all.
constexpr auto kFirstBits = [] {
    // Running sums of MaxItems: 0, 64, 80, 336, 384, 624, 640, 1360 and, as the total, 1408.
    std::array<int, kWhoCatKinds.size() + 1> first{};
    for (std::size_t i = 0; i < kWhoCatKinds.size(); ++i)
        first[i + 1] = first[i] + MaxItems(kWhoCatKinds[i]);
    return first;
}();

int BitOf(WhoCatId item)
{
    // A kind is a single bit, so its trailing zeros give its index: SharedWhoName is 4, index 2,
    // and its number 5 is bit 80 + 5 = 85. Callers check IsValid first, since a number too large
    // would land in the next kind's range.
    return kFirstBits[std::countr_zero(static_cast<unsigned>(item.kind))] + item.number;
}

WhoCatId ItemOf(int bit)
{
    std::size_t kind = 0;
    // Needs a bit below the total, or the search would run off the table. Bit 85 passes 64 and 80
    // and stops before 336, giving index 2, number 5.
    while (bit >= kFirstBits[kind + 1])
        ++kind;
    return {kWhoCatKinds[kind], bit - kFirstBits[kind]};
}

std::uint64_t MaskOf(int bit)
{
    return std::uint64_t{1} << (bit % kWordBits);
}

void ForEachBit(const auto& words, auto visit)
{
    for (int index = 0; std::uint64_t word : words) {
        // Clearing the lowest set bit each time visits the bits in ascending order, which gives
        // Items its order.
        for (; word != 0; word &= word - 1)
            visit(index * kWordBits + std::countr_zero(word));
        ++index;
    }
}

} // namespace

WhoCatSet::WhoCatSet(std::initializer_list<WhoCatId> items)
{
    static_assert(kFirstBits.back() == kWords * kWordBits);
    for (const WhoCatId item : items)
        Set(item);
}

bool WhoCatSet::Contains(WhoCatId item) const
{
    return item.IsValid() && (mWords[BitOf(item) / kWordBits] & MaskOf(BitOf(item))) != 0;
}

void WhoCatSet::Set(WhoCatId item, bool on)
{
    if (!item.IsValid())
        return;
    const int bit = BitOf(item);
    std::uint64_t& word = mWords[bit / kWordBits];
    word = on ? word | MaskOf(bit) : word & ~MaskOf(bit);
}

int WhoCatSet::Count() const
{
    int count = 0;
    for (const std::uint64_t word : mWords)
        count += std::popcount(word);
    return count;
}

std::vector<WhoCatId> WhoCatSet::Items() const
{
    std::vector<WhoCatId> items;
    ForEachBit(mWords, [&](int bit) { items.push_back(ItemOf(bit)); });
    return items;
}

WhoCatSet WhoCatSet::Only(unsigned kinds) const
{
    WhoCatSet result;
    ForEachBit(mWords, [&](int bit) {
        if ((static_cast<unsigned>(ItemOf(bit).kind) & kinds) != 0)
            result.mWords[bit / kWordBits] |= MaskOf(bit);
    });
    return result;
}

WhoCatSet& WhoCatSet::operator|=(const WhoCatSet& other)
{
    for (int i = 0; i < kWords; ++i)
        mWords[i] |= other.mWords[i];
    return *this;
}

WhoCatSet& WhoCatSet::operator&=(const WhoCatSet& other)
{
    for (int i = 0; i < kWords; ++i)
        mWords[i] &= other.mWords[i];
    return *this;
}

WhoCatSet& WhoCatSet::operator-=(const WhoCatSet& other)
{
    for (int i = 0; i < kWords; ++i)
        mWords[i] &= ~other.mWords[i];
    return *this;
}

QByteArray WhoCatSet::ToBytes() const
{
    QByteArray bytes;
    ForEachBit(mWords, [&](int bit) {
        const quint16 stored = qToLittleEndian(static_cast<quint16>(bit));
        bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    });
    return bytes;
}

WhoCatSet WhoCatSet::FromBytes(QByteArrayView bytes)
{
    WhoCatSet set;
    // A last odd byte is ignored, and a repeated item just sets its bit again.
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2) {
        const int bit = qFromLittleEndian<quint16>(bytes.data() + at);
        if (bit < kFirstBits.back())
            set.mWords[bit / kWordBits] |= MaskOf(bit);
    }
    return set;
}
