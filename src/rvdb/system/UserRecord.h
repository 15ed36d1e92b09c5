// The logged-in user: who it is, in the installation and in the open database, and the preferences.
// It lives in the installation, so it is at hand before any database is open.
#pragma once

#include "rvdb/EntryTypes.h"
#include "rvdb/format/PhoneNumber.h"
#include "rvdb/system/System.h"
#include "rvdb/system/UserBase.h"
#include "rvos/DateTime.h"

#include <QString>

struct MNSysUserInfo
{
    static constexpr int kMaxMinutes = 0xFFFF;

    int snoozeMinutes = 5;
    int autoSnoozeMinutes = 0;  ///< 0: an unanswered alarm waits
    int audioRepeatMinutes = 0; ///< 0: the alarm sounds once
    bool errorBell = true;
    bool displayCategory = false;
    bool militaryTime = false;
    bool dayFirst = false; ///< "19 Jul 1995"
    bool weekStartsMonday = false;
    bool dialAreaCode = false; ///< "Include when dialing"
    bool optionFlag = false;   ///< kept as it is stored; visiting the Miscellaneous preferences clears it

    WeekStart FirstWeekday() const { return weekStartsMonday ? WeekStart::Monday : WeekStart::Sunday; }
    friend bool operator==(const MNSysUserInfo&, const MNSysUserInfo&) = default;
};

struct ScreenFont
{
    QString face; ///< empty: the program's own font
    int points = 10;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const ScreenFont&, const ScreenFont&) = default;
};

/// Bold, which in a list shows only in the first line of each row.
inline const ScreenFont kFactoryViewsFont{.face = {}, .bold = true};

enum class StartupMode { StartupScreen, SavedViews, ViewsAtExit };

class MNUserRecord final : public MNUserBase
{
public:
    /// `index` and `name` are those of the installation's user table. Call Transfer() to read it.
    MNUserRecord(const MNSystem& system, const QString& name, int index);
    /// Makes it the record of another user, to be read anew.
    void SetUser(const QString& name, int index);

    int Index() const { return mIndex; }
    const QString& Name() const { return mName; }
    bool IsSupervisor() const { return mIndex == kSupervisorIndex; }
    const QString& SettingsFolder() const { return mFolder; }

    /// The user's place in the open database, which the database sets.
    UserNumber Number() const { return mNumber; }
    bool IsMember() const { return mNumber != kNonMember; }
    bool MayIndexText() const { return mMayIndexText; }
    void SetMembership(UserNumber number, bool mayIndexText);

    Status LockForUpdate(int tries = 1) { return Transfer(TransferMode::ReadLocked, tries); }
    Status SaveAndUnlock() { return Transfer(TransferMode::Write); }

    /// Stores the fields below, then does PreferencesLoaded().
    Status PreferencesChanged();
    /// Takes up what the user's other records contribute: call it after writing MNUserPhone.
    void PreferencesLoaded();
    const QString& AreaCode() const { return mAreaCode; }

    MNSysUserInfo preferences;
    ScreenFont viewsFont = kFactoryViewsFont;
    ScreenFont textFont;
    StartupMode startupMode = StartupMode::StartupScreen;
    bool includeSearch = false; ///< saved views keep their searches
    /// Kept as it is stored. Visiting the Miscellaneous preferences resets it, and the views then take their fonts and
    /// formats again.
    int optionWord = 0;

private:
    friend class UserOwnedRecord;
    static Place PlaceOf(const QString& folder, const QString& name, int index, UserRecordKind kind);

    void Load(const MNInitFile& file) override;
    void Store(MNInitFile& file) const override;

    QString mFolder;
    QString mName;
    int mIndex;
    UserNumber mNumber = kNonMember;
    bool mMayIndexText = false;
    QString mAreaCode;
};

/// A further record of a user. It does not refer to the user record once it is made.
class UserOwnedRecord : public MNUserBase
{
protected:
    UserOwnedRecord(const MNUserRecord& user, UserRecordKind kind);
};

/// Seven digits take the user's own area code.
inline void RvdbParsePhoneNumber(PhoneRow& row, const MNUserRecord& user, QStringView text)
{
    RvdbParsePhoneNumber(row, text, user.AreaCode());
}
