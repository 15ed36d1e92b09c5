#include "AppTest.h"
#include "res/ids/Setup.h"
#include "rvdb/AccessMgr.h"
#include "views/pane/ViewPane.h"
#include "views/window/ViewWindow.h"
#include "workspace/ListView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

class SetupCommandsTest : public AppTest
{
protected:
    ListView& View() const { return *app->Views().CurrentView(); }
    bool IsSearching() const { return View().AccessMgr().Criteria().IsRestricted(); }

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
    for (const bool withSearch : {true, false}) {
        Run(Cmd::ViewPhoneLog);
        Search();
        script.ExpectDialog(Dlg::SaveSettings, [&](QDialog& dialog) {
            EXPECT_EQ(ControlOf<QLabel>(dialog, save_settings::Question).text(),
                      "Save current settings as default for Phone Log?");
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
        pages.setCurrentRow(pages.count() - 1);
        ControlOf<QLineEdit>(dialog, call_status_setup::FirstLabel).setText("Done");
        Click(dialog, Ctl::Ok);
    });
    Run(Cmd::TelephoneSetup);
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
    EXPECT_TRUE(IsEnabled(Cmd::CustomFieldsSetup));
}
