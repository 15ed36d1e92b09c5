/*
 * Runs the setup commands through scripted dialogs and checks what they change, in most tests by
 * what a later start brings back. Calling Start again begins a new session on the same
 * installation, so what is seen after it comes from stored settings and not from the memory of the
 * earlier session. A dialog or message must be scripted before the command or start that raises
 * it.
 */
#include "AppTest.h"
#include "app/frame/UserSettings.h"
#include "platform/BootPath.h"
#include "platform/WinIni.h"
#include "res/ids/Setup.h"
#include "res/ids/Storage.h"
#include "rvdb/AccessMgr.h"
#include "rvdb/system/InitFile.h"
#include "support/LocklessMount.h"
#include "views/pane/ViewPane.h"
#include "views/window/ViewWindow.h"
#include "workspace/ListView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The helpers work on whichever view is current at the call, so a view must be open, and the view
// command run last decides which one is meant.
class SetupCommandsTest : public AppTest
{
protected:
    ListView& View() const { return *app->Views().CurrentView(); }
    bool IsSearching() const { return View().AccessMgr().Criteria().IsRestricted(); }

    // Marks the categories as restricted without choosing one. That is enough for IsSearching;
    // which entries are left does not matter here.
    void Search() const
    {
        View().AccessMgr().Criteria().categories.restricted = true;
        EXPECT_OK(View().AccessMgr().Collect());
    }
};

} // namespace

TEST_F(SetupCommandsTest, SavedSettingsAreThoseOfEveryNewViewOfTheType)
{
    Start();
    // The order matters: the second round saves without the search, over settings that hold the
    // one from the first round, and so shows that it is taken out again.
    for (const bool withSearch : {true, false}) {
        Run(Cmd::ViewPhoneLog);
        Search();
        script.ExpectDialog(Dlg::SaveSettings, [&](QDialog& dialog) {
            EXPECT_EQ(ControlOf<QLabel>(dialog, save_settings::Question).text(),
                      "Save current settings as default for Phone Log?");
            // The click toggles the box, so the test relies on it being clear when the dialog
            // opens, in the second round too.
            if (withSearch)
                Click(dialog, save_settings::IncludeSearch);
            Click(dialog, Ctl::Ok);
        });
        Run(Cmd::SaveViewSettings);

        Start();
        Run(Cmd::ViewAddressList);
        EXPECT_FALSE(IsSearching());
        Run(Cmd::ViewPhoneLog);
        EXPECT_EQ(IsSearching(), withSearch);
    }
}

TEST_F(SetupCommandsTest, TheProgramStartsWithTheViewsAndSearchThatWereSaved)
{
    Start();
    // With the other views closed, the phone log is the only one saved, hence the single view
    // expected after the next start.
    ASSERT_TRUE(app->Views().CloseAllViews());
    Run(Cmd::ViewPhoneLog);
    Search();
    script.ExpectDialog(Dlg::StartupScreen, [](QDialog& dialog) {
        for (const int id :
             std::initializer_list<int>{startup_screen::SaveCurrentViews, startup_screen::IncludeSearch, Ctl::Ok})
            Click(dialog, id);
    });
    Run(Cmd::StartupScreen);

    Start();
    ASSERT_EQ(app->Views().OpenViews().size(), 1U);
    EXPECT_EQ(View().GetType(), ViewType::PhoneLog);
    EXPECT_TRUE(IsSearching());
}

