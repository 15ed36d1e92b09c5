// An entry's names and addresses as text.
#pragma once

#include "rvdb/EntryRecord.h"

#include <QString>
#include <QStringList>

enum class NameOrder {
    FirstNameFirst, ///< "Ada B. Quill", for logs and letters
    LastNameFirst,  ///< "Quill, Ada B.", for lists
};

/// The company when the address names no person.
QString RvdbFormatPersonName(const AddressFields& address, NameOrder order);

/// What heads an address in a list: the person, last name first.
inline QString RvdbFormatDisplayName(const AddressFields& address)
{
    return RvdbFormatPersonName(address, NameOrder::LastNameFirst);
}

/// "Address", "Phone Call".
QString RvdbEntryTypeName(EntryType type);

/// One line that names an entry of any type.
QString RvdbFormatEntryTitle(const EntryRecord& entry);

/// The street lines, "City, ST 12345" and the country, without empty lines.
QStringList RvdbFormatPostalAddress(const PostalAddress& address);

enum class AddressHeading { Person, Company };

/// The lines that a list shows below an address's heading: whichever of person and company is not the heading, and
/// with `showAddress` the title and the work address, or the home address when there is no other.
QStringList RvdbFormatAddress(const AddressFields& address, AddressHeading heading, bool showAddress);

/// An address and its notes as running text: "Quill, Ada, Ravelin: notes".
QString RvdbPrepareSpecialText(const EntryRecord& entry);
