/*
 * Edits two sets of field names through one run of edits: mNames holds both sets, and mShownType
 * tells which of them the edits show. The names are read under an exclusive lock on opening, and
 * written together on OK.
 */
#include "admin/setup/CustomFieldsSetup.h"

#include "admin/setup/SetupLock.h"
#include "platform/CursorScope.h"
#include "res/Strings.h"
#include "res/ids/Setup.h"
#include "rvos/Errors.h"
#include "ui/tabs/DialogTabs.h"
#include "workspace/Workspace.h"

#include <array>

using namespace custom_fields_setup;

namespace {

// Indexed by tab number, so the order must be that of the tabs in the dialog.
constexpr std::array kTypeOfTab{EntryType::Address, EntryType::PhoneCall};

} // namespace

MNCustomFieldsSetup::MNCustomFieldsSetup(QWidget* parent)
    : MNDialog(Help::CustomFieldsSetup, parent, Dlg::CustomFieldsSetup), mNames(CurrentDatabase())
{
    connect(&Control<MNDlgTabsControl>(Tabs), &TabStrip::TabChosen, this, &MNCustomFieldsSetup::EvTabs);
}

void MNCustomFieldsSetup::SetupWindow()
{
    if (!CheckLockedRead(mNames.Read(LockMode::Exclusive, kSetupLockTries))) {
        CmCancel();
        return;
    }
    FillLabels();
    FocusControl(FirstName);
}

bool MNCustomFieldsSetup::CanClose()
{
    const CursorScope hourglass;
    ReadLabels();
    return Check(mNames.Write(), LoadString(Str::SavingLabels));
}

void MNCustomFieldsSetup::CmCancel()
{
    mNames.Unlock();
    MNDialog::CmCancel();
}

void MNCustomFieldsSetup::EvTabs(int tab, TabChoice choice)
{
    // Has to come before mShownType changes, or the names typed on the old tab would be stored
    // under the new tab's type.
    ReadLabels();
    mShownType = kTypeOfTab[tab];
    FillLabels();
    if (choice == TabChoice::Picked)
        FocusControl(FirstName);
}

void MNCustomFieldsSetup::FillLabels()
{
    for (int field = 0; field < kCustomFields; ++field)
        SetControlText(FirstName + field,
                       mNames.HasName(mShownType, field) ? mNames.GetName(mShownType, field) : QString());
}

void MNCustomFieldsSetup::ReadLabels()
{
    for (int field = 0; field < kCustomFields; ++field)
        mNames.SetName(mShownType, field, ControlText(FirstName + field));
}
