// Makes an entry of the fields of one line of an ASCII file, and says in words what is wrong with them.
#pragma once

#include "rvdb/EntryRecord.h"
#include "rvdb/ascii/FieldOrders.h"

#include <QStringList>

#include <functional>
#include <optional>

class MNDatabase;

/// Gives the name by which the user knows a field.
using RVFieldNamer = std::function<QString(EntryType type, FieldKind kind)>;

struct ImportLayout
{
    FieldOrders orders;
    std::optional<EntryType> type; ///< nothing for a mixed file, whose lines have a Type field

    /// The most fields that a line has.
    qsizetype Columns() const;
};

class LineImporter
{
public:
    LineImporter(MNDatabase& database, ImportLayout layout, RVFieldNamer namer);

    /// Nothing for a bad line. Categories that the database lacks are added to the user's own.
    std::optional<EntryRecord> Read(const QStringList& fields);

    /// Whether each field names the field of its column, as the first line of a spreadsheet may. Empty fields at the
    /// end are passed over.
    bool IsHeading(const QStringList& fields) const;

    const ImportLayout& Layout() const { return mLayout; }

    /// About the last line: why it is bad, or else which of its values were cut or left out.
    const QStringList& Remarks() const { return mRemarks; }

private:
    std::optional<EntryType> TypeOf(const QStringList& fields) const;
    std::nullopt_t Refuse(const QString& reason);
    bool SetField(EntryRecord& record, FieldKind kind, const QString& text);
    void SetStatus(EntryRecord& record, const QString& text);
    void SetCategories(EntryRecord& record, const QString& text);
    std::optional<WhoCatId> CategoryNamed(const QString& name);
    QString Fitted(EntryType type, FieldKind kind, const QString& text, int limit);

    MNDatabase& mDatabase;
    ImportLayout mLayout;
    RVFieldNamer mNamer;
    EntryRecord mNewAddress;
    EntryRecord mNewCall;
    bool mMayAddCategories = true; ///< until the list is full
    QStringList mRemarks;
};
