// Which address of an entry is printed, and its lines.
#pragma once

#include "rvdb/EntryRecord.h"
#include "rvreport/ReportRecords.h"

#include <QStringList>

class RVAddressCustomization;

inline constexpr int kMostAddressLines = 16;

/// The work address for Work, else the home address.
const PostalAddress& PostalAddressOf(const AddressFields& address, WhichAddress which);
bool HasAddress(const AddressFields& address, WhichAddress which);
bool HasPersonName(const AddressFields& address);

/// For a mail merge: the address that is asked for, or the other one when it is empty.
WhichAddress ChooseMergeAddress(const AddressFields& address, WhichAddress wanted);
/// For labels and envelopes: likewise where the other one is set, but mail to no person never goes to a home.
WhichAddress ChooseMailingAddress(const AddressFields& address, WhichAddress wanted);

enum class Names { Include, Omit };

/// The address as the entry's address format lays it out on a label.
QStringList BuildAddressLines(const RVAddressCustomization& formats, WhichAddress which, Names names,
                              const AddressFields& address);

/// What the name and address column of a list shows.
struct ListedParts
{
    bool names = false;
    bool work = false;
    bool home = false;

    bool Any() const { return names || work || home; }
};

QStringList formatAddrBook(const AddressFields& address, ListedParts parts);
