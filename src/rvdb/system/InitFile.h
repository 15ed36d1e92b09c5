// Settings files: sections of keys that hold a text, a number, yes/no or a list.
//
//     MNUserInitFile settings(database.User());
//     settings.CreateSection("Startup");
//     const int width = settings.ReadInt("Width").value_or(640);
//     settings.WriteBool("HelpBalloons", true);
//
// Objects are cheap and meant to be short-lived. All objects on one file see each other's writes at
// once. Flush(), or the destructor, merges the writes with what other processes wrote meanwhile and
// replaces the file in one step. Any text survives as a name or a value; names ignore case.
#pragma once

#include "rvos/Status.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class MNSystem;
class MNUserRecord;
class SettingsStore;

/// A list value read or built item by item: a record of texts, whole numbers and decimal numbers.
///
///     file.WriteList("FONT", SettingsRecord().AppendItem(face).AppendInt(weight));
///     SettingsRecord font = file.OpenKey("FONT");
///     const std::optional<QString> face = font.ReadItem();
class SettingsRecord
{
public:
    static constexpr int kThousandths = 1000;

    SettingsRecord() = default;
    explicit SettingsRecord(QStringList items) : mItems(std::move(items)) {}

    /// Each takes the next item; nothing when there is none or it is not of that form.
    std::optional<QString> ReadItem();
    std::optional<int> ReadItemInt();
    std::optional<int> ReadItemFixed(int scale = kThousandths); ///< "1.25" is 1250
    bool HasFailed() const { return mHasFailed; }               ///< whether any read gave nothing

    SettingsRecord& AppendItem(const QString& text);
    SettingsRecord& AppendInt(int value);
    SettingsRecord& AppendFixed(int value, int scale = kThousandths);
    const QStringList& Items() const { return mItems; }

private:
    template <class T>
    std::optional<T> Noted(std::optional<T> item);

    QStringList mItems;
    qsizetype mNext = 0;
    bool mHasFailed = false;
};

class MNInitFile
{
public:
    /// A file that does not exist is empty, and comes to be with the first write.
    explicit MNInitFile(const QString& path);
    MNInitFile(const MNInitFile&) = delete;
    MNInitFile& operator=(const MNInitFile&) = delete;
    ~MNInitFile();

    /// Why the file could not be read, if it exists and could not.
    Status ReadStatus() const;
    Status Flush();

    /// Reads and writes go to the selected section. A section that does not exist is selected all
    /// the same: it reads as empty, and a write creates it.
    bool SelectSection(const QString& section); ///< whether it exists
    void CreateSection(const QString& section); ///< selects it too; an existing one is kept
    void DeleteSection(const QString& section);
    bool HasSection(const QString& section) const;
    QStringList Sections() const;
    /// Creates and selects a section of a name from MakeViewName() or MakeSearchName().
    void ClaimName(const QString& section) { CreateSection(section); }

    QStringList Keys() const;
    bool HasKey(const QString& key) const { return ReadList(key).has_value(); }
    void DeleteKey(const QString& key);

    /// Nothing when the key is missing or holds something else.
    std::optional<QString> ReadString(const QString& key) const;
    std::optional<int> ReadInt(const QString& key) const;
    std::optional<qint64> ReadLong(const QString& key) const;
    std::optional<bool> ReadBool(const QString& key) const;
    std::optional<QStringList> ReadList(const QString& key) const;
    SettingsRecord OpenKey(const QString& key) const; ///< without items when the key is missing

    void WriteString(const QString& key, const QString& text);
    void WriteInt(const QString& key, qint64 value);
    void WriteBool(const QString& key, bool value);
    void WriteList(const QString& key, const QStringList& items);
    void WriteList(const QString& key, const SettingsRecord& record);
    void AddItem(const QString& key, const QString& item); ///< at the end of the list

private:
    std::shared_ptr<SettingsStore> mStore;
    QString mSection;
};

/// One user's settings, in the installation's "User" folder.
class MNUserInitFile : public MNInitFile
{
public:
    explicit MNUserInitFile(const MNUserRecord& user);
    MNUserInitFile(const QString& folder, const QString& userName);
    static QString PathOf(const QString& folder, const QString& userName);

    /// Section names, of at most 40 characters, that the file does not hold yet.
    QString MakeViewName() const;
    QString MakeSearchName() const;

private:
    QString MakeUniqueName(const QString& stem) const;
};

/// The settings that all users of an installation share. They live in the system file.
class MNSystemInitFile : public MNInitFile
{
public:
    explicit MNSystemInitFile(const MNSystem& system);
    explicit MNSystemInitFile(const QString& folder); ///< the "User" folder
};
