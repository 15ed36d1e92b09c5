// An address in the texts that the fax program expects, each cut to the length it has room for.
#pragma once

#include "rvdb/EntryRecord.h"

#include <QStringList>

/// By their rows in an address.
enum class FaxPhone { Office, Fax, Home, Car };

/// "Doe, Jane"
QString FaxFullName(const AddressFields& address);
QString FaxCompany(const AddressFields& address);
/// "Fax [1] (212) 555-9999 X12"; empty for an unused row.
QString FaxPhoneText(const AddressFields& address, FaxPhone phone);
/// Always 29 texts.
QStringList FaxEntireRecord(const EntryRecord& entry);
