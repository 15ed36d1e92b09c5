#include "SetupTest.h"
#include "admin/setup/PreferencesDialog.h"
#include "admin/setup/StartUpDialog.h"
#include "rvdb/system/InitFile.h"
#include "ui/buttons/SmartButton.h"

#include <QDir>
#include <QFontDialog>

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(SetupTest, PreferencesTakeEffectAndAreStoredOnOkOnly)
{
    using namespace date_time_options;
    constexpr int kExitButton = 288;
    for (const int button : {Ctl::Cancel, Ctl::Ok}) {
        EXPECT_EQ(book->User().preferences, MNSysUserInfo());
        EXPECT_EQ(workspace.GetButtonStates(), DefaultMainBarStates());
        const auto dialog = Open<MNPreferencesDlg>();
        for (const int id : {DayFirst, MilitaryTime, MondayFirst})
            Click(*dialog, id);
        ChoosePage(*dialog, "Alarm Settings");
        TypeInto(*dialog, alarm_options::Snooze, "15\t3\t ");
        ChoosePage(*dialog, "Miscellaneous");
        Click(*dialog, miscellaneous_options::DisplayCategory);
        ChoosePage(*dialog, "Button Bar");
        Click(*dialog, kExitButton);
        EXPECT_TRUE(dialog->Control<MNSmartButton>(kExitButton).IsLatched());
        ChoosePage(*dialog, "Date/Time");
        EXPECT_TRUE(dialog->IsChecked(DayFirst));
        Click(*dialog, button);
        EXPECT_FALSE(book->User().IsLocked());
    }

    const MNSysUserInfo expected{.snoozeMinutes = 15,
                                 .autoSnoozeMinutes = 15,
                                 .audioRepeatMinutes = 3,
                                 .displayCategory = true,
                                 .militaryTime = true,
                                 .dayFirst = true,
                                 .weekStartsMonday = true};
    EXPECT_EQ(book->User().preferences, expected);
    EXPECT_EQ(book.Login("Public")->User().preferences, expected);
    EXPECT_TRUE(workspace.GetButtonStates().back());
    EXPECT_THAT(workspace.calls, ElementsAre("ChangeFont"));
}

TEST_F(SetupTest, ARejectedIntervalKeepsItsValueAndTheViewsAreLeftAlone)
{
    const auto dialog = Open<MNPreferencesDlg>();
    ChoosePage(*dialog, "Alarm Settings");
    TypeInto(*dialog, alarm_options::Snooze, "9");
    ChoosePage(*dialog, "Miscellaneous");
    Click(*dialog, miscellaneous_options::ErrorBell);
    ChoosePage(*dialog, "Alarm Settings");
    TypeInto(*dialog, alarm_options::Snooze, "soon");
    ASSERT_TRUE(Confirm(*dialog));
    EXPECT_EQ(book->User().preferences, MNSysUserInfo{.errorBell = false});
    EXPECT_EQ(sounds.beeps, 1);
    EXPECT_THAT(workspace.calls, IsEmpty());
}

TEST_F(SetupTest, AFormatChangedAndUndoneStillHasTheViewsTakeTheirFormatsAgain)
{
    using namespace date_time_options;
    const auto dialog = Open<MNPreferencesDlg>();
    Click(*dialog, DayFirst);
    ChoosePage(*dialog, "Alarm Settings");
    ChoosePage(*dialog, "Date/Time");
    Click(*dialog, MonthFirst);
    ASSERT_TRUE(Confirm(*dialog));
    EXPECT_EQ(book->User().preferences, MNSysUserInfo());
    EXPECT_THAT(workspace.calls, ElementsAre("ChangeFont"));
}

TEST_F(SetupTest, TheMiscellaneousPageResetsTheStoredOptions)
{
    MNUserRecord& user = book->User();
    ASSERT_OK(user.LockForUpdate());
    user.optionWord = 3;
    user.preferences.optionFlag = true;
    ASSERT_OK(user.PreferencesChanged());

    for (const bool visitsMiscellaneous : {false, true}) {
        const auto dialog = Open<MNPreferencesDlg>();
        if (visitsMiscellaneous)
            ChoosePage(*dialog, "Miscellaneous");
        ASSERT_TRUE(Confirm(*dialog));
        const auto session = book.Login("Public");
        const MNUserRecord& stored = session->User();
        EXPECT_EQ(stored.optionWord, visitsMiscellaneous ? 0 : 3);
        EXPECT_EQ(stored.preferences.optionFlag, !visitsMiscellaneous);
        EXPECT_EQ(workspace.calls.contains("ChangeFont"), visitsMiscellaneous);
    }
}

