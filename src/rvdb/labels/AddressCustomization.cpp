/*
 * Keeps the address formats and the defaults for new addresses, and carries them between memory
 * and the tables address_formats and labels. Load fills mFormats and takes mStored as a snapshot
 * of it; edits touch mFormats alone, and Save writes the difference between the two. The built-in
 * format stays at the front of mFormats, where FormatOrDefault relies on it as a last resort. The
 * defaults are not part of the snapshot, so Save writes them only when asked, and then all of
 * them.
 */
#include "rvdb/labels/AddressCustomization.h"

#include "res/Strings.h"
#include "res/ids/Records.h"
#include "rvdb/Database.h"
#include "rvdb/store/Store.h"
#include "rvos/Text.h"

#include <QRandomGenerator>

#include <algorithm>
#include <limits>

namespace {

// The defaults are a list of labels: the phone descriptions, the e-mail descriptions, the format's id.
constexpr LockId kDefaultsList = LockId::AddressFormats;
constexpr int kFirstEmailLabel = kPhoneRows;
constexpr int kFormatLabel = kFirstEmailLabel + kEmailRows;

// One past the highest field: 15, for the fields 0 to 14. ReadFormat takes this and anything
// higher as empty. The bytes are values of eAddressFieldID, so renumbering that enum would change
// the meaning of stored layouts.
constexpr char kEmptyCell = static_cast<char>(kAddressFields.size());
constexpr int kCells = RVAddressFormat::kLines * RVAddressFormat::kPositions;

auto* FindById(auto& formats, int id)
{
    const auto found = std::ranges::find(formats, id, &RVAddressFormat::Id);
    return found == formats.end() ? nullptr : &*found;
}

RVAddressFormat ReadFormat(const SqlQuery& row)
{
    RVAddressFormat format(row.Int(0), row.Text(1));
    const QStringList labels = row.Text(2).split(u'\n');
    for (const eAddressFieldID field : kAddressFields)
        format.SetFieldLabel(field, labels.value(static_cast<int>(field)));

    // The constructor has laid out the standard fields, which would otherwise show through in
    // cells stored as empty.
    format.ClearLayout();
    const QByteArray cells = row.Blob(3).left(kCells);
    for (int cell = 0; cell < cells.size(); ++cell) {
        if (const auto field = static_cast<unsigned char>(cells[cell]); field < kAddressFields.size()) {
            format.SetLayoutCell(cell / RVAddressFormat::kPositions, cell % RVAddressFormat::kPositions,
                                 static_cast<eAddressFieldID>(field));
        }
    }
    return format;
}

void WriteFormat(Store& store, const RVAddressFormat& format)
{
    QStringList labels(kAddressFields.size());
    // A line break inside a label would shift the labels after it when the text is split again.
    for (const eAddressFieldID field : kAddressFields)
        labels[static_cast<int>(field)] = QString(format.GetFieldLabel(field)).replace(u'\n', u' ');

    QByteArray cells;
    for (int cell = 0; cell < kCells; ++cell) {
        const auto field = format.GetLayoutCell(cell / RVAddressFormat::kPositions, cell % RVAddressFormat::kPositions);
        cells += field ? static_cast<char>(*field) : kEmptyCell;
    }
    store.Execute("REPLACE INTO address_formats(id, name, labels, layout) VALUES (?, ?, ?, ?)", format.Id(),
                  format.GetName(), labels.join(u'\n'), cells);
}

} // namespace

RVAddressCustomization::RVAddressCustomization()
    : mFormats{{AddressFields::kBuiltInFormat, LoadString(Str::BuiltInAddressFormat)}}, mStored(mFormats)
{
}

const RVAddressFormat* RVAddressCustomization::FindFormatById(int id) const
{
    return id == kDefaultFormat ? &FormatOrDefault(mDefaultId) : FindById(mFormats, id);
}

RVAddressFormat* RVAddressCustomization::FindFormatById(int id)
{
    return FindById(mFormats, id == kDefaultFormat ? FormatOrDefault(mDefaultId).Id() : id);
}

