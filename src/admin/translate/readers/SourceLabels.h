// Older files label their phone numbers and addresses freely. These rules find each its place in an entry.
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace phone_row {
enum : int { Office, Fax, Home, Car, Other, SecondOther };
} // namespace phone_row

/// The row that the label's first word stands for.
std::optional<int> ClassifyPhoneLabel(const QString& label);

/// A row for each of up to six labels, and no row twice. Labels that say nothing, or repeat an earlier one, take the
/// free rows in the order Office, Home, FAX, Car, Other.
std::vector<int> AssignPhoneRows(const QStringList& labels);

/// Of two labelled addresses one is the work address and the other the home address.
bool IsFirstAddressWork(const QString& firstLabel, const QString& secondLabel);
