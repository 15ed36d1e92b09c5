/*
 * Installs into a temporary folder and checks what is kept there: the system file with its users,
 * preferences, phone and modem settings, and the last databases. Many tests write through one
 * object and read through a second, so a match proves that the value went through storage and not
 * just through memory. The fixture installs and opens the system before each of its tests; the
 * test of a cut-short start builds its own folder, since it needs one where installing has not
 * finished.
 */
#include "rvdb/system/InitFile.h"
#include "rvdb/system/LastPath.h"
#include "rvdb/system/PhoneRecords.h"
#include "rvdb/system/System.h"
#include "rvdb/system/UserRecord.h"
#include "rvos/File.h"
#include "support/Printers.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

class Installation : public testing::Test
{
protected:
    // The members are constructed before this runs, so building mSystem and mUser must not depend
    // on installed files. If an ASSERT fails here, the test body is not run.
    void SetUp() override
    {
        ASSERT_OK(MNSystem::Install(mBoot));
        ASSERT_OK(mSystem.Open());
    }

    // The order of these members matters: each is built from the one before it, and they are
    // destroyed in reverse, so the folder is removed last.
    QTemporaryDir mFolder;
    const QString mBoot = mFolder.filePath("data/rvab");
    MNSystem mSystem{mBoot};
    MNUserRecord mUser{mSystem, "Public", kPublicIndex};
};

TEST_F(Installation, StartsSingleUserWithLabelsAndForms)
{
    MNSystemUserTable users;
    ASSERT_OK(users.Transfer(mSystem));
    EXPECT_TRUE(mSystem.IsSingleUser());
    // Names are found whatever their case, and an empty name finds no user.
    EXPECT_EQ(users.Find("SUPERVISOR"), kSupervisorIndex);
    EXPECT_EQ(users.Find("public"), kPublicIndex);
    EXPECT_EQ(users.Find(""), std::nullopt);
    EXPECT_TRUE(QDir(mSystem.FilesPath()).exists());

    MNSystemInitFile settings(mSystem);
    settings.SelectSection("LABELS");
    EXPECT_TRUE(settings.HasKey("FORM01"));
    settings.SelectSection("Default Phone Number Labels");
    // Keys count from 1 but the labels from 0, so key "2" is label [1]. The text is cut to ten
    // characters, and a deleted key brings back the factory label.
    settings.WriteString("2", "Telefacsimile");
    settings.DeleteKey("3");
    // The labels are taken from the file by this call, so it has to follow the edits.
    ASSERT_OK(mSystem.ReadInfo());
    EXPECT_EQ(mSystem.DefaultPhoneLabels()[1], "Telefacsim");
    EXPECT_EQ(mSystem.DefaultPhoneLabels()[2], "Home");
}

TEST_F(Installation, ADamagedSystemFileIsToldAndNotReplaced)
{
    // A user count that is not a number does not stop the file from opening; it shows up as
    // kInvalidUserCount, which callers have to test for.
    ASSERT_OK(RvosReplaceFile(mSystem.Path(), "[System]\nId=5\nUsers=many\n[Users]\n"));
    EXPECT_OK(mSystem.Open());
    EXPECT_EQ(mSystem.UserCount(), MNSystem::kInvalidUserCount);

    ASSERT_OK(RvosReplaceFile(mSystem.Path(), "\x01\x02 rubbish"));
    EXPECT_EQ(mSystem.Open(), Status::Damaged);

    // Where the users' own files remain, the installation is there, and a new system file would not know them.
    ASSERT_OK(mUser.PreferencesChanged());
    ASSERT_OK(RVFile::Remove(mSystem.Path()));
    // Install reports success but writes no system file, as the NotFound from Open then proves.
    EXPECT_OK(MNSystem::Install(mBoot));
    EXPECT_EQ(mSystem.Open(), Status::NotFound);
}

TEST(InstallationStartTest, AFirstStartThatWasCutShortIsMadeWholeByTheNext)
{
    const QTemporaryDir folder;
    const QString boot = folder.filePath("rvab");
    // What a start that was killed part of the way may have left: an empty "User" folder, and a staged copy.
    ASSERT_TRUE(QDir().mkpath(boot + "/User") && QDir().mkpath(boot + "/User.new"));
    // The staged file breaks off in the middle of its Id line, so taking it over as it stands
    // would give a system without an id.
    ASSERT_OK(RvosReplaceFile(boot + "/User.new/ravelin.def.XbQwTz", "[System]\nId="));

    ASSERT_OK(MNSystem::Install(boot));
    MNSystem system(boot);
    ASSERT_OK(system.Open());
    EXPECT_TRUE(system.IsSingleUser());
    EXPECT_NE(system.SystemId(), 0U);
    // Hidden entries are listed too, so that a leftover temporary file cannot go unnoticed. The
    // staging folder has to be gone as well.
    constexpr auto kAnything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    EXPECT_THAT(QDir(boot).entryList(kAnything), testing::UnorderedElementsAre("User", "files"));
    EXPECT_THAT(QDir(boot + "/User").entryList(kAnything), testing::ElementsAre("ravelin.def"));
}

