/*
 * Edits the user's preferences in a working copy, mChosen, and changes the user's record only when
 * they are saved. LockRecords fills mStored and mChosen alike from the record; the Fill methods
 * show mChosen on a page and the Read methods take the page back into it. WriteRecords copies
 * mChosen into the record and falls back on mStored if the write fails. The button states come
 * from the workspace frame instead and go back to it. Two flags, gathered across the pages, decide
 * what the frame must redo after a successful write.
 */
#include "admin/setup/PreferencesDialog.h"

#include "admin/setup/SetupLock.h"
#include "res/Strings.h"
#include "res/ids/Pictures.h"
#include "res/ids/Setup.h"
#include "rvdb/Database.h"
#include "ui/buttons/SmartButton.h"
#include "ui/edits/Edit.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

namespace {

constexpr int kFewestPoints = 6;
constexpr int kMostPoints = 36;

// Slots and control numbers run in step, so the buttons' identifiers must be consecutive from
// FirstButton.
int ButtonOf(std::size_t slot)
{
    return button_bar_setup::FirstButton + static_cast<int>(slot);
}

// Bad text does not hold the user on the page: a field that does not parse gives `ifRejected`, and
// a number outside the range moves to its nearer end, so -5 becomes 0.
int ParseMinutes(MNEdit& edit, int ifRejected)
{
    const ParseResult parsed = edit.ParseField();
    return parsed ? std::clamp(parsed.value, 0, MNSysUserInfo::kMaxMinutes) : ifRejected;
}

// An empty face stands for the application's own font, so the caption and the font dialog get that
// family by name.
QString FaceOf(const ScreenFont& font)
{
    return font.face.isEmpty() ? QApplication::font().family() : font.face;
}

QString NameOf(const ScreenFont& font)
{
    return FormatString(Str::FontAndSize, FaceOf(font), font.points);
}

ScreenFont ScreenFontOf(const QFont& font)
{
    return {font.family(), font.pointSize(), font.bold(), font.italic()};
}

/// Nothing when the user cancels or keeps the font.
std::optional<ScreenFont> AskForFont(QWidget* parent, const ScreenFont& start)
{
    QFontDialog dialog(QFont(FaceOf(start), start.points, start.bold ? QFont::Bold : QFont::Normal, start.italic),
                       parent);
    // The box of effects, strikeout and underline, which a screen font does not have.
    if (const auto* effect = dialog.findChild<QCheckBox*>())
        effect->parentWidget()->setEnabled(false);

    // Taken from the dialog rather than from `start`, because Qt may settle on another font when
    // the wanted one is not installed. Comparing with `start` could then report a change that the
    // user did not make.
    const ScreenFont offered = ScreenFontOf(dialog.currentFont());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const ScreenFont chosen = ScreenFontOf(dialog.selectedFont());
    return chosen == offered ? std::nullopt : std::optional(chosen);
}

} // namespace

void MNPreferencesDlg::Choices::CopyTo(MNUserRecord& user) const
{
    user.preferences = preferences;
    user.viewsFont = viewsFont;
    user.textFont = textFont;
    user.optionWord = optionWord;
}

MNPreferencesDlg::MNPreferencesDlg(QWidget* parent)
    : OptionsDialog(parent, Dlg::Preferences, Str::SavingPreferences),
      mButtons(Workspace::Current().Frame().GetButtonStates())
{
    OnCommand(screen_fonts::ChooseViewsFont, [this] { ChooseScreenFont(mChosen.viewsFont); });
    OnCommand(screen_fonts::ChooseTextFont, [this] { ChooseScreenFont(mChosen.textFont); });
    for (std::size_t slot = 0; slot < mButtons.size(); ++slot)
        OnCommand(ButtonOf(slot), [this, slot] { ToggleButton(slot); });
}

Status MNPreferencesDlg::LockRecords()
{
    MNUserRecord& user = CurrentDatabase().User();
    const Status status = user.LockForUpdate(kSetupLockTries);
    // Copied after the lock attempt, which reads the record afresh. The copies are made even if
    // the attempt failed; the caller learns of that from the status.
    mChosen = mStored = {user.preferences, user.viewsFont, user.textFont, user.optionWord};
    return status;
}

void MNPreferencesDlg::UnlockRecords()
{
    CurrentDatabase().User().Unlock();
}

// The last two pages have no reading function, since their buttons change mChosen or mButtons as
// soon as they are pressed.
std::vector<OptionPage> MNPreferencesDlg::Pages()
{
    return {{Str::OptionDateTime, Bmp::OptionDateTime, Dlg::DateTimeOptions, Help::DateTimeOptions,
             [this] { FillDateTime(); }, [this] { return ReadDateTime(); }},
            {Str::OptionAlarms, Bmp::OptionAlarms, Dlg::AlarmOptions, Help::AlarmOptions, [this] { FillAlarms(); },
             [this] { return ReadAlarms(); }},
            {Str::OptionMiscellaneous, Bmp::OptionMiscellaneous, Dlg::MiscellaneousOptions, Help::MiscellaneousOptions,
             [this] { FillMiscellaneous(); }, [this] { return ReadMiscellaneous(); }},
            {Str::OptionScreenFonts, Bmp::OptionScreenFonts, Dlg::ScreenFonts, Help::ScreenFonts,
             [this] { ShowFontNames(); }},
            {Str::OptionButtonBar, Bmp::OptionButtonBar, Dlg::ButtonBarSetup, Help::ButtonBarSetup,
             [this] { FillButtonBar(); }}};
}

