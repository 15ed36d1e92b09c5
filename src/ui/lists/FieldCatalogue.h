// The display names of an entry's fields, under which they are offered to the user and stored in settings files.
// Some follow the installation's phone labels and the database's custom fields.
#pragma once

#include "rvdb/EntryTypes.h"
#include "rvdb/FieldKind.h"
#include "rvdb/format/PhoneNumber.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class MNDatabase;

class FieldCatalogue
{
public:
    using CustomNames = std::function<QString(EntryType type, int index)>;

    /// The database must outlive the catalogue.
    explicit FieldCatalogue(MNDatabase& database);
    FieldCatalogue(PhoneLabels phoneLabels, CustomNames customNames);

    /// The fields of that type that can be exported and imported, in the order of their numbers.
    static FieldOrder OfferedFields(EntryType type);

    /// Empty for a kind that has no name.
    QString GetFieldName(EntryType type, FieldKind kind) const;
    /// Disregards case. Of fields with the same name it prefers those offered for the type, and among them the first
    /// that is not `taken`.
    std::optional<FieldKind> GetFieldNum(EntryType type, const QString& name, const FieldOrder& taken = {}) const;

    /// An order as it is stored, and back. Names that are not known are dropped.
    QStringList NamesOf(EntryType type, const FieldOrder& order) const;
    FieldOrder OrderOf(EntryType type, const QStringList& names) const;

private:
    QString RawName(EntryType type, FieldKind kind) const;

    PhoneLabels mPhoneLabels;
    CustomNames mCustomNames;
};
