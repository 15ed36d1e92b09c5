#include "AppTest.h"
#include "res/ids/Setup.h"
#include "rvdb/AccessMgr.h"
#include "workspace/ListView.h"

#include <QLabel>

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
