/*
 * Keeps a list of dial codes and two edits for the selected one in step. The codes share one run
 * of numbers, the installation's before the user's; CodeOf finds the record behind a number, and a
 * list row is the number less mFirstListed. The edits belong to mSelected, so they are stored
 * before it moves. Changes go straight into the two records passed in, which the owner of the page
 * writes.
 */
#include "admin/setup/DialCodesPage.h"

#include "res/Strings.h"
#include "res/ids/Records.h"
#include "res/ids/Setup.h"
#include "rvdb/Database.h"
#include "rvdb/system/PhoneRecords.h"
#include "ui/Dialog.h"
#include "ui/edits/Edit.h"
#include "workspace/Workspace.h"

#include <QListWidget>

using namespace dial_codes_setup;

namespace {

bool IsShared(int number)
{
    return number < kFirstUserDialCode;
}

} // namespace

DialCodesPage::DialCodesPage(MNDialog& dialog, MNPhoneSystem& shared, MNUserPhone& own)
    : mDialog(dialog),
      mShared(shared),
      mOwn(own),
      mFirstListed(CurrentDatabase().IsNetworked() ? kFirstSystemDialCode : kFirstUserDialCode),
      mSelected(mFirstListed)
{
    // Bound to an id and not to a control, so once is enough, while Fill has to connect the newly
    // made controls at each visit.
    mDialog.OnCommand(UseAsDefault, [this] { CmUseAsDefault(); });
}

void DialCodesPage::Fill()
{
    auto& list = mDialog.Control<QListWidget>(Codes);
    for (int number = mFirstListed; number < kFirstUserDialCode + kDialCodesPerOwner; ++number)
        list.addItem(ListText(number));
    list.setCurrentRow(0);
    mSelected = mFirstListed;
    ShowDialCode();
    ShowDefault();

    // Connected only now because EvDialCodeList begins by storing the edits: while the list was
    // being filled they were still empty, and would have wiped the first code.
    QObject::connect(&list, &QListWidget::currentRowChanged, &mDialog, [this](int row) { EvDialCodeList(row); });
    for (const int id : {Description, Code})
        QObject::connect(&mDialog.Control<MNEdit>(id), &MNEdit::FocusLeft, &mDialog, [this] { StoreDialCode(); });
}

void DialCodesPage::StoreDialCode()
{
    DialCode& code = CodeOf(mSelected);
    code = {mDialog.ControlText(Description), mDialog.ControlText(Code)};
    mDialog.Control<QListWidget>(Codes).item(mSelected - mFirstListed)->setText(ListText(mSelected));
}

void DialCodesPage::EvDialCodeList(int row)
{
    if (row < 0)
        return;
    StoreDialCode();
    mSelected = mFirstListed + row;
    ShowDialCode();
}

// Only this changes the default: a code without a description makes it none.
void DialCodesPage::CmUseAsDefault()
{
    // The test below must see the description as typed, even if the edit has not yet been left.
    StoreDialCode();
    mOwn.defaultCode = CodeOf(mSelected).description.isEmpty() ? kDefaultDialCode : mSelected;
    ShowDefault();
}

void DialCodesPage::ShowDialCode()
{
    mDialog.SetControlText(Description, CodeOf(mSelected).description);
    mDialog.SetControlText(Code, CodeOf(mSelected).code);
    mDialog.EnableControl(UseAsDefault, true);

    const bool mayChange = !IsShared(mSelected) || CurrentDatabase().User().IsSupervisor();
    for (const int id : {DescriptionLabel, Description, CodeLabel, Code})
        mDialog.EnableControl(id, mayChange);
}

void DialCodesPage::ShowDefault()
{
    const bool isNone = mOwn.defaultCode == kDefaultDialCode;
    mDialog.SetControlText(DefaultName, isNone ? LoadString(Str::ValueNone) : CodeOf(mOwn.defaultCode).description);
}

DialCode& DialCodesPage::CodeOf(int number) const
{
    // Number 3 is mShared.codes[2], and number 6 is mOwn.codes[1].
    return IsShared(number) ? mShared.codes[number - kFirstSystemDialCode] : mOwn.codes[number - kFirstUserDialCode];
}

QString DialCodesPage::ListText(int number) const
{
    if (const QString& description = CodeOf(number).description; !description.isEmpty())
        return description;
    return LoadString(IsShared(number) ? Str::UnusedSharedDialCode : Str::ValueUnused);
}
