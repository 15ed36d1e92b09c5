// What the readers of older address files have in common. A reader is given the bytes of a file, and of the companion
// files that belong with it, and hands out one record at a time. It touches no file, database or window.
#pragma once

#include "res/Ids.h"
#include "rvdb/EntryRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

struct SourceCategory
{
    QString code;
    QString description;

    bool operator==(const SourceCategory&) const = default;
};

struct SourceRecord
{
    EntryRecord entry; ///< its texts are not yet cut to fit
    QStringList keys;  ///< the values that only a custom field can take, in the order of KeyLabels
    std::vector<SourceCategory> categories;
    QString notesHeading;       ///< what stands above the list of categories that could not be added
    bool setsNoteApart = false; ///< from that list, by empty lines
};

/// What a record starts from.
struct SourceDefaults
{
    EntryRecord entry; ///< a new address
    QString areaCode;  ///< for numbers that have none
};

struct CompanionFile
{
    enum class State { Missing, Unopenable, Unreadable, Read };

    State state = State::Missing;
    QByteArray bytes;

    /// Whether it could be opened. One that cannot is taken as missing, without a word.
    bool Exists() const { return state == State::Read || state == State::Unreadable; }
};

class SourceReader
{
public:
    virtual ~SourceReader() = default;

    /// False for a file that is plainly of another format.
    virtual bool IsValid() const { return true; }
    virtual QStringList KeyLabels() const { return {}; }

    /// Nothing at the end of the file, or once a fault has stopped the reader.
    std::optional<SourceRecord> Next();

    /// In records, those that are passed over included.
    std::int64_t Done() const { return mDone; }
    virtual std::int64_t Total() const = 0;

    /// What the user is to be told, each thing once.
    const std::vector<StrId>& Faults() const { return mFaults; }

protected:
    /// Stands for the Mr/Ms and the e-mail address, which the older files lack. Names and reports leave it out.
    static constexpr auto kFiller = "   ";

    explicit SourceReader(SourceDefaults defaults);

    virtual bool HasRecord(std::int64_t index) const = 0;
    /// Is called for each index in turn. False passes over the record.
    virtual bool ReadRecord(std::int64_t index, SourceRecord& record) = 0;

    void Warn(StrId fault);
    /// The record being read is the last.
    void Stop(StrId fault);
    /// Stops with one of the two faults unless the file has been read.
    bool Require(const CompanionFile& file, StrId cannotOpen, StrId cannotRead);

    void SetPhone(EntryRecord& entry, int row, const QString& number, const QString& extension = {}) const;
    /// Keeps the time of day. An impossible date changes nothing.
    static void SetModified(EntryRecord& entry, int year, int month, int day);
    /// The same for a year of two digits, which may be missing.
    static void SetModified(EntryRecord& entry, QStringView shortYear, QStringView month, QStringView day);

private:
    SourceDefaults mDefaults;
    std::int64_t mDone = 0;
    std::vector<StrId> mFaults;
    bool mIsStopped = false;
};
