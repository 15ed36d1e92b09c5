// Mover lists in which the user chooses and orders the fields of an entry. Each item knows its field, so fields
// that happen to share a name are never confused.
#pragma once

#include "ui/lists/FieldCatalogue.h"
#include "ui/lists/MoverLists.h"

class MNFieldMover : public MNMoverLists
{
    Q_OBJECT

public:
    MNFieldMover(MNDialog& dialog, const MoverIds& ids, FieldCatalogue catalogue);

    const FieldCatalogue& Catalogue() const { return mCatalogue; }

    FieldOrder GetUsedFields() const;
    virtual void SetUsedFields(const FieldOrder& used, EntryType type);
    /// Lists those of the offered fields that are not used.
    void SetAvailFields(const FieldOrder& used, EntryType type);

protected:
    /// The catalogue's, unless a subclass offers others.
    virtual FieldOrder OfferedFields(EntryType type) const;
    std::optional<FieldKind> SelectedUsedField() const;

private:
    void Fill(QListWidget& list, const FieldOrder& kinds, EntryType type) const;

    FieldCatalogue mCatalogue;
};
