/*
 * Checks that edits to custom field names, call status labels and address formats stay in the
 * editing object until saved, and that two editors do not wipe out each other's changes. Each of
 * these tests changes such an object, saves it to a database and reads the result back, in some
 * cases through a second login that stands for another user.
 */
#include "rvdb/labels/Labels.h"

#include "rvdb/labels/AddressCustomization.h"
#include "support/Printers.h"
#include "support/TestDatabase.h"

namespace {

TEST(Labels, ChangesReachEveryUserOnlyWhenWritten)
{
    TestDatabase book(TestDatabase::Networked);
    const auto bob = book.Login("Bob");
    MNCustomFields names(book.Database());
    ASSERT_OK(names.Read(LockMode::Exclusive));
    // The exclusive read holds a lock until the write, so Bob cannot start editing meanwhile.
    EXPECT_EQ(MNCustomFields(*bob).Read(LockMode::Exclusive), Status::Locked);
    names.SetName(EntryType::Address, 11, "Birthday of the dog");
    // "Unused" is the text of a field without a name, so setting it leaves HasName false.
    names.SetName(EntryType::PhoneCall, 0, "Unused");
    EXPECT_EQ(book->CustomFields().GetName(EntryType::Address, 11), "Unused");

    ASSERT_OK(names.Write());
    // Bob's database takes up the change when it polls. The name is cut to twelve characters, with
    // the space at the end kept.
    bob->PollChanges();
    for (const MNDatabase* database : {&book.Database(), bob.get()}) {
        EXPECT_EQ(database->CustomFields().GetName(EntryType::Address, 11), "Birthday of ");
        EXPECT_FALSE(database->CustomFields().HasName(EntryType::PhoneCall, 11));
        EXPECT_FALSE(database->CustomFields().HasName(EntryType::PhoneCall, 0));
    }
    EXPECT_OK(MNCustomFields(*bob).Read(LockMode::Exclusive));
}

TEST(Labels, TwoEditorsOfCallStatusesKeepEachOthersLabels)
{
    TestDatabase book;
    MNCallStatus one(book.Database());
    MNCallStatus other(book.Database());
    // Both editors loaded the same labels before either saved. The second save may store just the
    // label it changed, or it would put "Completed" back over "Done".
    one.SetLabel(0, "Done");
    other.SetLabel(1, "");
    ASSERT_OK(one.Save());
    ASSERT_OK(other.Save());
    EXPECT_EQ(book->CallStatus().GetLabel(0), "Done");
    // An emptied label stays empty and does not fall back to the factory text.
    EXPECT_EQ(book->CallStatus().GetLabel(1), "");
    EXPECT_EQ(book->CallStatus().GetLabel(2), "No Answer");

    book->Close();
    EXPECT_EQ(book->CallStatus().GetLabel(0), "Completed");
}

TEST(AddressFormats, FormatsAndDefaultsAreStoredBySave)
{
    TestDatabase book;
    RVAddressCustomization formats = book->AddressFormats();
    RVAddressFormat* europe = formats.AddFormat("Europe");
    ASSERT_NE(europe, nullptr);
    // Format names are unique without regard to case; a taken name gives a null pointer.
    EXPECT_EQ(formats.AddFormat("EUROPE"), nullptr);
    europe->SetFieldLabel(eAddressFieldID::State, "");
    europe->SetLayoutCell(6, 4, eAddressFieldID::Country);
    europe->SetLayoutCell(0, 0, std::nullopt);
    formats.SetDefaultFormatName("Europe");
    formats.SetDefaultPhoneLabel(5, "Boat");
    formats.SetDefaultEmailLabel(0, "Work");
    // formats is a copy, so the database still knows just the built-in format.
    EXPECT_EQ(book->AddressFormats().Formats().size(), 1);

    // With false the formats are stored but the defaults are not, so new addresses keep the
    // built-in format until the save with true.
    ASSERT_OK(formats.Save(book.Database(), false));
    EXPECT_EQ(book->AddressFormats().FormatOrDefault(europe->Id()), *europe);
    EXPECT_EQ(book->NewRecord(EntryType::Address).address.formatId, AddressFields::kBuiltInFormat);

    ASSERT_OK(formats.Save(book.Database(), true));
    const AddressFields fresh = book.Login("Public")->NewRecord(EntryType::Address).address;
    EXPECT_EQ(fresh.formatId, europe->Id());
    EXPECT_EQ(fresh.phones[5].description, "Boat");
    EXPECT_EQ(fresh.emails[0].description, "Work");

    EXPECT_FALSE(formats.DeleteFormat(AddressFields::kBuiltInFormat));
    // This removes the format that europe points to, so the pointer must not be used from here on;
    // fresh still has the id. Addresses that carry the deleted id fall back to the built-in
    // format.
    EXPECT_TRUE(formats.DeleteFormat(fresh.formatId));
    ASSERT_OK(formats.Save(book.Database(), false));
    EXPECT_TRUE(book->AddressFormats().FormatOrDefault(fresh.formatId).IsBuiltIn());
}

TEST(AddressFormats, TwoUsersAddingAtOnceKeepBothFormats)
{
    TestDatabase book(TestDatabase::Networked);
    const auto bob = book.Login("Bob");
    RVAddressCustomization anns = book->AddressFormats();
    RVAddressCustomization bobs = bob->AddressFormats();
    anns.AddFormat("Format1");
    bobs.AddFormat("Format1");
    ASSERT_OK(anns.Save(book.Database(), false));
    // Bob's copy does not know of the first save. His format is kept under a new name instead of
    // replacing the other or being refused.
    ASSERT_OK(bobs.Save(*bob, false));

    QStringList names;
    for (const RVAddressFormat& format : bob->AddressFormats().Formats())
        names += format.GetName();
    EXPECT_THAT(names, testing::UnorderedElementsAre("Standard", "Format1", "Format1 (2)"));
}

TEST(AddressFormats, FactoryNamesLeadBackToTheirFields)
{
    // The lookup has to accept a name with "**" behind it, and no two fields may share a factory
    // name, or one would lead back to the other.
    for (const eAddressFieldID field : kAddressFields)
        EXPECT_EQ(RvdbAddressFieldFromName(RvdbAddressFieldName(field) + "**"), field);
}

} // namespace