TEST_F(Installation, AddingAUserMakesItNetworked)
{
    // A name may not hold path characters or run to nine letters, and "PUBLIC" is taken because
    // case does not count. None of these refusals may turn the system into a networked one.
    EXPECT_EQ(mSystem.AddUser("../Ann"), Status::BadArgument);
    EXPECT_EQ(mSystem.AddUser("Annabella"), Status::BadArgument);
    EXPECT_EQ(mSystem.AddUser("PUBLIC"), Status::Duplicate);
    EXPECT_TRUE(mSystem.IsSingleUser());

    ASSERT_OK(mSystem.AddUser("Ann"));
    MNSystemUserTable users;
    ASSERT_OK(users.Transfer(mSystem));
    EXPECT_EQ(users.Find("ann"), 2);
    EXPECT_FALSE(mSystem.IsSingleUser());
}

TEST_F(Installation, PreferencesAreKeptForEachUser)
{
    mUser.preferences = {.snoozeMinutes = 9, .errorBell = false, .dayFirst = true, .dialAreaCode = true};
    // The comma in the font name must not be taken for a separator when the font is read back.
    mUser.textFont = {"Some, Face", 14, true, false};
    mUser.startupMode = StartupMode::ViewsAtExit;
    ASSERT_OK(mUser.PreferencesChanged());

    MNUserRecord again(mSystem, "Public", kPublicIndex);
    ASSERT_OK(again.Transfer(TransferMode::Read));
    EXPECT_EQ(again.preferences, mUser.preferences);
    EXPECT_EQ(again.textFont, mUser.textFont);
    // The views font was not changed, so it has to come back as the factory one and not as a copy
    // of the text font.
    EXPECT_EQ(again.viewsFont, kFactoryViewsFont);
    EXPECT_EQ(again.startupMode, StartupMode::ViewsAtExit);

    // The same object now reads a user with nothing stored. The values of Public must be reset to
    // defaults, not left standing.
    again.SetUser("Supervis", kSupervisorIndex);
    ASSERT_OK(again.Transfer(TransferMode::Read));
    EXPECT_EQ(again.preferences, MNSysUserInfo{});
}

TEST_F(Installation, PhoneSettingsStartAsFromTheFactoryAndGiveTheAreaCode)
{
    MNUserPhone phone(mUser);
    // Reading succeeds although no phone settings have been written yet, and gives the factory
    // values.
    ASSERT_OK(phone.Transfer(TransferMode::Read));
    EXPECT_EQ(phone.modem, ModemSettings{});

    phone.areaCode = "212";
    // The dialing code holds commas of its own, including two in a row, and has to come back
    // whole.
    phone.codes[2] = {"Card", "9,^,,123"};
    phone.port = DialPort::Dde;
    phone.modem = {"", DialMethod::Pulse, 128, 12, 12, Parity::Mark, 7, 2};
    ASSERT_OK(phone.Transfer(TransferMode::Write));

    MNUserPhone again(mUser);
    ASSERT_OK(again.Transfer(TransferMode::Read));
    EXPECT_EQ(again.codes, phone.codes);
    EXPECT_EQ(again.port, DialPort::Dde);
    EXPECT_EQ(again.modem, phone.modem);

    mUser.PreferencesLoaded();
    PhoneRow row;
    // No area code is passed; it comes from the user's settings, so 555-1234 gains the 212 stored
    // above.
    RvdbParsePhoneNumber(row, mUser, u"555-1234");
    EXPECT_EQ(row.number, "2125551234");
}

