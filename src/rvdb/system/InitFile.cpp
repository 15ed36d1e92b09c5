/*
 * Turns typed reads and writes of settings into lookups in, and changes to, the document of a
 * shared SettingsStore. Reads of a value pass through ReadList, which looks the key up in the
 * selected section; the typed forms convert its items. Writes of a value end in the WriteList that
 * takes a QStringList, which hands the store a change only if the value differs. So a section must
 * be selected before keys are used. SettingsRecord works apart from the store, as a list with a
 * read position.
 */
#include "rvdb/system/InitFile.h"

#include "rvdb/format/NumberFormat.h"
#include "rvdb/system/SettingsStore.h"
#include "rvdb/system/System.h"
#include "rvdb/system/UserRecord.h"
#include "rvos/File.h"

#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace {

template <class Number>
std::optional<Number> WholeNumber(const std::optional<QString>& text)
{
    // Missing text is parsed as an empty one, which is no number. The range check makes
    // "3000000000" read as int give nothing instead of a wrapped value.
    bool isNumber = false;
    const qint64 value = text.value_or(QString()).toLongLong(&isNumber);
    return isNumber && std::in_range<Number>(value) ? std::optional(static_cast<Number>(value)) : std::nullopt;
}

} // namespace

template <class T>
std::optional<T> SettingsRecord::Noted(std::optional<T> item)
{
    // The flag is never cleared, so one check of HasFailed() after a run of reads covers them all.
    mHasFailed = mHasFailed || !item;
    return item;
}

std::optional<QString> SettingsRecord::ReadItem()
{
    return Noted(mNext < mItems.size() ? std::optional(mItems[mNext++]) : std::nullopt);
}

std::optional<int> SettingsRecord::ReadItemInt()
{
    // The item is consumed even if it is no number: with "12", "x", "7", the second read gives
    // nothing and the third still gives 7.
    return Noted(WholeNumber<int>(ReadItem()));
}

std::optional<int> SettingsRecord::ReadItemFixed(int scale)
{
    bool isNumber = false;
    // Rounding is needed because the product may fall just short: "0.29" at scale 100 comes to
    // 28.999..., which a plain cast would make 28.
    const double value = std::round(ReadItem().value_or(QString()).toDouble(&isNumber) * scale);
    // Checked before the cast, which is undefined for a double outside int. A NaN fails the
    // comparison too.
    const bool fits = isNumber && std::abs(value) <= std::numeric_limits<int>::max();
    return Noted(fits ? std::optional(static_cast<int>(value)) : std::nullopt);
}

SettingsRecord& SettingsRecord::AppendItem(const QString& text)
{
    mItems += text;
    return *this;
}

SettingsRecord& SettingsRecord::AppendInt(int value)
{
    return AppendItem(QString::number(value));
}

SettingsRecord& SettingsRecord::AppendFixed(int value, int scale)
{
    return AppendItem(RvdbFormatThousandths(value, scale));
}

MNInitFile::MNInitFile(const QString& path) : mStore(SettingsStore::Of(path)) {}

MNInitFile::~MNInitFile()
{
    std::ignore = Flush(); // whoever needs to know has flushed already
}

Status MNInitFile::ReadStatus() const
{
    return mStore->ReadStatus();
}

Status MNInitFile::Flush()
{
    return mStore->Flush();
}

bool MNInitFile::SelectSection(const QString& section)
{
    mSection = section;
    return HasSection(section);
}

void MNInitFile::CreateSection(const QString& section)
{
    // SelectSection comes first as it selects the section even when there is nothing to create.
    if (!SelectSection(section))
        mStore->Apply([section](SettingsDocument& document) { document.CreateSection(section); });
}

void MNInitFile::DeleteSection(const QString& section)
{
    // The selection stays as it is, even if it names the deleted section.
    if (HasSection(section))
        mStore->Apply([section](SettingsDocument& document) { document.DeleteSection(section); });
}

bool MNInitFile::HasSection(const QString& section) const
{
    return mStore->Document().HasSection(section);
}

QStringList MNInitFile::Sections() const
{
    return mStore->Document().Sections();
}

QStringList MNInitFile::Keys() const
{
    return mStore->Document().Keys(mSection);
}

