/*
 * Exercises the who and category lists of an address book through a test database: sets of item
 * ids, sorting and limits, group membership, defaults, deletion checks and locks, and what these
 * do to entries and searches. In the tests with two users the book's own session is reached with
 * `book->` and the second one comes from `Login`, so that one side changes the lists and the other
 * shows what became of it. Several tests depend on the order of their steps, because the number of
 * a deleted item is given to the next item added and the new item must not inherit anything from
 * the old one.
 */
#include "rvdb/AccessMgr.h"
#include "rvdb/Entry.h"
#include "rvdb/whocat/WhoCatMgr.h"
#include "support/Printers.h"
#include "support/TestDatabase.h"

namespace {

using enum WhoCatKind;
using enum WhoCatSort;

// Joining with a bar lets one string comparison check the names, their number and their order.
QString NamesIn(const RVWhoCatMgr& lists, WhoCatKind kind)
{
    QStringList names;
    for (const WhoCatItem& item : lists.Items(kind))
        names += item.name;
    return names.join('|');
}

TEST(WhoCatSet, KeepsTheKindsApartToTheirEdges)
{
    for (const WhoCatKind kind : kWhoCatKinds) {
        const WhoCatId first{kind, 0};
        const WhoCatId last{kind, MaxItems(kind) - 1};
        // The first and last valid numbers are kept, while the one just past the end and -1 are
        // dropped silently. A number that slipped through could show up as an item of a
        // neighbouring kind.
        const WhoCatSet set{first, last, {kind, MaxItems(kind)}, {kind, -1}};
        EXPECT_EQ(set.Items(), (std::vector{first, last}));
        EXPECT_EQ(set.Only(kind), set);
        EXPECT_EQ(WhoCatSet::FromBytes(set.ToBytes()), set);
    }
    // Bytes like these give an empty set, not an error or a partly filled set.
    EXPECT_TRUE(WhoCatSet::FromBytes("\xFF\xFF\x01").IsEmpty());
}

TEST(WhoCat, ItemsAreSortedUniqueAndLimited)
{
    struct : RVDBListener
    {
        // Collects the broadcast ids. The listener is declared before the book and so outlives it,
        // as the book keeps a pointer to it.
        void Broadcast_UpdateWhoCatBit(WhoCatKind kind, int item) override { added.Set({kind, item}); }
        WhoCatSet added;
    } listener;
    TestDatabase book(TestDatabase::SingleUser, &listener);
    RVWhoCatMgr& lists = book->WhoCat();
    const WhoCatId zoo = book.AddItem(PersonalCatName, "Zoological gardens");
    const WhoCatId art = book.AddItem(PersonalCatName, "art");
    // "Zoological gardens" is cut to 12 characters, and "art" comes first although a plain
    // comparison of character codes would put the capital Z before it.
    EXPECT_EQ(NamesIn(lists, PersonalCatName), "art|Zoological g");
    EXPECT_EQ(listener.added, (WhoCatSet{zoo, art}));

    // The comparison ignores case, and the refusal hands back the id of the item that already has
    // the name, so a caller can go on with that one.
    const AddItemResult again = lists.AddItem(PersonalCatName, {"ART"});
    EXPECT_EQ(again.status, Status::Duplicate);
    EXPECT_EQ(again.item, art);
    EXPECT_EQ(lists.AddItem(PersonalCatName, {"  "}).status, Status::BadArgument);
    // Renaming is held to the same rule as adding: "Art" is taken by the other item. The rename
    // below is accepted and moves the item behind "Zoological g".
    EXPECT_EQ(lists.ModifyItem(zoo, {"Art"}), Status::Duplicate);
    EXPECT_OK(lists.ModifyItem(art, {"Zulu", "Last"}));
    EXPECT_EQ(NamesIn(book.Login("Public")->WhoCat(), PersonalCatName), "Zoological g|Zulu");

    // The limit counts per kind: the two names added above take no room from the groups, which can
    // be filled up to MaxItems before ListFull comes.
    for (int group = 0; group < MaxItems(PersonalCatGroup); ++group)
        book.AddItem(PersonalCatGroup, QString::number(group));
    EXPECT_EQ(lists.AddItem(PersonalCatGroup, {"More"}).status, Status::ListFull);
}

TEST(WhoCat, ADeletedItemLeavesNothingToTheNextOfItsNumber)
{
    TestDatabase book;
    RVWhoCatMgr& lists = book->WhoCat();
    const WhoCatId group = book.AddItem(PersonalCatGroup, "Work");
    const WhoCatId name = book.AddItem(PersonalCatName, "Clients");
    ASSERT_OK(lists.SetMembership(name, {group}));
    ASSERT_OK(lists.SetDefaultSearch(Category, {group}));
    // WithMembers returns the groups themselves together with their members.
    EXPECT_EQ(lists.WithMembers({group}), (WhoCatSet{group, name}));

    ASSERT_OK(lists.DeleteItem(name));
    // The freed number is given out again, which makes the next two checks meaningful: membership
    // in the group is gone, yet the new item has joined the default search although that was set
    // to the group alone.
    EXPECT_EQ(book.AddItem(PersonalCatName, "Friends"), name);
    EXPECT_EQ(lists.WithMembers({group}), WhoCatSet{group});
    EXPECT_EQ(lists.GetDefaultSearch(Category), (WhoCatSet{group, name}));
}

TEST(WhoCat, TheDefaultAssignmentGoesToNewEntriesAndStaysInTheDefaultSearch)
{
    TestDatabase book;
    RVWhoCatMgr& lists = book->WhoCat();
    const WhoCatId one = book.AddItem(PersonalCatName, "One");
    const WhoCatId two = book.AddItem(PersonalCatName, "Two");
    ASSERT_OK(lists.SetDefaultSearch(Category, {}));
    // Number 99 belongs to no item and is dropped. The remaining default category is put into the
    // default search, which was empty until now; otherwise new entries would be missed by the
    // user's ordinary searches.
    ASSERT_OK(lists.SetDefaultAssignment(Category, {one, {PersonalCatName, 99}}));
    EXPECT_EQ(lists.GetDefaultSearch(Category), WhoCatSet{one});
    // Asking for "Two" alone keeps "One" as well, because it is the default assignment. That makes
    // both existing categories, so the search counts as unrestricted.
    ASSERT_OK(lists.SetDefaultSearch(Category, {two}));
    EXPECT_FALSE(lists.IsDefaultSearchRestricted(Category));

    MNEntry entry(book.Database());
    entry.InitNew(EntryType::Address);
    EXPECT_EQ(entry.Record().categories, WhoCatSet{one});
    EXPECT_EQ(entry.GetCategoryText(), "One");
    EXPECT_EQ(entry.GetAssigneeText(), "Self");
}

TEST(WhoCat, WhatIsInUseCannotBeDeleted)
{
    TestDatabase book(TestDatabase::Networked);
    RVWhoCatMgr& lists = book->WhoCat();
    const WhoCatId tagged = book.AddItem(SharedCatName, "Tagged");
    const WhoCatId standard = book.AddItem(SharedCatName, "Standard");
    const WhoCatId trusted = book.AddItem(SharedWhoGroup, "Trusted");
    // One entry uses both items in different ways: a category assigned to it and a group listed in
    // its rights. Either use blocks deletion with HasEntries.
    book.AddAddress("Quill", "Ada", [&](EntryRecord& record) {
        record.categories = {tagged};
        record.rights = {{Audience::Listed, {trusted}}};
    });
    const auto bob = book.Login("Bob");
    ASSERT_OK(bob->WhoCat().SetDefaultAssignment(Category, {standard}));

    EXPECT_EQ(lists.CheckDelete(tagged), DeleteVerdict::HasEntries);
    EXPECT_EQ(lists.CheckDelete(trusted), DeleteVerdict::HasEntries);
    // The default assignment is Bob's, but it also holds the item when another user asks.
    EXPECT_EQ(lists.CheckDelete(standard), DeleteVerdict::InDefaultAssignment);
    EXPECT_EQ(lists.CheckDelete(WhoOfUser(bob->User().Number())), DeleteVerdict::IsUser);
    EXPECT_EQ(lists.CheckDelete(kEveryoneGroup), DeleteVerdict::IsUser);
    EXPECT_EQ(lists.CheckDelete({SharedCatName, 99}), DeleteVerdict::NoSuchItem);
    // The missing right is reported ahead of the entry that uses the item, which the first check
    // above found.
    EXPECT_EQ(bob->WhoCat().CheckDelete(tagged), DeleteVerdict::NoRights);
    EXPECT_EQ(lists.DeleteItem(tagged), Status::InUse);

    // Assign locks of two users can be held together, but setup is refused while one exists. Bob's
    // lock sits in a variable so that it lasts to the end of the test.
    const RecordLock assigning = bob->WhoCat().LockForAssign(Category);
    EXPECT_TRUE(lists.LockForAssign(Category));
    EXPECT_FALSE(lists.LockForSetup(Category));
}

TEST(WhoCat, UsersShareTheSharedListsOnly)
{
    TestDatabase book(TestDatabase::Networked);
    const auto bob = book.Login("Bob");
    const WhoCatId own = book.AddItem(PersonalCatName, "Ann's");
    const WhoCatId shared = book.AddItem(SharedCatName, "Clients");
    EXPECT_EQ(bob->WhoCat().AddItem(SharedCatName, {"Mine"}).status, Status::NoSharedListRights);
    // Personal lists are numbered per user, so Bob's first category gets the same number as Ann's.
    // The id alone does not tell whose item it is.
    EXPECT_EQ(bob->WhoCat().AddItem(PersonalCatName, {"Bob's"}).item, own);

    EXPECT_EQ(NamesIn(bob->WhoCat(), PersonalCatName), "Bob's");
    EXPECT_EQ(NamesIn(bob->WhoCat(), SharedWhoName), "Ann|Bob|Supervis");
    const UserNumber ann = book->User().Number();
    // The entry belongs to Ann, so her personal number must not be looked up in Bob's list, where
    // it would wrongly read "Bob's". He sees the shared category alone.
    EXPECT_EQ(bob->WhoCat().FormatEntryItems({own, shared}, ann), "Clients");
    // The short text gives the first name and marks the remaining ones with dots.
    EXPECT_EQ(book->WhoCat().ShortText({own, shared}, ann), "Ann's...");
}

TEST(WhoCat, AGroupGivesItsRightsToItsMembers)
{
    TestDatabase book(TestDatabase::Networked);
    const auto bob = book.Login("Bob");
    const WhoCatId sales = book.AddItem(SharedWhoGroup, "Sales");
    const auto listing = [&](WhoCatId group) {
        return book.AddAddress("Quill", "Ada", [&](EntryRecord& record) {
            record.rights = {{Audience::Listed, {group}}};
        });
    };
    // Each call reads the entry afresh, so the answer reflects the rights at that moment. A failed
    // read counts as not viewable.
    const auto bobViews = [&](EntryId id) {
        MNEntry entry(*bob);
        return !Failed(entry.Read(id)) && entry.CanView();
    };
    const EntryId forSales = listing(sales);
    EXPECT_TRUE(bobViews(listing(kEveryoneGroup)));
    EXPECT_FALSE(bobViews(forSales));

    const WhoCatId bobsName = WhoOfUser(bob->User().Number());
    EXPECT_EQ(bob->WhoCat().AddMember(sales, bobsName), Status::NoSharedListRights);
    ASSERT_OK(book->WhoCat().AddMember(sales, bobsName));
    // The entry itself was not touched: joining the group is enough to open it to Bob.
    EXPECT_TRUE(bobViews(forSales));
}

TEST(WhoCat, SearchesTakeAGroupForItsMembersAndHeedTheDefaultSearch)
{
    TestDatabase book;
    const WhoCatId work = book.AddItem(PersonalCatGroup, "Work");
    const WhoCatId clients = book.AddItem(PersonalCatName, "Clients");
    ASSERT_OK(book->WhoCat().AddMember(work, clients));
    book.AddAddress("Client", {}, [&](EntryRecord& record) { record.categories = {clients}; });
    book.AddAddress("Nobody");
    book.AddAddress("Nobody else");
    const auto found = [&](const WhoCatCriteria& categories) {
        MNAccessMgr search(book.Database());
        search.Criteria().categories = categories;
        EXPECT_OK(search.Collect());
        return search.GetCount();
    };

    // The entry carries "Clients" and not "Work"; it is found because the selected group stands
    // for its members.
    EXPECT_EQ(found({.restricted = true, .selection = {work}}), 1);
    EXPECT_EQ(found({}), 3);
    ASSERT_OK(book->WhoCat().SetDefaultSearch(Category, {}));
    // With an empty default search the entry in "Clients" drops out, while the two without a
    // category are still found. Leaving out categories does not leave out uncategorized entries.
    EXPECT_EQ(found({}), 2);
}

TEST(WhoCat, AnOpenSearchFollowsChangesOfTheLists)
{
    TestDatabase book(TestDatabase::Networked);
    const WhoCatId work = book.AddItem(SharedCatGroup, "Work");
    const WhoCatId old = book.AddItem(SharedCatName, "Old");
    const auto bob = book.Login("Bob");
    // Bob's default search now leaves out "Old". This must precede the deletion, since the test
    // asks whether that omission sticks to the number.
    ASSERT_OK(bob->WhoCat().SetDefaultSearch(Category, {work}));
    MNAccessMgr all(*bob);
    MNAccessMgr atWork(*bob);
    atWork.Criteria().categories = {.restricted = true, .selection = {work}};
    ASSERT_OK(all.Collect());
    ASSERT_OK(atWork.Collect());

    ASSERT_OK(book->WhoCat().DeleteItem(old));
    const WhoCatId clients = book.AddItem(SharedCatName, "Clients");
    // Unless the number is reused, the counts below prove nothing.
    ASSERT_EQ(clients, old);
    book.AddAddress("Client", {}, [&](EntryRecord& record) { record.categories = {clients}; });
    EXPECT_EQ(all.GetCount(), 1) << "Bob left out Old, not the next category of its number";
    EXPECT_EQ(atWork.GetCount(), 0);
    // Neither search is collected again. The change of membership alone brings the entry into the
    // open search for the group.
    ASSERT_OK(book->WhoCat().AddMember(work, clients));
    EXPECT_EQ(atWork.GetCount(), 1);
}

TEST(WhoCat, ANewMemberTakesOverTheAssigneeOfItsName)
{
    TestDatabase book(TestDatabase::Networked);
    // The name exists as an assignee before there is a user. The new user gets its number, so
    // whatever was assigned to "Cleo" stays with her.
    const WhoCatId cleo = book.AddItem(SharedWhoName, "Cleo");
    ASSERT_OK(book->AddMember("Cleo"));
    EXPECT_EQ(book.Login("Cleo")->User().Number(), cleo.number);
    EXPECT_TRUE(book->WhoCat().UserItems().Contains(cleo));
}

} // namespace