Status MNPreferencesDlg::WriteRecords()
{
    MNUserRecord& user = CurrentDatabase().User();
    mChosen.CopyTo(user);
    if (const Status status = user.PreferencesChanged(); Failed(status)) {
        // Puts the record in memory back to what it was, so that the program does not go on with
        // settings that were not stored.
        mStored.CopyTo(user);
        return status;
    }

    WorkspaceFrame& frame = Workspace::Current().Frame();
    if (mDisplayChanged)
        frame.ChangeFont();
    if (mButtonsChanged)
        frame.SetButtonStates(mButtons);
    return Status::Ok;
}

void MNPreferencesDlg::FillDateTime()
{
    using namespace date_time_options;
    SetChecked(mChosen.preferences.dayFirst ? DayFirst : MonthFirst);
    SetChecked(mChosen.preferences.militaryTime ? MilitaryTime : StandardTime);
    SetChecked(mChosen.preferences.weekStartsMonday ? MondayFirst : SundayFirst);
}

bool MNPreferencesDlg::ReadDateTime()
{
    using namespace date_time_options;
    MNSysUserInfo& chosen = mChosen.preferences;
    const auto formats = [&] { return std::tuple(chosen.dayFirst, chosen.militaryTime, chosen.weekStartsMonday); };
    const auto before = formats();
    chosen.dayFirst = IsChecked(DayFirst);
    chosen.militaryTime = IsChecked(MilitaryTime);
    chosen.weekStartsMonday = IsChecked(MondayFirst);
    // Added to the flag, not assigned: a later reading that finds no change must not wipe out an
    // earlier one that did.
    mDisplayChanged |= formats() != before;
    return true;
}

void MNPreferencesDlg::FillAlarms()
{
    using namespace alarm_options;
    SetControlText(Snooze, QString::number(mChosen.preferences.snoozeMinutes));
    SetControlText(AudioRepeat, QString::number(mChosen.preferences.audioRepeatMinutes));
    SetChecked(AutoSnooze, mChosen.preferences.autoSnoozeMinutes != 0);
}

bool MNPreferencesDlg::ReadAlarms()
{
    using namespace alarm_options;
    MNSysUserInfo& chosen = mChosen.preferences;
    // Rejected text brings back the stored interval, not the one read last: with 5 stored and 15
    // read earlier, an entry that does not parse gives 5.
    chosen.snoozeMinutes = ParseMinutes(Control<MNEdit>(Snooze), mStored.preferences.snoozeMinutes);
    chosen.audioRepeatMinutes = ParseMinutes(Control<MNEdit>(AudioRepeat), mStored.preferences.audioRepeatMinutes);
    // Uses the snooze interval just read, so it has to come after it. Zero means off: with a
    // snooze of 10 and the box ticked this is 10; with a snooze of 0 it is 0, and FillAlarms shows
    // the box unticked.
    chosen.autoSnoozeMinutes = IsChecked(AutoSnooze) ? chosen.snoozeMinutes : 0;
    return true;
}

void MNPreferencesDlg::FillMiscellaneous()
{
    SetChecked(miscellaneous_options::ErrorBell, mChosen.preferences.errorBell);
    SetChecked(miscellaneous_options::DisplayCategory, mChosen.preferences.displayCategory);
}

bool MNPreferencesDlg::ReadMiscellaneous()
{
    MNSysUserInfo& chosen = mChosen.preferences;
    const bool displayedCategory =
        std::exchange(chosen.displayCategory, IsChecked(miscellaneous_options::DisplayCategory));
    chosen.errorBell = IsChecked(miscellaneous_options::ErrorBell);
    chosen.optionFlag = false;
    mDisplayChanged |= chosen.displayCategory != displayedCategory || std::exchange(mChosen.optionWord, 0) != 0;
    return true;
}

void MNPreferencesDlg::ShowFontNames()
{
    SetControlText(screen_fonts::ViewsFontName, NameOf(mChosen.viewsFont));
    SetControlText(screen_fonts::TextFontName, NameOf(mChosen.textFont));
}

void MNPreferencesDlg::ChooseScreenFont(ScreenFont& font)
{
    const std::optional<ScreenFont> chosen = AskForFont(this, font);
    if (!chosen)
        return;
    // `font` is a member of mChosen, so the record stays as it is until WriteRecords. A choice of
    // 48 points is kept as 36, one of 4 as 6.
    font = {.face = chosen->face,
            .points = std::clamp(chosen->points, kFewestPoints, kMostPoints),
            .bold = true,
            .italic = false};
    mDisplayChanged = true;
    ShowFontNames();
}

void MNPreferencesDlg::FillButtonBar()
{
    for (std::size_t slot = 0; slot < mButtons.size(); ++slot)
        Control<MNSmartButton>(ButtonOf(slot)).ChangeState(mButtons[slot]);
}

void MNPreferencesDlg::ToggleButton(std::size_t slot)
{
    mButtons[slot] = !mButtons[slot];
    mButtonsChanged = true;
    FillButtonBar();
}
