/*
 * These tests pin the numbers, names and order of the entry fields a catalogue offers, and the way
 * back from names to fields. Catalogue builds one from custom names and phone labels, and Kinds
 * turns plain numbers into a field order to compare with.
 */
#include "ui/lists/FieldCatalogue.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The lambda owns the map, so the catalogue may outlive the caller's argument. An index without a
// name gives "Unused", whatever the entry type.
FieldCatalogue Catalogue(std::map<int, QString> customNames = {}, PhoneLabels labels = BuiltInPhoneLabels())
{
    return {std::move(labels), [names = std::move(customNames)](EntryType, int index) {
                return names.contains(index) ? names.at(index) : QString("Unused");
            }};
}

FieldOrder Kinds(std::initializer_list<int> numbers)
{
    FieldOrder kinds;
    for (const int number : numbers)
        kinds.push_back(FieldKind{number});
    return kinds;
}

TEST(FieldCatalogue, NamesTheKindsByTheirNumbers)
{
    // Custom names start at number 64, so index 0 belongs to 64, and its ampersand is dropped.
    // Number 66 has no name of its own and falls back to "Custom Field 3". Numbers outside the
    // range, such as -1, give an empty name.
    const std::pair<int, QString> cases[] = {
        {0, "Type"},
        {17, "Organization"},
        {18, "Work - Address 1"},
        {31, "Home - Country"},
        {32, "E-Mail Address"},
        {36, "E-Mail Address 4"},
        {37, "Office Phone"},
        {38, "FAX"},
        {40, "Mobile Phone"},
        {42, "Other Phone 2"},
        {44, "Name/Company"},
        {51, "Call Type"},
        {62, "Text"},
        {64, "RD Budget"},
        {66, "Custom Field 3"},
        {77, "FAX Extension"},
        {80, "Other Extension 1"},
        {82, ""},
        {83, ""},
        {-1, ""},
    };
    const FieldCatalogue catalogue = Catalogue({{0, "R&D Budget"}});
    for (const auto& [number, name] : cases)
        EXPECT_EQ(catalogue.GetFieldName(EntryType::PhoneCall, FieldKind{number}), name) << number;
    EXPECT_EQ(catalogue.GetFieldName(EntryType::Expense, FieldKind::CallOrExpenseType), "Expense Type");
}

TEST(FieldCatalogue, OffersFieldsByEntryType)
{
    EXPECT_EQ(FieldCatalogue::OfferedFields(EntryType::PhoneCall),
              Kinds({0, 1, 4, 8, 44, 47, 49, 51, 61, 62, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75}));
    EXPECT_EQ(FieldCatalogue::OfferedFields(EntryType::Address).size(), 54u);
    EXPECT_TRUE(FieldCatalogue::OfferedFields(EntryType::Task).empty());
}

TEST(FieldCatalogue, FindsARenamedFieldUnderItsNewNameOnly)
{
    PhoneLabels labels = BuiltInPhoneLabels();
    labels[0] = "Work";
    // The new label changes both the phone and the extension name, so "WORK phone" finds 37
    // regardless of case and "Office Phone" finds nothing. Likewise "Custom Field 3" has given way
    // to "birthday". Unmatched and empty names are skipped without leaving a gap.
    EXPECT_EQ(Catalogue({{2, "Birthday"}}, labels)
                  .OrderOf(EntryType::Address, {"WORK phone", "Office Phone", "Work Extension", "Custom Field 3",
                                                "birthday", "", "Subject"}),
              Kinds({37, 76, 66, 52}));
}

TEST(FieldCatalogue, FieldsWithTheSameNameSurviveBeingStored)
{
    const FieldCatalogue catalogue = Catalogue({{0, "Location"}, {1, "Title"}, {2, "Pet"}, {3, "Pet"}});
    const FieldOrder order = Kinds({64, 16, 65, 66, 67});
    // Numbers 66 and 67 are both called "Pet", so turning names back into fields must not pick the
    // same one twice.
    EXPECT_EQ(catalogue.OrderOf(EntryType::Address, catalogue.NamesOf(EntryType::Address, order)), order);
}

} // namespace