void MNInitFile::DeleteKey(const QString& key)
{
    // The change keeps its own copy of the section name, so a later SelectSection does not
    // redirect it.
    if (HasKey(key))
        mStore->Apply([section = mSection, key](SettingsDocument& document) { document.DeleteKey(section, key); });
}

std::optional<QString> MNInitFile::ReadString(const QString& key) const
{
    const std::optional<QStringList> items = ReadList(key);
    // The items "a" and "b" read as "a,b". A key with an empty list gives an empty text, not
    // nothing.
    return items ? std::optional(items->join(u',')) : std::nullopt;
}

std::optional<int> MNInitFile::ReadInt(const QString& key) const
{
    // A list of several numbers gives nothing, for the joined "1,2" does not parse.
    return WholeNumber<int>(ReadString(key));
}

std::optional<qint64> MNInitFile::ReadLong(const QString& key) const
{
    return WholeNumber<qint64>(ReadString(key));
}

std::optional<bool> MNInitFile::ReadBool(const QString& key) const
{
    const QString word = ReadString(key).value_or(QString()).toLower();
    if (QStringList{"yes", "y", "true", "1"}.contains(word))
        return true;
    if (QStringList{"no", "n", "false", "0"}.contains(word))
        return false;
    return std::nullopt;
}

std::optional<QStringList> MNInitFile::ReadList(const QString& key) const
{
    return mStore->Document().Value(mSection, key);
}

SettingsRecord MNInitFile::OpenKey(const QString& key) const
{
    // With a missing key the first read from the record fails, and HasFailed() tells so.
    return SettingsRecord(ReadList(key).value_or(QStringList()));
}

void MNInitFile::WriteString(const QString& key, const QString& text)
{
    // An empty text is stored as a list without items, so that AddItem afterwards yields one item,
    // not an empty one and the new one.
    WriteList(key, text.isEmpty() ? QStringList() : QStringList(text));
}

void MNInitFile::WriteInt(const QString& key, qint64 value)
{
    WriteString(key, QString::number(value));
}

void MNInitFile::WriteBool(const QString& key, bool value)
{
    WriteString(key, value ? "Yes" : "No");
}

void MNInitFile::WriteList(const QString& key, const QStringList& items)
{
    // A missing key differs even from an empty list, so writing an empty list still creates the
    // key.
    if (ReadList(key) == items)
        return;
    mStore->Apply(
        [section = mSection, key, items](SettingsDocument& document) { document.SetValue(section, key, items); });
}

void MNInitFile::WriteList(const QString& key, const SettingsRecord& record)
{
    WriteList(key, record.Items());
}

void MNInitFile::AddItem(const QString& key, const QString& item)
{
    WriteList(key, ReadList(key).value_or(QStringList()) << item);
}

MNUserInitFile::MNUserInitFile(const MNUserRecord& user) : MNUserInitFile(user.SettingsFolder(), user.Name()) {}

MNUserInitFile::MNUserInitFile(const QString& folder, const QString& userName) : MNInitFile(PathOf(folder, userName)) {}

QString MNUserInitFile::PathOf(const QString& folder, const QString& userName)
{
    // The name is cut before the extension is added, so ".ini" always stays whole.
    return RvosFindFile(folder, userName.left(kMaxUserName) + ".ini");
}

QString MNUserInitFile::MakeViewName() const
{
    return MakeUniqueName("View");
}

QString MNUserInitFile::MakeSearchName() const
{
    return MakeUniqueName("Search");
}

QString MNUserInitFile::MakeUniqueName(const QString& stem) const
{
    // Takes the first gap: beside "View 1" and "View 3" it answers "View 2". Nothing is reserved,
    // so a second call gives the same name until the section is created.
    for (int number = 1;; ++number) {
        QString name = stem + u' ' + QString::number(number);
        if (!HasSection(name))
            return name;
    }
}

MNSystemInitFile::MNSystemInitFile(const MNSystem& system) : MNInitFile(system.Path()) {}

MNSystemInitFile::MNSystemInitFile(const QString& folder)
    : MNInitFile(RvosFindFile(folder, MNSystem::kFileName.toString()))
{
}
