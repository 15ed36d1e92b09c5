/*
 * Fills the options frame with the pages for one database. LockRecords takes a copy of the
 * options, the pages show and change that copy, and WriteRecords saves it as a whole. The password
 * goes its own way: its page keeps what was typed until WriteRecords puts the result into the
 * copy.
 */
#include "admin/setup/DatabaseSettingDialog.h"

#include "res/ids/Pictures.h"
#include "res/ids/Setup.h"
#include "rvdb/Database.h"
#include "ui/drawing/Gdi.h"
#include "workspace/Workspace.h"

#include <QComboBox>

#include <algorithm>

namespace {

constexpr int kMonthFactor = 100; // a quarter start is month x 100 + day
constexpr int kVisibleDays = 15;

} // namespace

MNDatabaseSettingDlg::MNDatabaseSettingDlg(QWidget* parent)
    : OptionsDialog(parent, Dlg::DatabaseOptions, Str::SavingDatabaseOptions)
{
}

Status MNDatabaseSettingDlg::LockRecords()
{
    const Status status = CurrentDatabase().LockOptions();
    mOptions = CurrentDatabase().Options();
    // Made here and not in the constructor, since the page needs the password from the options
    // just copied. Pages hands out functions that dereference mPassword, so it may only be used
    // after this.
    mPassword.emplace(*this, mOptions.password);
    return status;
}

void MNDatabaseSettingDlg::UnlockRecords()
{
    CurrentDatabase().UnlockOptions();
}

std::vector<OptionPage> MNDatabaseSettingDlg::Pages()
{
    std::vector<OptionPage> pages{{Str::OptionPassword, Bmp::OptionPassword, Dlg::PasswordSetup, Help::PasswordSetup,
                                   [this] { mPassword->Fill(); }, [this] { return mPassword->Read(); }},
                                  {Str::OptionQuarterStart, Bmp::OptionQuarterStart, Dlg::QuarterStart,
                                   Help::QuarterStart, [this] { FillQuarterStart(); },
                                   [this] { return ReadQuarterStart(); }}};
    // Membership has no read function because it only shows the manager's name; the frame takes a
    // missing one as consent to leave the page.
    if (CurrentDatabase().KeepsRights()) {
        pages.push_back({Str::OptionMembership, Bmp::OptionMembership, Dlg::DatabaseMembership,
                         Help::DatabaseMembership, [this] { FillMembership(); }});
        pages.push_back({Str::OptionRights, Bmp::OptionRights, Dlg::DatabaseRights, Help::DatabaseRights,
                         [this] { FillRights(); }, [this] { return ReadRights(); }});
    }
    return pages;
}

Status MNDatabaseSettingDlg::WriteRecords()
{
    mOptions.password = mPassword->Result();
    const Status status = CurrentDatabase().SaveOptions(mOptions);
    Workspace::Current().Menus().TweakAppMenu();
    return status;
}

void MNDatabaseSettingDlg::FillQuarterStart()
{
    auto& months = Control<QComboBox>(quarter_start::Month);
    auto& days = Control<QComboBox>(quarter_start::Day);
    RVGdi::SetCBToExactSize(months, months.count());
    RVGdi::SetCBToExactSize(days, kVisibleDays);
    // List rows count from 0, months and days from 1. A start of 401 selects row 401 / 100 - 1 =
    // 3, the fourth month, and row 401 % 100 - 1 = 0, the first day.
    months.setCurrentIndex(mOptions.quarterStart / kMonthFactor - 1);
    days.setCurrentIndex(mOptions.quarterStart % kMonthFactor - 1);
}

bool MNDatabaseSettingDlg::ReadQuarterStart()
{
    // A list without a current item reports -1, which max turns into row 0 and so into a 1. Rows 3
    // and 0 give 4 * 100 + 1 = 401.
    const auto chosen = [this](int id) { return std::max(Control<QComboBox>(id).currentIndex(), 0) + 1; };
    mOptions.quarterStart = chosen(quarter_start::Month) * kMonthFactor + chosen(quarter_start::Day);
    return true;
}

void MNDatabaseSettingDlg::FillMembership()
{
    MNSystemUserTable users;
    if (!Failed(users.Transfer(CurrentDatabase().System())))
        SetControlText(database_membership::ManagerName, users.Name(mOptions.managerIndex));
}

void MNDatabaseSettingDlg::FillRights()
{
    using namespace database_rights;
    // Three buttons stand for two flags. Adding is tested first because it includes viewing:
    // ReadRights sets both flags for MayAdd, only the viewing flag for MayView, and neither for
    // NoAccess.
    if (mOptions.nonMembersMayAdd)
        SetChecked(MayAdd);
    else
        SetChecked(mOptions.nonMembersMayView ? MayView : NoAccess);

    if (mOptions.defaultRights == DefaultRights::Private)
        SetChecked(Private);
    else
        SetChecked(mOptions.defaultRights == DefaultRights::EveryoneViews ? EveryoneViews : EveryoneModifies);
}

bool MNDatabaseSettingDlg::ReadRights()
{
    using namespace database_rights;
    mOptions.nonMembersMayView = !IsChecked(NoAccess);
    mOptions.nonMembersMayAdd = IsChecked(MayAdd);

    if (IsChecked(Private))
        mOptions.defaultRights = DefaultRights::Private;
    else
        mOptions.defaultRights =
            IsChecked(EveryoneViews) ? DefaultRights::EveryoneViews : DefaultRights::EveryoneModifies;
    return true;
}