TEST_F(Installation, ModemLinesAreStoredAsThePortTakesThemAndEarlierFilesStillRead)
{
    using Keys = std::vector<std::pair<const char*, int>>;
    struct Case
    {
        Keys keys;
        int divisor;
        Parity parity;
        int dataBits, stopBits;
    };
    // Two forms of keys are read. The plain form has a baud rate, turned into a divisor of 115200:
    // 9600 gives 12 and 4800 gives 24. An unknown rate such as 1234 falls back to 96, that is 1200
    // baud. The code form stores the divisor itself, and 7 or 384 are kept as they are. Unknown or
    // missing codes give no parity, 8 data bits and 1 stop bit.
    const Case cases[] = {
        {{{"BaudRate", 9600}, {"Parity", 4}, {"DataBits", 7}, {"StopBits", 2}}, 12, Parity::Mark, 7, 2},
        {{{"BaudRate", 4800}, {"Parity", 2}, {"DataBits", 8}, {"StopBits", 1}}, 24, Parity::Even, 8, 1},
        {{{"BaudRate", 1234}, {"Parity", 9}}, 96, Parity::None, 8, 1},
        {{{"BaudDivisor", 12}, {"ParityCode", 56}, {"DataBitsCode", 2}, {"StopBitsCode", 4}}, 12, Parity::Mark, 7, 2},
        {{{"BaudDivisor", 7}, {"ParityCode", 40}, {"DataBitsCode", 3}, {"StopBitsCode", 0}}, 7, Parity::Space, 8, 1},
        {{{"BaudDivisor", 384}, {"ParityCode", 4}, {"DataBitsCode", 9}, {"StopBitsCode", 2}}, 384, Parity::None, 8, 2},
        {{{"BaudDivisor", 48}}, 48, Parity::None, 8, 1},
    };
    for (const Case& c : cases) {
        {
            // The block ends the life of this file object before the settings are read. All cases
            // share one user file, so the keys of the case before must be deleted first, or they
            // would mix with the new ones.
            MNUserInitFile file(mUser);
            file.CreateSection("Telephone");
            for (const char* key : {"BaudRate", "Parity", "DataBits", "StopBits", "BaudDivisor", "ParityCode",
                                    "DataBitsCode", "StopBitsCode"})
                file.DeleteKey(key);
            for (const auto& [key, value] : c.keys)
                file.WriteInt(key, value);
        }
        MNUserPhone phone(mUser);
        ASSERT_OK(phone.Transfer(TransferMode::Read));
        EXPECT_EQ(std::tie(phone.modem.baudDivisor, phone.modem.parity, phone.modem.dataBits, phone.modem.stopBits),
                  std::tie(c.divisor, c.parity, c.dataBits, c.stopBits))
            << c.keys[0].first << "=" << c.keys[0].second;
    }

    MNUserPhone phone(mUser);
    phone.modem = {.baudDivisor = 48, .parity = Parity::Odd, .dataBits = 7, .stopBits = 2};
    ASSERT_OK(phone.Transfer(TransferMode::Write));
    MNUserInitFile file(mUser);
    file.SelectSection("Telephone");
    // Writing uses the code form alone: 7 data bits become code 2 and 2 stop bits become code 4.
    EXPECT_FALSE(file.HasKey("BaudRate") || file.HasKey("Parity") || file.HasKey("StopBits"));
    EXPECT_EQ(std::tuple(file.ReadInt("BaudDivisor"), file.ReadInt("ParityCode"), file.ReadInt("DataBitsCode"),
                         file.ReadInt("StopBitsCode")),
              std::tuple(48, 8, 2, 4));
}

TEST_F(Installation, ALockedRecordKeepsOthersOutUntilItIsWritten)
{
    MNPhoneSystem holder(mSystem);
    MNPhoneSystem other(mSystem);
    ASSERT_OK(holder.Transfer(TransferMode::ReadLocked));
    // The holder may lock again and may read without losing its lock. Others can still read, but
    // can neither lock nor write.
    EXPECT_OK(holder.Transfer(TransferMode::ReadLocked));
    EXPECT_OK(holder.Transfer(TransferMode::Read));
    EXPECT_OK(other.Transfer(TransferMode::Read));
    EXPECT_EQ(other.Transfer(TransferMode::ReadLocked), Status::Locked);
    EXPECT_EQ(other.Transfer(TransferMode::Write), Status::Locked);
    // The user's own record has a separate lock, which the one held on the phone system does not
    // block.
    EXPECT_OK(mUser.LockForUpdate());

    holder.codes[0] = {"Outside", "9,"};
    // Writing releases the lock, so the other object can now take it, and its locked read brings
    // in the new codes.
    ASSERT_OK(holder.Transfer(TransferMode::Write));
    ASSERT_OK(other.Transfer(TransferMode::ReadLocked));
    EXPECT_EQ(other.codes, holder.codes);
}

TEST_F(Installation, TheLastEightDatabasesAreRememberedLatestFirst)
{
    MNLastPath written(mUser);
    // Ten names for eight places: adding "I" pushes out "A", then "d" matches "D" without regard
    // to case, takes its place and moves to the front in its new spelling. The comma in the path
    // must survive storage.
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "d"})
        written.Remember("/a,b/", name);
    written.SetDirectory("/", "/srv/books/");
    ASSERT_OK(written.Transfer(TransferMode::Write));

    MNLastPath read(mUser);
    ASSERT_OK(read.Transfer(TransferMode::Read));
    QString names;
    for (const RememberedDatabase& database : read.Databases())
        names += database.name;
    EXPECT_EQ(names, "dIHGFECB");
    EXPECT_EQ(read.GetLastDatabase()->path, "/a,b/");
    EXPECT_EQ(read.GetDriveDirectory("/"), "/srv/books/");
    // A drive with no remembered directory gives an empty text, not that of another drive.
    EXPECT_EQ(read.GetDriveDirectory("/home/"), "");
}

} // namespace
