/*
 * Tests who may see, change and delete entries of a networked database, with one user adding
 * entries and others reaching for them through their own logins. The same rights must hold on
 * every path: reading an entry, the sorted list, the search set and the phone lookup. Reading a
 * hidden entry does not fail but gives an empty record, so callers cannot rely on the status
 * alone. Changes a user may not make are either refused with NoRights or dropped while the rest is
 * written.
 */
#include "rvdb/AccessMgr.h"
#include "rvdb/Collector.h"
#include "rvdb/EntryTemplate.h"
#include "rvdb/PhoneLookup.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class Rights : public testing::Test
{
protected:
    // Each entry gets the same phone number, so that the phone lookup can be tried as a further
    // way to it.
    EntryId AddAnns(const EntryRights& rights)
    {
        return book.AddAddress("Secret", "", [&](EntryRecord& record) {
            record.rights = rights;
            record.address.phones[0].number = "2125551234";
        });
    }

    void SetNonMembers(bool mayView, bool mayAdd)
    {
        DatabaseOptions options = book->Options();
        options.nonMembersMayView = mayView;
        options.nonMembersMayAdd = mayAdd;
        ASSERT_OK(book->SaveOptions(options));
    }

    TestDatabase book{TestDatabase::Networked};
    // The order of these members matters: bob logs in to book, and onlyBob is built from bob's
    // user number.
    std::unique_ptr<MNDatabase> bob = book.Login("Bob");
    const Permission nobody;
    const Permission everyone{Audience::Everyone, {}};
    const Permission onlyBob{Audience::Listed, {WhoOfUser(bob->User().Number())}};
};

TEST_F(Rights, AreEnforcedOnEveryRoadToAnEntry)
{
    const WhoCatId team = book.AddItem(WhoCatKind::SharedWhoGroup, "Team");
    ASSERT_OK(book->WhoCat().AddMember(team, WhoOfUser(bob->User().Number())));
    const Permission onlyAnn{Audience::Listed, {WhoOfUser(book->User().Number())}};

    // The third value of the rights allows deleting, but only to those who may modify: with nobody
    // listed it gives nothing. The right to modify includes viewing, so Bob sees an entry whose
    // view list is empty.
    const struct
    {
        const char* name;
        EntryRights rights;
        bool views, modifies, deletes;
    } cases[] = {
        {"private", {nobody, nobody, true}, false, false, false},
        {"listed, but not Bob", {onlyAnn, onlyAnn, true}, false, false, false},
        {"Bob views", {onlyBob, nobody, true}, true, false, false},
        {"his group views", {{Audience::Listed, {team}}, nobody}, true, false, false},
        {"Bob modifies", {nobody, onlyBob}, true, true, false},
        {"all modify and delete", {everyone, everyone, true}, true, true, true},
    };
    // Both are created before the entries exist and must take in, or leave out, each one added
    // later.
    MNAccessMgr search(*bob);
    MNEntryCollector list(IndexId::Name, search);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const EntryId id = AddAnns(test.rights);
        MNEntry entry(*bob);
        // Asking for a lock without the right to modify still succeeds as a read, only without the
        // lock.
        ASSERT_OK(entry.Read(id, ReadParts::All, LockMode::Exclusive));
        EXPECT_EQ(entry.Record().address.last, test.views ? "Secret" : "");
        EXPECT_EQ(entry.IsLocked(), test.modifies);
        EXPECT_EQ(list.KeyOf(id).has_value(), test.views);
        EXPECT_EQ(search.Entries().Contains(id), test.views);
        // The number is read through the owner's login, because Bob's own record may be blank.
        // Entries of earlier rounds share the number, so the newest is expected at the back.
        const auto callers = RvdbFindPhoneNumber(*bob, book.Read(id).address.phones[0], PhoneMatching::Exact);
        EXPECT_EQ(!callers.empty() && callers.back().entry == id, test.views);

        EXPECT_EQ(entry.Write(), test.modifies ? Status::Ok : Status::NoRights);
        EXPECT_EQ(entry.Finish(), test.modifies ? Status::Ok : Status::NoRights);
        EXPECT_EQ(entry.Delete(), test.deletes ? Status::Ok : Status::NoRights);
        // Works even in the last case, where the entry has just been deleted, since it copies the
        // record in memory. Nothing is stored, so the count below is six cases less the one
        // deleted. The supervisor sees them all, private ones included.
        EXPECT_EQ(entry.Duplicate(), test.views ? Status::Ok : Status::NoRights);
    }
    EXPECT_EQ(book.Login("Supervis")->EntriesOfKind(EntryKind::Any).Count(), std::ssize(cases) - 1);
}

