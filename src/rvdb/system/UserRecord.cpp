/*
 * Maps one user's preferences to and from a section of the user's settings file. Load and Store
 * walk the same key tables, so a value goes out under the key it came in by. PlaceOf turns folder,
 * name, index and record kind into file, section and lock, and UserOwnedRecord uses it too, so a
 * user's records share one scheme. The area code belongs to the telephone record; this record
 * keeps a copy, which Load and PreferencesChanged read again.
 */
#include "rvdb/system/UserRecord.h"

#include "rvdb/system/InitFile.h"
#include "rvdb/system/PhoneRecords.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<const char*, int MNSysUserInfo::*>, 3> kIntervals = {{
    {"Snooze", &MNSysUserInfo::snoozeMinutes},
    {"AutoSnooze", &MNSysUserInfo::autoSnoozeMinutes},
    {"AudioRepeat", &MNSysUserInfo::audioRepeatMinutes},
}};

constexpr std::array<std::pair<const char*, bool MNSysUserInfo::*>, 7> kSwitches = {{
    {"ErrorBell", &MNSysUserInfo::errorBell},
    {"DisplayCategory", &MNSysUserInfo::displayCategory},
    {"MilitaryTime", &MNSysUserInfo::militaryTime},
    {"DayFirst", &MNSysUserInfo::dayFirst},
    {"WeekStartsMonday", &MNSysUserInfo::weekStartsMonday},
    {"DialAreaCode", &MNSysUserInfo::dialAreaCode},
    {"OptionFlag", &MNSysUserInfo::optionFlag},
}};

// Reads in the order in which FontRecord appends. Without a face or a size above 0 the whole
// record gives way to `factory`; bold and italic that are absent merely count as off.
ScreenFont ReadFont(SettingsRecord record, const ScreenFont& factory = {})
{
    const auto face = record.ReadItem();
    const auto points = record.ReadItemInt();
    const auto bold = record.ReadItemInt();
    const auto italic = record.ReadItemInt();
    if (!face || !points || *points <= 0)
        return factory;
    return {*face, *points, bold.value_or(0) != 0, italic.value_or(0) != 0};
}

SettingsRecord FontRecord(const ScreenFont& font)
{
    return SettingsRecord().AppendItem(font.face).AppendInt(font.points).AppendInt(font.bold).AppendInt(font.italic);
}

} // namespace

MNUserRecord::MNUserRecord(const MNSystem& system, const QString& name, int index)
    : MNUserBase(PlaceOf(system.GetUserSettingsPath(), name, index, UserRecordKind::Preferences)),
      mFolder(system.GetUserSettingsPath()),
      mName(name),
      mIndex(index)
{
}

MNUserBase::Place MNUserRecord::PlaceOf(const QString& folder, const QString& name, int index, UserRecordKind kind)
{
    // UserRecordKind indexes this table, so the names must stand in the order of its enumerators.
    static constexpr std::array kSections = {"Preferences", "Telephone", "Last Used", "Last Transfer"};
    return {MNUserInitFile::PathOf(folder, name), kSections[static_cast<std::size_t>(kind)],
            InstallationLockId::OfUser(index, kind)};
}

void MNUserRecord::SetUser(const QString& name, int index)
{
    mName = name;
    mIndex = index;
    // The number is the earlier user's place in the open database and says nothing about the new
    // one.
    SetMembership(kNonMember, false);
    MoveTo(PlaceOf(mFolder, name, index, UserRecordKind::Preferences));
}

void MNUserRecord::SetMembership(UserNumber number, bool mayIndexText)
{
    mNumber = number;
    mMayIndexText = mayIndexText;
}

Status MNUserRecord::PreferencesChanged()
{
    const Status status = Transfer(TransferMode::Write);
    PreferencesLoaded();
    return status;
}

// Only a successful read replaces the area code; after a failure the earlier one stays, and the
// caller is not told.
void MNUserRecord::PreferencesLoaded()
{
    MNUserPhone phone(*this);
    if (!Failed(phone.Transfer(TransferMode::Read)))
        mAreaCode = phone.areaCode;
}

void MNUserRecord::Load(const MNInitFile& file)
{
    const MNSysUserInfo factory;
    // A stored 70000 becomes 65535 and -5 becomes 0; a missing key takes the factory value.
    for (const auto& [key, field] : kIntervals)
        preferences.*field = std::clamp(file.ReadInt(key).value_or(factory.*field), 0, MNSysUserInfo::kMaxMinutes);
    for (const auto& [key, field] : kSwitches)
        preferences.*field = file.ReadBool(key).value_or(factory.*field);
    viewsFont = ReadFont(file.OpenKey("ViewsFont"), kFactoryViewsFont);
    textFont = ReadFont(file.OpenKey("TextFont"));
    // The clamp comes before the cast so that the result is a named enumerator: 7 becomes
    // ViewsAtExit.
    startupMode = static_cast<StartupMode>(
        std::clamp(file.ReadInt("Startup").value_or(0), 0, static_cast<int>(StartupMode::ViewsAtExit)));
    includeSearch = file.ReadBool("IncludeSearch").value_or(false);
    optionWord = std::clamp(file.ReadInt("OptionWord").value_or(0), 0, 0xFFFF);
    PreferencesLoaded();
}

void MNUserRecord::Store(MNInitFile& file) const
{
    for (const auto& [key, field] : kIntervals)
        file.WriteInt(key, preferences.*field);
    for (const auto& [key, field] : kSwitches)
        file.WriteBool(key, preferences.*field);
    file.WriteList("ViewsFont", FontRecord(viewsFont));
    file.WriteList("TextFont", FontRecord(textFont));
    file.WriteInt("Startup", static_cast<int>(startupMode));
    file.WriteBool("IncludeSearch", includeSearch);
    file.WriteInt("OptionWord", optionWord);
}

// The place is worked out once, so a later SetUser on `user` does not move this record.
UserOwnedRecord::UserOwnedRecord(const MNUserRecord& user, UserRecordKind kind)
    : MNUserBase(MNUserRecord::PlaceOf(user.SettingsFolder(), user.Name(), user.Index(), kind))
{
}
