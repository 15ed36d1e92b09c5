/*
 * Keeps lists of labels of fixed length, which start from factory texts. Read lays the rows of the
 * table labels over mFactory and keeps the result twice; SetLabel changes mLabels, and Write
 * stores just the positions where it differs from mStored. An exclusive lock taken by Read carries
 * over to Write, which gives it back, so that the list can be changed without another holder of
 * the lock coming in between.
 */
#include "rvdb/labels/Labels.h"

#include "res/Strings.h"
#include "res/ids/Records.h"
#include "rvdb/Database.h"
#include "rvdb/store/Store.h"
#include "rvos/Text.h"

namespace {

constexpr int kWriteTries = 3;

QStringList FactoryLabels(StrId labels, int count)
{
    QStringList list = LoadString(labels).split(u'|');
    // Pads a short list with empty labels or cuts a long one, so that the valid positions are 0 to
    // count - 1.
    list.resize(count);
    return list;
}

int CustomFieldIndex(EntryType type, int field)
{
    // Without the range check, a field number too high would reach into the names of the next
    // type. Label answers -1 with an empty text, and SetLabel ignores it.
    return field >= 0 && field < kCustomFields ? static_cast<int>(type) * kCustomFields + field : -1;
}

} // namespace

RVGenericRecord::RVGenericRecord(MNDatabase& database, LockId lock, QStringList factory)
    : mDatabase(&database), mList(lock), mFactory(std::move(factory)), mStored(mFactory), mLabels(mFactory)
{
}

Status RVGenericRecord::Read(LockMode lock, int tries)
{
    if (const Status status = lock == LockMode::None ? Status::Ok : Lock(tries); Failed(status))
        return status;

    QStringList labels = mFactory;
    Store& store = mDatabase->GetStore();
    const Status status = store.Read([&] {
        for (SqlQuery row = store.Query("SELECT position, text FROM labels WHERE list = ?", mList); row.Step();) {
            if (row.Int(0) >= 0 && row.Int(0) < labels.size())
                labels[row.Int(0)] = row.Text(1);
        }
    });
    if (Failed(status))
        Unlock();
    else
        mStored = mLabels = labels;
    return status;
}

Status RVGenericRecord::Write()
{
    // Asks for the lock only when there is something to store; one still held from Read is used
    // again.
    Status status = mLabels == mStored ? Status::Ok : Lock(kWriteTries);
    if (!Failed(status) && mLabels != mStored) {
        Store& store = mDatabase->GetStore();
        status = store.Write([&] {
            for (int i = 0; i < mLabels.size(); ++i) {
                if (mLabels[i] != mStored[i])
                    store.Execute("REPLACE INTO labels(list, position, text) VALUES (?, ?, ?)", mList, i, mLabels[i]);
            }
        });
    }
    // Done on failure too. mStored then stays as it was, so another Write finds the same changes
    // and asks for the lock anew.
    Unlock();
    if (Failed(status))
        return status;
    mStored = mLabels;
    return mDatabase->LoadLabels();
}

void RVGenericRecord::SetLabel(int index, const QString& text, int maxLength)
{
    if (index >= 0 && index < mLabels.size())
        mLabels[index] = RvosCopyField(text, maxLength);
}

Status RVGenericRecord::Lock(int tries)
{
    if (!mDatabase->IsOpen())
        return Status::NoDatabase;
    if (!mLock)
        mLock = mDatabase->Lock(mList, LockMode::Exclusive, tries);
    return mLock ? Status::Ok : Status::Locked;
}

MNCallStatus::MNCallStatus(MNDatabase& database)
    : LabelList(database, LockId::CallStatus, FactoryLabels(Str::DefaultCallStatusLabels, kCount))
{
}

MNExpenseType::MNExpenseType(MNDatabase& database)
    : LabelList(database, LockId::ExpenseTypes, FactoryLabels(Str::DefaultExpenseTypeLabels, kCount))
{
}

MNCustomFields::MNCustomFields(MNDatabase& database)
    : RVGenericRecord(database, LockId::CustomFields, QStringList(qsizetype{kStoredEntryTypes} * kCustomFields))
{
}

QString MNCustomFields::GetName(EntryType type, int field) const
{
    return HasName(type, field) ? Label(CustomFieldIndex(type, field)) : LoadString(Str::ValueUnused);
}

bool MNCustomFields::HasName(EntryType type, int field) const
{
    return !Label(CustomFieldIndex(type, field)).isEmpty();
}

void MNCustomFields::SetName(EntryType type, int field, const QString& name)
{
    // The word that GetName shows for a field without a name is turned back into an empty label,
    // so that it is not stored as a name.
    SetLabel(CustomFieldIndex(type, field), name == LoadString(Str::ValueUnused) ? QString() : name, kMaxName);
}
