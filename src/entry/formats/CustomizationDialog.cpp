/*
 * Lets the user work on copies of the formats, the descriptions and the chosen format id, and
 * hands the results to the caller only when CanClose succeeds. The commands that add, change or
 * delete a format rebuild the combo box from mFormats, and SelectedFormat goes the other way, from
 * the box's current id to the format. That lookup relies on both holding the same ids, so a change
 * to the set of formats must be followed by populateFormatsListBox.
 */
#include "entry/formats/CustomizationDialog.h"

#include "entry/EntryTabs.h"
#include "entry/dialogs/DescriptionDialogs.h"
#include "entry/formats/FormatDialog.h"
#include "res/Strings.h"
#include "res/ids/AddressFormats.h"
#include "res/ids/EntryEditor.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "rvos/Text.h"
#include "ui/drawing/Gdi.h"
#include "ui/tabs/DialogTabs.h"
#include "workspace/Workspace.h"

#include <QComboBox>

#include <algorithm>

using namespace address_customization;

namespace {

constexpr int kMaxDroppedFormats = 10;

} // namespace

RVAddressCustomizationDlg::RVAddressCustomizationDlg(QWidget* parent, int& formatId, EmailLabels& emailLabels,
                                                     PhoneLabels& phoneLabels)
    : MNDialog(Help::AddressCustomization, parent, Dlg::AddressCustomization),
      mResultFormatId(formatId),
      mResultEmailLabels(emailLabels),
      mResultPhoneLabels(phoneLabels),
      mFormats(CurrentDatabase().AddressFormats()),
      mFormatId(formatId),
      mEmailLabels(emailLabels),
      mPhoneLabels(phoneLabels)
{
    OnCommand(Add, [this] { cmHandleAdd(); });
    OnCommand(Modify, [this] { cmHandleModify(); });
    OnCommand(Delete, [this] { cmHandleDelete(); });
    OnCommand(PhoneDescriptions, [this] { RVPhoneLabelsDialog(this, mPhoneLabels).Execute(); });
    OnCommand(EmailDescriptions, [this] { RVEMailLabelsDialog(this, mEmailLabels).Execute(); });
}

void RVAddressCustomizationDlg::SetupWindow()
{
    EntryTabRecords records = GetEntryTabRecords(EntryType::Address);
    auto& tabs = Control<MNDlgTabsControl>(Tabs);
    tabs.Initialize(std::move(records.tabs), records.rows, records.columns);
    // The user's setting names a section rather than a tab; CanClose turns the chosen tab back
    // into a section before it is written.
    tabs.SetCurTab(TabFromSection(EntryType::Address, ReadDefaultAddressSection(CurrentDatabase().User())));
    populateFormatsListBox();
}

bool RVAddressCustomizationDlg::CanClose()
{
    MNDatabase& database = CurrentDatabase();
    const bool withDefaults = IsChecked(MakeDefault);
    if (withDefaults)
        SetDefaults();
    // Saving comes before the results are handed over: if it fails, the dialog stays open and the
    // caller's values are untouched.
    if (!Check(mFormats.Save(database, withDefaults), LoadString(Str::SavingAddressFormats)))
        return false;

    mResultFormatId = SelectedFormat().Id();
    mResultEmailLabels = mEmailLabels;
    mResultPhoneLabels = mPhoneLabels;
    const int tab = Control<MNDlgTabsControl>(Tabs).GetCurTab();
    WriteDefaultAddressSection(database.User(), SectionFromTab(EntryType::Address, tab));
    return true;
}

void RVAddressCustomizationDlg::cmHandleAdd()
{
    RVAddressFormat* format = nullptr;
    // Counts up from 1 until AddFormat returns a format.
    for (int number = 1; !format; ++number)
        format = mFormats.AddFormat(FormatString(Str::NewFormatName, number));

    // The new format is already among the others while it is being designed, so leaving with
    // anything but OK has to take it out again.
    if (RVAddressCustomizationFormatDlg(this, *format).Execute() != Ctl::Ok) {
        mFormats.DeleteFormat(format->Id());
        return;
    }
    // Makes populateFormatsListBox select the new format.
    mFormatId = format->Id();
    populateFormatsListBox();
}

void RVAddressCustomizationDlg::cmHandleModify()
{
    if (RVAddressCustomizationFormatDlg(this, SelectedFormat()).Execute() == Ctl::Ok)
        populateFormatsListBox();
}

void RVAddressCustomizationDlg::cmHandleDelete()
{
    const RVAddressFormat& format = SelectedFormat();
    if (format.IsBuiltIn()) {
        RVErrorRecord::ShowMessage(Str::NameCannotBeDeleted, Box::Plain);
        return;
    }
    if (::Accepted(
            RVErrorRecord::ShowText(LoadString(Str::AreYouSureToDelete) + format.GetName() + u'?', Box::YesNo))) {
        // The reference leads to the format that is removed here, so it must not be used after
        // this call.
        mFormats.DeleteFormat(format.Id());
        populateFormatsListBox();
    }
}

// Names need not differ, so each line carries the id of its format.
void RVAddressCustomizationDlg::populateFormatsListBox()
{
    // A copy is sorted, which leaves the order within mFormats as it is.
    std::list<RVAddressFormat> formats = mFormats.Formats();
    formats.sort([](const auto& a, const auto& b) { return RvosCompareStrings(a.GetName(), b.GetName()) < 0; });

    auto& list = Control<QComboBox>(Formats);
    list.clear();
    for (const RVAddressFormat& format : formats)
        list.addItem(format.GetName(), format.Id());
    // The remembered id may belong to a format that has been deleted since; FormatOrDefault then
    // supplies another one to select.
    list.setCurrentIndex(list.findData(mFormats.FormatOrDefault(mFormatId).Id()));
    RVGdi::SetCBToExactSize(list, std::min(list.count(), kMaxDroppedFormats));
    // The last format cannot be deleted, which leaves one for SelectedFormat to find.
    EnableControl(Delete, list.count() > 1);
}

RVAddressFormat& RVAddressCustomizationDlg::SelectedFormat()
{
    return *mFormats.FindFormatById(Control<QComboBox>(Formats).currentData().toInt());
}

// Changes only mFormats, so it has to run before the Save in CanClose that stores the defaults.
void RVAddressCustomizationDlg::SetDefaults()
{
    mFormats.SetDefaultFormat(SelectedFormat().Id());
    for (int row = 0; row < kEmailRows; ++row)
        mFormats.SetDefaultEmailLabel(row, mEmailLabels[row]);
    for (int row = 0; row < kPhoneRows; ++row)
        mFormats.SetDefaultPhoneLabel(row, mPhoneLabels[row]);
}