TEST_F(SetupTest, AChosenFontIsBoldUprightAndOfALegibleSize)
{
    using namespace screen_fonts;
    const auto dialog = Open<MNPreferencesDlg>();
    ChoosePage(*dialog, "Screen Fonts");
    script.ExpectDialog<QFontDialog>([](QFontDialog& fonts) { fonts.accept(); });
    Click(*dialog, ChooseTextFont);
    script.ExpectDialog<QFontDialog>([](QFontDialog& fonts) {
        fonts.setCurrentFont(QFont("Liberation Serif", 72, QFont::Normal, true));
        fonts.accept();
    });
    Click(*dialog, ChooseViewsFont);
    EXPECT_EQ(dialog->ControlText(ViewsFontName), "Liberation Serif, 36 Point");
    ASSERT_TRUE(Confirm(*dialog));

    const auto restarted = book.Login("Public");
    EXPECT_EQ(restarted->User().viewsFont, (ScreenFont{"Liberation Serif", 36, true, false}));
    EXPECT_EQ(restarted->User().textFont, ScreenFont());
    EXPECT_THAT(workspace.calls, ElementsAre("ChangeFont"));
}

TEST_F(SetupTest, TheUsersOtherSessionIsNeitherDisturbedNorOverwritten)
{
    const auto other = book.Login("Public");
    ASSERT_OK(other->User().LockForUpdate());
    script.ExpectMessage(Str::RecordLocked);
    EXPECT_EQ(MNPreferencesDlg().Execute(), Ctl::Cancel);

    other->User().preferences.militaryTime = true;
    ASSERT_OK(other->User().SaveAndUnlock());
    ASSERT_TRUE(Confirm(*Open<MNStartUpDlg>()));
    EXPECT_TRUE(book.Login("Public")->User().preferences.militaryTime);
}

TEST_F(SetupTest, PreferencesThatCannotBeWrittenAreReportedAndCanBeTriedAgain)
{
    const auto dialog = Open<MNPreferencesDlg>();
    Click(*dialog, date_time_options::DayFirst);
    const QString file = MNUserInitFile::PathOf(book->User().SettingsFolder(), "Public");
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkdir(file));

    script.ExpectMessage(Str::SavingPreferences);
    EXPECT_FALSE(Confirm(*dialog));
    EXPECT_FALSE(book->User().preferences.dayFirst || book->User().IsLocked());

    ASSERT_TRUE(QDir().rmdir(file));
    ASSERT_TRUE(Confirm(*dialog));
    EXPECT_TRUE(book.Login("Public")->User().preferences.dayFirst);
}

TEST_F(SetupTest, TheStartupChoiceSavesOrForgetsTheViews)
{
    using namespace startup_screen;
    struct Case
    {
        int choice;
        StartupMode mode;
        QStringList calls;
    };
    int previous = UseStartupScreen;
    for (const Case& each : {Case{SaveCurrentViews, StartupMode::SavedViews, {"SaveCurrentViews"}},
                             Case{SaveViewsAtExit, StartupMode::ViewsAtExit, {}},
                             Case{UseStartupScreen, StartupMode::StartupScreen, {"DeleteViewSettings"}}}) {
        workspace.calls.clear();
        const auto dialog = Open<MNStartUpDlg>();
        EXPECT_TRUE(dialog->IsChecked(std::exchange(previous, each.choice)));
        dialog->SetChecked(IncludeSearch);
        Click(*dialog, each.choice);
        const bool savesViews = each.choice != UseStartupScreen;
        EXPECT_EQ(IsEnabled(*dialog, IncludeSearch), savesViews);
        ASSERT_TRUE(Confirm(*dialog));

        const auto restarted = book.Login("Public");
        EXPECT_EQ(restarted->User().startupMode, each.mode);
        EXPECT_EQ(restarted->User().includeSearch, savesViews);
        EXPECT_EQ(workspace.calls, each.calls);
    }
}