TEST_F(Rights, OnlyTheOwnerChangesThem)
{
    const EntryId id = AddAnns({onlyBob, onlyBob});
    MNEntry entry(*bob);
    ASSERT_OK(entry.Read(id));
    // The write succeeds because Bob may modify, but his new owner and rights are left out of it.
    entry.Record().owner = bob->User().Number();
    entry.Record().rights = {everyone, everyone, true};
    ASSERT_OK(entry.Write());
    EXPECT_EQ(book.Read(id).owner, book->User().Number());
    EXPECT_TRUE(book.Read(id).rights == EntryRights({onlyBob, onlyBob}));

    EntryTemplate makePrivate;
    // Takes the view right from everyone. Since modifying includes viewing, Bob's right to modify
    // must go too, or he would still see the entry below.
    makePrivate.view = PermissionChange();
    EXPECT_EQ(entry.ApplyTemplate(makePrivate), Status::NoRights);

    MNEntry anns(book.Database());
    ASSERT_OK(anns.Read(id));
    ASSERT_OK(anns.ApplyTemplate(makePrivate));
    EXPECT_TRUE(bob->EntriesOfKind(EntryKind::Any).IsEmpty());
    EXPECT_EQ(bob->SaveOptions(bob->Options()), Status::NoRights);
}

TEST_F(Rights, AModifierSeesNoHiddenLinkAndLeavesTheOwnersPersonalItems)
{
    const WhoCatId personal = book.AddItem(WhoCatKind::PersonalCatName, "Family");
    const WhoCatId shared = book.AddItem(WhoCatKind::SharedCatName, "Clients");
    const EntryId id = AddAnns({everyone, everyone});
    const EntryId open = AddAnns({everyone, nobody});
    book.Modify(id, [&](EntryRecord& record) { record.categories = {personal}; });
    ASSERT_OK(book->LinkEntries(id, open));
    ASSERT_OK(book->LinkEntries(id, AddAnns({nobody, nobody})));

    MNEntry entry(*bob);
    ASSERT_OK(entry.Read(id));
    EXPECT_TRUE(entry.Links() == MNEntrySet{open});
    // Bob's record lacks the owner's personal category and brings a personal one of his own. The
    // write must keep the first, drop the second and accept the shared one.
    entry.Record().categories = {shared, {WhoCatKind::PersonalCatName, 7}};
    ASSERT_OK(entry.Write());
    EXPECT_TRUE(book.Read(id).categories == WhoCatSet({personal, shared}));
}

TEST_F(Rights, NonMembersGetWhatTheOptionsAllow)
{
    const EntryId id = AddAnns({everyone, everyone});
    const auto cleo = book.Login("Cleo");
    MNEntry entry(*cleo);
    EXPECT_FALSE(cleo->IsMember());
    ASSERT_OK(entry.Read(id));
    EXPECT_TRUE(entry.CanView());
    // The right given to everyone does not make a non-member a writer; adding is refused as well
    // until the options allow it.
    EXPECT_EQ(entry.Write(), Status::NoRights);
    entry.InitNew(EntryType::Address);
    EXPECT_EQ(entry.Write(), Status::NoRights);

    // The change is made through another login and takes effect at once, without Cleo reopening.
    SetNonMembers(true, true);
    ASSERT_OK(entry.Write());
    EXPECT_EQ(book.Read(entry.Id()).owner, kNonMember);

    SetNonMembers(false, false);
    EXPECT_TRUE(cleo->EntriesOfKind(EntryKind::Any).IsEmpty());
    // A quiet open only returns a status. The ordinary one below shows a message and returns a
    // different status.
    EXPECT_EQ(cleo->Open(MNDatabase::OpenMode::Quiet), Status::OpenBlocked);
    ModalScript script;
    script.ExpectMessage("not a member");
    EXPECT_EQ(cleo->Open(), Status::OpenRefused);
    EXPECT_FALSE(cleo->IsOpen());

    // Names are compared without regard to case: "cleo" admits the user Cleo, and adding "Cleo"
    // again is a duplicate.
    ASSERT_OK(book->AddMember("cleo"));
    EXPECT_EQ(book->AddMember("Cleo"), Status::Duplicate);
    ASSERT_OK(cleo->Open());
    EXPECT_TRUE(cleo->IsMember());
}

} // namespace
