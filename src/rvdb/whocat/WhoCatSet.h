// Assignees ("Who") and categories ("Cat"): their eight kinds, the name of one item, and the set of
// items that entries, searches and users' defaults hold.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <compare>
#include <cstdint>
#include <initializer_list>
#include <vector>

enum class WhoCatSort { Assignee, Category };

enum class WhoCatKind : std::uint8_t {
    PersonalWhoName = 1,
    PersonalWhoGroup = 2,
    SharedWhoName = 4,
    SharedWhoGroup = 8,
    PersonalCatName = 16,
    PersonalCatGroup = 32,
    SharedCatName = 64,
    SharedCatGroup = 128,
};

inline constexpr std::array kWhoCatKinds = {
    WhoCatKind::PersonalWhoName, WhoCatKind::PersonalWhoGroup, WhoCatKind::SharedWhoName, WhoCatKind::SharedWhoGroup,
    WhoCatKind::PersonalCatName, WhoCatKind::PersonalCatGroup, WhoCatKind::SharedCatName, WhoCatKind::SharedCatGroup};

/// Masks of kinds. A kind is what the three masks of its properties have in common.
namespace WhoCatKinds {
inline constexpr unsigned Assignees = 0x0F, Categories = 0xF0;
inline constexpr unsigned Personal = 0x33, Shared = 0xCC;
inline constexpr unsigned Names = 0x55, Groups = 0xAA;
} // namespace WhoCatKinds

constexpr bool IsPersonal(WhoCatKind kind)
{
    return (static_cast<unsigned>(kind) & WhoCatKinds::Personal) != 0;
}

constexpr bool IsGroup(WhoCatKind kind)
{
    return (static_cast<unsigned>(kind) & WhoCatKinds::Groups) != 0;
}

constexpr WhoCatSort SortOf(WhoCatKind kind)
{
    const bool isCategory = (static_cast<unsigned>(kind) & WhoCatKinds::Categories) != 0;
    return isCategory ? WhoCatSort::Category : WhoCatSort::Assignee;
}

constexpr unsigned KindsOf(WhoCatSort sort)
{
    return sort == WhoCatSort::Category ? WhoCatKinds::Categories : WhoCatKinds::Assignees;
}

constexpr WhoCatKind MakeWhoCatKind(WhoCatSort sort, bool personal, bool group)
{
    return static_cast<WhoCatKind>(KindsOf(sort) & (personal ? WhoCatKinds::Personal : WhoCatKinds::Shared) &
                                   (group ? WhoCatKinds::Groups : WhoCatKinds::Names));
}

/// The kind on the other side of a membership: the names for a group, the groups for a name.
constexpr WhoCatKind MembershipKind(WhoCatKind kind)
{
    return MakeWhoCatKind(SortOf(kind), IsPersonal(kind), !IsGroup(kind));
}

constexpr int MaxItems(WhoCatKind kind)
{
    if (IsGroup(kind))
        return IsPersonal(kind) ? 16 : 48;
    if (SortOf(kind) == WhoCatSort::Assignee)
        return IsPersonal(kind) ? 64 : 256;
    return IsPersonal(kind) ? 240 : 720;
}

/// One assignee or category. The number is stable while the item exists and is reused afterwards.
struct WhoCatId
{
    WhoCatKind kind = WhoCatKind::PersonalCatName;
    int number = 0;

    constexpr bool IsValid() const { return number >= 0 && number < MaxItems(kind); }
    friend constexpr auto operator<=>(const WhoCatId&, const WhoCatId&) = default;
};

/// A set of items of any kinds. Personal items are those of whoever owns the set: in an entry, of
/// the entry's owner. A number beyond its kind's range is never contained and never written.
class WhoCatSet
{
public:
    WhoCatSet() = default;
    WhoCatSet(std::initializer_list<WhoCatId> items);

    bool Contains(WhoCatId item) const;
    void Set(WhoCatId item, bool on = true);
    void Remove(WhoCatId item) { Set(item, false); }

    bool IsEmpty() const { return *this == WhoCatSet{}; }
    int Count() const;
    bool Intersects(const WhoCatSet& other) const { return !(*this & other).IsEmpty(); }
    bool ContainsAll(const WhoCatSet& other) const { return (other - *this).IsEmpty(); }

    std::vector<WhoCatId> Items() const;  ///< by kind, then by number
    WhoCatSet Only(unsigned kinds) const; ///< a mask of WhoCatKinds
    WhoCatSet Only(WhoCatKind kind) const { return Only(static_cast<unsigned>(kind)); }
    WhoCatSet Only(WhoCatSort sort) const { return Only(KindsOf(sort)); }

    WhoCatSet& operator|=(const WhoCatSet& other);
    WhoCatSet& operator&=(const WhoCatSet& other);
    WhoCatSet& operator-=(const WhoCatSet& other);
    friend WhoCatSet operator|(WhoCatSet a, const WhoCatSet& b) { return a |= b; }
    friend WhoCatSet operator&(WhoCatSet a, const WhoCatSet& b) { return a &= b; }
    friend WhoCatSet operator-(WhoCatSet a, const WhoCatSet& b) { return a -= b; }
    friend bool operator==(const WhoCatSet&, const WhoCatSet&) = default;

    /// The stored form: two bytes an item, nothing for the empty set. Unknown items are dropped.
    QByteArray ToBytes() const;
    static WhoCatSet FromBytes(QByteArrayView bytes);

private:
    static constexpr int kWords = 22; ///< one bit for each possible item
    std::array<std::uint64_t, kWords> mWords{};
};
