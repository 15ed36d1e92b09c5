// The lists of labels that a database keeps: call statuses, expense types and the names of custom fields.
//
// MNDatabase offers the current lists to read. To change one, make an object of your own; until it is written,
// nobody else sees what is done to it:
//
//     MNCustomFields names(database);
//     if (names.Read(LockMode::Exclusive, 3) == Status::Locked) ...
//     names.SetName(EntryType::Address, 0, "Birthday");
//     status = names.Write();
#pragma once

#include "rvdb/EntryRecord.h"
#include "rvdb/RecordLock.h"
#include "rvos/Status.h"

#include <QString>
#include <QStringList>

class MNDatabase;

class RVGenericRecord
{
public:
    /// Status::Locked when the lock is asked for and somebody else holds it for all `tries`.
    Status Read(LockMode lock = LockMode::None, int tries = 1);
    /// Stores the labels that were changed, and gives the lock back.
    Status Write();
    void Unlock() { mLock.Release(); }

protected:
    RVGenericRecord(MNDatabase& database, LockId lock, QStringList factory);

    QString Label(int index) const { return mLabels.value(index); }
    void SetLabel(int index, const QString& text, int maxLength);

private:
    Status Lock(int tries);

    MNDatabase* mDatabase;
    LockId mList; ///< the lock's number also names the list in the file
    QStringList mFactory;
    QStringList mStored;
    QStringList mLabels;
    RecordLock mLock;
};

template <int Count, int MaxLength>
class LabelList : public RVGenericRecord
{
public:
    static constexpr int kCount = Count;
    static constexpr int kMaxLabel = MaxLength;

    Status Load() { return Read(); }
    Status Save() { return Write(); }
    QString GetLabel(int index) const { return Label(index); }
    void SetLabel(int index, const QString& text) { RVGenericRecord::SetLabel(index, text, kMaxLabel); }

protected:
    using RVGenericRecord::RVGenericRecord;
};

class MNCallStatus : public LabelList<CallFields::kStatuses, 25>
{
public:
    explicit MNCallStatus(MNDatabase& database);
};

class MNExpenseType : public LabelList<16, 24>
{
public:
    explicit MNExpenseType(MNDatabase& database);
};

class MNCustomFields : public RVGenericRecord
{
public:
    static constexpr int kMaxName = 12;

    explicit MNCustomFields(MNDatabase& database);

    QString GetName(EntryType type, int field) const; ///< "Unused" when it has none
    bool HasName(EntryType type, int field) const;
    void SetName(EntryType type, int field, const QString& name); ///< empty or "Unused" takes the name away
};
