// Setup > User Preferences: date and time formats, alarm intervals, screen fonts and the buttons of the button bar.
#pragma once

#include "admin/setup/OptionsDialog.h"
#include "res/MainBarSlots.h"
#include "rvdb/system/UserRecord.h"

class MNPreferencesDlg : public OptionsDialog
{
    Q_OBJECT

public:
    explicit MNPreferencesDlg(QWidget* parent = nullptr);

protected:
    Status LockRecords() override;
    void UnlockRecords() override;
    std::vector<OptionPage> Pages() override;
    Status WriteRecords() override;

private:
    /// The part of the user's record that this dialog edits.
    struct Choices
    {
        MNSysUserInfo preferences;
        ScreenFont viewsFont;
        ScreenFont textFont;
        int optionWord = 0;

        void CopyTo(MNUserRecord& user) const;
    };

    void FillDateTime();
    bool ReadDateTime();
    void FillAlarms();
    bool ReadAlarms();
    void FillMiscellaneous();
    bool ReadMiscellaneous();
    void ShowFontNames();
    void ChooseScreenFont(ScreenFont& font);
    void FillButtonBar();
    void ToggleButton(std::size_t slot);

    Choices mStored;
    Choices mChosen;
    MainBarStates mButtons;
    bool mDisplayChanged = false; ///< by any choice of a format or a font, even one undone again
    bool mButtonsChanged = false;
};