TEST_F(SetupCommandsTest, ViewsSavedAtExitOnAShareThatOnlyReadsComeBackWithoutTheirSearch)
{
    LocklessMount share;
    if (!LocklessMount::IsPossible())
        GTEST_SKIP() << LocklessMount::kWhyNot;
    MakeNetworked();
    Start({"Ann", Opening("SHARED")});
    MNUserRecord& user = Database().User();
    user.startupMode = StartupMode::ViewsAtExit;
    user.includeSearch = true;
    ASSERT_OK(user.PreferencesChanged());
    // Saved through the folder itself, the search is stored in the database, and leaving through the share cannot
    // take it out again.
    Search();
    Run(Cmd::Exit);
    // Reads the list afresh at each call, because each exit may rewrite it. Its items name the
    // settings sections of the saved views; a missing list counts as empty.
    const auto savedSections = [] {
        return OpenUserSettings(kStartupSection)->ReadList("View").value_or(QStringList());
    };
    ASSERT_EQ(savedSections().size(), 1);
    EXPECT_TRUE(OpenUserSettings(savedSections()[0])->HasKey("Search"));

    const QString bootPath = share.Mount(installation.BootPath());
    // From here on the boot path and the database argument both lead through the mount, for this
    // start and the last one.
    ASSERT_OK(WinIni::WriteString(kProductSection, kBootPathKey, bootPath));
    const QString throughShare = "-x" + MNSystem(bootPath).FilesPath() + "SHARED";
    script.ExpectMessage(Str::OpensReadOnly);
    Start({"Ann", throughShare});
    ASSERT_TRUE(Database().IsReadOnly());
    ASSERT_EQ(app->Views().OpenViews().size(), 1U);
    EXPECT_TRUE(IsSearching());
    Run(Cmd::ViewPhoneLog);
    Search();
    Run(Cmd::Exit);
    EXPECT_TRUE(script.IsDone()) << "no message at exit";

    const QStringList sections = savedSections();
    // One section is for the view that came back and one for the phone log. Both were searching at
    // exit, yet neither may keep the key.
    EXPECT_EQ(sections.size(), 2);
    for (const QString& section : sections) {
        const auto view = OpenUserSettings(section);
        EXPECT_TRUE(view->HasKey("Type")) << section.toStdString();
        EXPECT_FALSE(view->HasKey("Search")) << section.toStdString();
    }
    script.ExpectMessage(Str::OpensReadOnly);
    Start({"Ann", throughShare});
    EXPECT_EQ(app->Views().OpenViews().size(), 2U);
    EXPECT_FALSE(IsSearching());
    // The session must end before the mount does: `share` is destroyed when this body returns,
    // while `app` belongs to the fixture and would outlive it.
    app.reset();
}

TEST_F(SetupCommandsTest, TheErrorBellIsOnAgainAfterAStartAndCancelLeavesItSo)
{
    Start();
    Database().User().preferences.errorBell = false;
    ASSERT_EQ(Database().User().PreferencesChanged(), Status::Ok);

    Start();
    script.ExpectDialog(Dlg::Preferences, [](QDialog& dialog) { Click(dialog, Ctl::Cancel); });
    Run(Cmd::UserPreferences);
    EXPECT_TRUE(Database().User().preferences.errorBell);
}

TEST_F(SetupCommandsTest, ThePhoneLogShowsARenamedCallStatusAtOnce)
{
    Start();
    Add(EntryType::PhoneCall, [](EntryRecord& record) { record.call.status = 0; });
    Run(Cmd::ViewPhoneLog);
    script.ExpectDialog(Dlg::DialerSetup, [](QDialog& dialog) {
        auto& pages = ControlOf<QListWidget>(dialog, options_dialog::List);
        // The call status labels are on the last page, which is chosen before its field is looked
        // up. The first label belongs to status 0, the one given to the call above.
        pages.setCurrentRow(pages.count() - 1);
        ControlOf<QLineEdit>(dialog, call_status_setup::FirstLabel).setText("Done");
        Click(dialog, Ctl::Ok);
    });
    Run(Cmd::TelephoneSetup);
    // No view command is run again, so the row must have changed in the view that was already
    // open.
    EXPECT_THAT(dynamic_cast<MNViewWindow&>(View()).ActivePane()->RowTexts(0), testing::Contains("Done"));
}

TEST_F(SetupCommandsTest, OnlyThoseWhoMayChangeTheDatabaseOptionsAreOfferedThem)
{
    MakeNetworked();
    Start({"Ann", Opening("SHARED")});
    ASSERT_OK(Database().AddMember("Bob"));
    DatabaseOptions options = Database().Options();
    options.emulatesNetwork = true;
    ASSERT_OK(Database().SaveOptions(options));
    EXPECT_TRUE(IsEnabled(Cmd::DatabaseSetup));

    // Where no rights are kept, a member may do nearly everything, but only the manager may change the options.
    Start({"Bob", Opening("SHARED")});
    EXPECT_FALSE(IsEnabled(Cmd::DatabaseSetup));
    // The contrast to the line above: Bob may change other things, so the options command is not
    // off merely because everything is.
    EXPECT_TRUE(IsEnabled(Cmd::CustomFieldsSetup));
}
