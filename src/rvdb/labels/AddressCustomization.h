// A database's address formats, and the format and descriptions with which new addresses start.
//
// MNDatabase::AddressFormats() is the current collection, and is replaced when any user saves. To keep or to change
// it, copy it; the copy reaches the database only through Save.
#pragma once

#include "rvdb/EntryRecord.h"
#include "rvdb/labels/AddressFormat.h"
#include "rvos/Status.h"

#include <QString>

#include <array>
#include <list>

class MNDatabase;
class Store;

using EmailLabels = std::array<QString, kEmailRows>;

class RVAddressCustomization
{
public:
    static constexpr int kDefaultFormat = -1; ///< as an id

    RVAddressCustomization(); ///< the built-in format alone

    /// A pointer to a format stays valid until that format is deleted. Names are compared without regard to case.
    const std::list<RVAddressFormat>& Formats() const { return mFormats; }
    const RVAddressFormat* FindFormatById(int id) const;
    RVAddressFormat* FindFormatById(int id);
    RVAddressFormat* FindFormatByName(const QString& name);
    /// The format of that id, or the default one when it has been deleted.
    const RVAddressFormat& FormatOrDefault(int id) const;

    RVAddressFormat* AddFormat(const QString& name); ///< null when the name is empty or taken
    bool DeleteFormat(int id);                       ///< false for the built-in format

    /// Empty descriptions stand for the installation's phone labels and for "Address 1" to "Address 4".
    const PhoneLabels& DefaultPhoneLabels() const { return mPhoneLabels; }
    const EmailLabels& DefaultEmailLabels() const { return mEmailLabels; }
    void SetDefaultFormat(int id) { mDefaultId = id; }
    void SetDefaultFormatName(const QString& name);
    void SetDefaultPhoneLabel(int row, const QString& label);
    void SetDefaultEmailLabel(int row, const QString& label);
    /// Gives a new address the default format and descriptions.
    void ApplyDefaults(AddressFields& address) const;

    Status Load(MNDatabase& database);
    /// Writes what has changed since Load, so that the formats of other users are kept.
    Status Save(MNDatabase& database, bool withDefaults);

    bool operator==(const RVAddressCustomization&) const = default;

private:
    void AddUnderFreeName(RVAddressFormat format);
    void ReadDefaults(Store& store);
    void WriteDefaults(Store& store) const;

    std::list<RVAddressFormat> mFormats;
    std::list<RVAddressFormat> mStored;
    int mDefaultId = AddressFields::kBuiltInFormat;
    PhoneLabels mPhoneLabels;
    EmailLabels mEmailLabels;
};
