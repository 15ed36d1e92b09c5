// The Phone Dialer: it dials one of an entry's numbers, or a number that is typed or clicked on its keypad.
#pragma once

#include "links/dialer/DialCodes.h"
#include "links/dialer/DialString.h"
#include "links/dialer/OutgoingCall.h"
#include "ui/Dialog.h"

#include <optional>
#include <vector>

class QLineEdit;

/// The first name and a blank, the last name, and " - " and the company; what is empty is left out with its blank.
QString DialerNameLine(const AddressFields& address);

class MNDialDlg : public MNDialog
{
public:
    /// For a typed number, starting with `number`.
    MNDialDlg(const QString& number, QWidget* parent);
    MNDialDlg(EntryRecord entry, QWidget* parent);

    /// Runs the dialer, and after it opens the editor of the call if the user asked to log it.
    void Run();

private:
    MNDialDlg(DlgId templateId, QWidget* parent);

    bool CanClose() override;
    void StartDialingProcess();
    void ListPhoneNumbers();
    void TypeKey(QChar key);
    void CmHandlePhoneNumLB();
    void CmHandleLastBtn();
    void CmHandleLogCallBtn();

    QLineEdit& NumberEdit() const;
    void ShowNumber(const QString& number);
    /// The entry's phone row that is selected in the list.
    std::optional<int> SelectedRow() const;

    std::optional<EntryRecord> mEntry;
    DialPlan mPlan;
    MNDialCodes mCodes;
    std::vector<int> mListedRows;
    std::optional<PhoneLogRequest> mCallToLog;
};