RVAddressFormat* RVAddressCustomization::FindFormatByName(const QString& name)
{
    const auto found = std::ranges::find_if(mFormats, [&](const RVAddressFormat& format) {
        return format.GetName().compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == mFormats.end() ? nullptr : &*found;
}

const RVAddressFormat& RVAddressCustomization::FormatOrDefault(int id) const
{
    // The default may itself have been deleted, since DeleteFormat leaves mDefaultId alone; then
    // the built-in format at the front serves.
    for (const int candidate : {id, mDefaultId}) {
        if (const RVAddressFormat* format = FindById(mFormats, candidate))
            return *format;
    }
    return mFormats.front();
}

RVAddressFormat* RVAddressCustomization::AddFormat(const QString& name)
{
    if (name.trimmed().isEmpty() || FindFormatByName(name))
        return nullptr;
    // A random id meets neither that of a deleted format, which entries may still hold, nor one that another user
    // is about to save.
    const int id =
        QRandomGenerator::global()->bounded(AddressFields::kBuiltInFormat + 1, std::numeric_limits<int>::max());
    return &mFormats.emplace_back(id, name);
}

bool RVAddressCustomization::DeleteFormat(int id)
{
    return mFormats.remove_if(
               [id](const RVAddressFormat& format) { return format.Id() == id && !format.IsBuiltIn(); }) > 0;
}

void RVAddressCustomization::SetDefaultFormatName(const QString& name)
{
    if (const RVAddressFormat* format = FindFormatByName(name))
        mDefaultId = format->Id();
}

void RVAddressCustomization::SetDefaultPhoneLabel(int row, const QString& label)
{
    if (row >= 0 && row < kPhoneRows)
        mPhoneLabels[row] = RvosCopyField(label, PhoneRow::kMaxDescription);
}

void RVAddressCustomization::SetDefaultEmailLabel(int row, const QString& label)
{
    if (row >= 0 && row < kEmailRows)
        mEmailLabels[row] = RvosCopyField(label, EmailRow::kMaxDescription);
}

void RVAddressCustomization::ApplyDefaults(AddressFields& address) const
{
    address.formatId = FormatOrDefault(mDefaultId).Id();
    for (int row = 0; row < kPhoneRows; ++row)
        address.phones[row].description = mPhoneLabels[row];
    for (int row = 0; row < kEmailRows; ++row)
        address.emails[row].description = mEmailLabels[row];
}

Status RVAddressCustomization::Load(MNDatabase& database)
{
    // Reads into a separate object, so a failure halfway leaves this one as it was.
    RVAddressCustomization loaded;
    Store& store = database.GetStore();
    const Status status = store.Read([&] {
        for (SqlQuery row = store.Query("SELECT id, name, labels, layout FROM address_formats"); row.Step();) {
            RVAddressFormat format = ReadFormat(row);
            if (format.IsBuiltIn())
                loaded.mFormats.front() = std::move(format);
            else
                loaded.AddUnderFreeName(std::move(format));
        }
        loaded.ReadDefaults(store);
    });
    if (Failed(status))
        return status;
    // Taken after any renaming by AddUnderFreeName, so a name changed there is not by itself a
    // reason for Save to write the format.
    loaded.mStored = loaded.mFormats;
    if (loaded != *this) // else pointers to the formats stay good
        *this = std::move(loaded);
    return Status::Ok;
}

Status RVAddressCustomization::Save(MNDatabase& database, bool withDefaults)
{
    Store& store = database.GetStore();
    const Status status = store.Write([&] {
        // With formats 5 and 9 loaded, then 5 renamed, 9 deleted and 12 added, this loop deletes
        // row 9 and the next one writes 5 and 12. A row that another user added meanwhile is in
        // neither list and stays.
        for (const RVAddressFormat& stored : mStored) {
            if (!FindById(mFormats, stored.Id()))
                store.Execute("DELETE FROM address_formats WHERE id = ?", stored.Id());
        }
        for (const RVAddressFormat& format : mFormats) {
            if (std::ranges::find(mStored, format) == mStored.end())
                WriteFormat(store, format);
        }
        if (withDefaults)
            WriteDefaults(store);
    });
    if (Failed(status))
        return status;
    // Only after success, so that a failed save finds the same differences when it is tried again.
    mStored = mFormats;
    return database.LoadLabels();
}

// Two users may have saved formats of one name, and dialogs tell formats apart by their names.
void RVAddressCustomization::AddUnderFreeName(RVAddressFormat format)
{
    const QString name = format.GetName();
    // Not for the built-in format: SetName does nothing to it, so a taken name would keep this
    // loop going for ever.
    for (int copy = 2; FindFormatByName(format.GetName()); ++copy) {
        const QString suffix = QStringLiteral(" (%1)").arg(copy);
        // Starts from the original name each time, so " (3)" takes the place of " (2)" and is not
        // put after it. A name of 99 characters is cut to 95 to make room for the 4 of the suffix.
        format.SetName(RvosCopyField(name, RVAddressFormat::kMaxName - suffix.size()) + suffix);
    }
    mFormats.push_back(std::move(format));
}

void RVAddressCustomization::ReadDefaults(Store& store)
{
    // Positions without a row keep their initial value, and the setters ignore rows out of range.
    for (SqlQuery row = store.Query("SELECT position, text FROM labels WHERE list = ?", kDefaultsList); row.Step();) {
        const int position = row.Int(0);
        if (position == kFormatLabel)
            mDefaultId = row.Int(1);
        else if (position >= kFirstEmailLabel)
            SetDefaultEmailLabel(position - kFirstEmailLabel, row.Text(1));
        else
            SetDefaultPhoneLabel(position, row.Text(1));
    }
}

void RVAddressCustomization::WriteDefaults(Store& store) const
{
    QStringList labels(mPhoneLabels.begin(), mPhoneLabels.end());
    // The place in this list becomes the position, so the order must match the constants that
    // ReadDefaults goes by.
    labels << QStringList(mEmailLabels.begin(), mEmailLabels.end()) << QString::number(mDefaultId);
    for (int position = 0; const QString& label : labels)
        store.Execute("REPLACE INTO labels(list, position, text) VALUES (?, ?, ?)", kDefaultsList, position++, label);
}
