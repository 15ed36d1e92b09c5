// Where in an entry's record each kind of field is kept. `record` may be const or not. Private to rvdb.
#pragma once

#include "rvdb/EntryRecord.h"
#include "rvdb/FieldKind.h"

#include <type_traits>

/// A field that is a plain text; `text` is null for the other kinds.
template <class Text>
struct TextField
{
    // Points into the record that was passed in, so it must not outlive that record; writing
    // through it changes the entry.
    Text* text = nullptr;
    int limit = 0;
};

// The doubled parentheses make decltype see an expression rather than the declared member, so that
// a const address gives a pointer to const text. Without them the const would be lost and the
// returns would not compile.
auto PostalFieldOf(auto& address, int index) -> TextField<std::remove_reference_t<decltype((address.city))>>
{
    // The values follow the order of the kinds from Address1 to Country, and the first three also
    // index `lines`. WorkCity, three places after WorkAddress1, gives 3 and so the city.
    enum { Line1, Line2, Line3, City, State, Zip };
    switch (index) {
    case Line1:
    case Line2:
    case Line3:
        return {&address.lines[index], PostalAddress::kMaxLine};
    case City:
        return {&address.city, PostalAddress::kMaxCity};
    case State:
        return {&address.state, PostalAddress::kMaxState};
    case Zip:
        return {&address.zip, PostalAddress::kMaxZip};
    default:
        return {&address.country, PostalAddress::kMaxCountry};
    }
}

auto TextFieldOf(auto& record, FieldKind kind) -> TextField<std::remove_reference_t<decltype((record.notes.text))>>
{
    using enum FieldKind;
    auto& address = record.address;
    switch (kind) {
    case LastName:
        return {&address.last, AddressFields::kMaxLast};
    case FirstName:
        return {&address.first, AddressFields::kMaxFirst};
    case Initial:
        return {&address.initial, AddressFields::kMaxInitial};
    case MrMrs:
        return {&address.salutation, AddressFields::kMaxSalutation};
    case NickName:
        return {&address.nickname, AddressFields::kMaxNickname};
    case Title:
        return {&address.title, AddressFields::kMaxTitle};
    case Organization:
        return {&address.company, AddressFields::kMaxCompany};
    case EMailAddress:
        // The same place as row 0 of the e-mail rows.
        return {&address.emails.front().address, EmailRow::kMaxAddress};
    case NameCompany:
        return {&record.call.party, CallFields::kMaxParty};
    case Text:
        return {&record.notes.text, EntryNotes::kMaxText};
    default:
        break;
    }
    // Here and below the condition asks whether there is an index, not whether it is nonzero, so
    // the first kind of a range counts as well.
    if (const auto index = FieldRange{WorkAddress1, WorkCountry}.IndexOf(kind))
        return PostalFieldOf(address.work, *index);
    if (const auto index = FieldRange{HomeAddress1, HomeCountry}.IndexOf(kind))
        return PostalFieldOf(address.home, *index);
    if (const auto row = kEMailFields.IndexOf(kind))
        return {&address.emails[*row].address, EmailRow::kMaxAddress};
    if (const auto row = kExtensionFields.IndexOf(kind))
        return {&address.phones[*row].extension, PhoneRow::kMaxExtension};
    if (const auto index = kCustomFieldKinds.IndexOf(kind))
        return {&record.custom[*index], kMaxCustomField};
    // Dates, phone numbers and other kinds that are no plain text end here; callers must test
    // `text` before using it.
    return {};
}

/// Null for a kind that is no phone number.
auto PhoneFieldOf(auto& record, FieldKind kind) -> decltype(&record.call.phone)
{
    // Both results point into the record, and are pointers to const if it is const.
    if (const auto row = kPhoneFields.IndexOf(kind))
        return &record.address.phones[*row];
    return kind == FieldKind::Phone ? &record.call.phone : nullptr;
}
