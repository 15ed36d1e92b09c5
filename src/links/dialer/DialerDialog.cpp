/*
 * Runs the dialer in two forms, one for a typed number and one that lists an entry's phone
 * numbers. Choosing a row copies its number and dial code into the controls, and dialing uses what
 * the controls then hold. StartDialingProcess or the log button may leave a request in mCallToLog,
 * which Run opens after the dialog has ended.
 */
#include "links/dialer/DialerDialog.h"

#include "res/ids/Links.h"
#include "rvdb/Database.h"
#include "rvos/Text.h"
#include "workspace/Workspace.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

using namespace phone_dialer;

namespace {

constexpr int kMaxTypedNumber = 35;
constexpr int kMaxEntryNumber = 40;
// A given number can raise the limit for typing up to this: 20 characters leave it at 35, 50 make
// it 50, and 70 are cut to 59.
constexpr int kMaxGivenNumber = 59;
constexpr int kListOrder[] = {0, 2, 1, 3, 4, 5}; // the home number comes before the fax

/// Redial is a convenience: while the record is in use elsewhere, the number is simply not kept.
void RememberLastNumber(const QString& number)
{
    MNUserPhone phone(CurrentDatabase().User());
    if (number.isEmpty() || Failed(phone.Transfer(TransferMode::ReadLocked)))
        return;
    // Only this field is replaced in the record just read under lock, so the write keeps the other
    // settings as stored.
    phone.lastNumber = RvosCopyField(number, PhoneRow::kMaxNumber);
    static_cast<void>(phone.Transfer(TransferMode::Write));
}

} // namespace

QString DialerNameLine(const AddressFields& address)
{
    QString line = address.first.isEmpty() ? QString() : address.first + u' ';
    line += address.last;
    if (!address.company.isEmpty())
        line += (line.isEmpty() ? QString() : QString(" - ")) + address.company;
    return line;
}

MNDialDlg::MNDialDlg(DlgId templateId, QWidget* parent)
    : MNDialog(Help::PhoneDialer, parent, templateId),
      mPlan(DialPlan::Read(CurrentDatabase())),
      mCodes(Control<QComboBox>(DialCodeList))
{
    mCodes.FillOutLB(mPlan, kDefaultDialCode);
    // Key n of kKeys belongs to control FirstKey + n, so the ids must be consecutive and in the
    // order of that string.
    for (int key = 0; kKeys[key] != '\0'; ++key)
        OnCommand(FirstKey + key, [this, key] { TypeKey(QLatin1Char(kKeys[key])); });
    OnCommand(Dial, [this] { CmOk(); });
    OnCommand(Redial, [this] { CmHandleLastBtn(); });
    OnCommand(LogCall, [this] { CmHandleLogCallBtn(); });
}

MNDialDlg::MNDialDlg(const QString& number, QWidget* parent) : MNDialDlg(Dlg::NumberDialer, parent)
{
    // The limit is for typing; a number that is handed over is not cut by it.
    NumberEdit().setMaxLength(static_cast<int>(std::clamp<qsizetype>(number.size(), kMaxTypedNumber, kMaxGivenNumber)));
    ShowNumber(number);
}

MNDialDlg::MNDialDlg(EntryRecord entry, QWidget* parent) : MNDialDlg(Dlg::EntryDialer, parent)
{
    // Must be set before ListPhoneNumbers, which reads the phones from mEntry.
    mEntry = std::move(entry);
    SetControlText(NameLine, DialerNameLine(mEntry->address));
    NumberEdit().setMaxLength(kMaxEntryNumber);
    ListPhoneNumbers();
}

void MNDialDlg::Run()
{
    Execute();
    if (mCallToLog)
        MNAddPhoneLog::Open(*mCallToLog);
}

void MNDialDlg::ListPhoneNumbers()
{
    auto& list = Control<QListWidget>(PhoneList);
    const auto& phones = mEntry->address.phones;
    for (const int row : kListOrder) {
        if (!phones[row].IsEmpty()) {
            list.addItem(CurrentDatabase().FormatPhoneListText(phones[row], row));
            // Keeps the phone row behind each list row, since empty rows are skipped and the order
            // differs. With rows 0, 1 and 2 filled, list row 1 stands for phone row 2.
            mListedRows.push_back(row);
        }
    }
    // Connected before setCurrentRow below, so that selecting the first row also fills in its
    // number and dial code. A double click on the current row brings its number back after an
    // edit.
    connect(&list, &QListWidget::currentRowChanged, this, &MNDialDlg::CmHandlePhoneNumLB);
    connect(&list, &QListWidget::itemDoubleClicked, this, &MNDialDlg::CmHandlePhoneNumLB);

    if (mListedRows.empty())
        mCodes.ChangeLBSelection(phones.front().dialCode);
    else
        list.setCurrentRow(0);
}

bool MNDialDlg::CanClose()
{
    // The call is placed while the dialer is still open, and the dialer closes whatever comes of
    // it.
    StartDialingProcess();
    return true;
}

void MNDialDlg::StartDialingProcess()
{
    const QString number = NumberEdit().text();
    // Kept before the call is placed, and without the dial code's prefix and suffix.
    RememberLastNumber(number);
    mCallToLog = PlaceCall({.dialString = BuildDialString(number, mCodes.GetListBoxResult(), mPlan),
                            .entry = mEntry ? &*mEntry : nullptr,
                            .row = SelectedRow().value_or(0)},
                           this);
}

void MNDialDlg::TypeKey(QChar key)
{
    NumberEdit().setFocus();
    // insert() replaces selected text, and ShowNumber selects everything, so the first key clicked
    // after it begins a new number.
    NumberEdit().insert(key);
}

void MNDialDlg::CmHandlePhoneNumLB()
{
    if (const std::optional<int> row = SelectedRow()) {
        const PhoneRow& phone = mEntry->address.phones[*row];
        ShowNumber(RvdbFormatPhoneNumber(phone));
        mCodes.ChangeLBSelection(phone.dialCode);
    }
}

void MNDialDlg::CmHandleLastBtn()
{
    MNUserPhone phone(CurrentDatabase().User());
    static_cast<void>(phone.Transfer(TransferMode::Read));
    ShowNumber(phone.lastNumber);
    mCodes.ChangeLBSelection(phone.lastCode);
}

void MNDialDlg::CmHandleLogCallBtn()
{
    // A user who may not add entries stays in the dialer.
    if (!CurrentDatabase().CanAddEntries())
        return;
    // The request is made without a call: the dialog ends through CmCancel, while dialing goes
    // through CmOk.
    mCallToLog = OutgoingCall{.entry = mEntry ? &*mEntry : nullptr, .row = SelectedRow().value_or(-1)}.LogRequest();
    CmCancel();
}

QLineEdit& MNDialDlg::NumberEdit() const
{
    return Control<QLineEdit>(Number);
}

void MNDialDlg::ShowNumber(const QString& number)
{
    NumberEdit().setText(number);
    NumberEdit().selectAll();
}

std::optional<int> MNDialDlg::SelectedRow() const
{
    // The dialer for a typed number has no phone list, so this uses FindControl and treats a
    // missing list like one without a current row.
    const auto* list = FindControl<QListWidget>(PhoneList);
    return list && list->currentRow() >= 0 ? std::optional(mListedRows[list->currentRow()]) : std::nullopt;
}
