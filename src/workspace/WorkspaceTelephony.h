// Dialing, for the fields and editors that show phone numbers. Each call runs a modal dialog.
#pragma once

#include <QString>

class MNEntry;
class OpenEditor;
class QWidget;

/// A phone row of an entry that is being edited, as it stands on the screen.
struct PhoneRowCall
{
    QString number;
    int dialCode = 0; ///< 0 is the user's default
    MNEntry* entry = nullptr;
    int row = 0;
    OpenEditor* editor = nullptr; ///< becomes the parent of the editor that logs the call
};

class WorkspaceTelephony
{
public:
    virtual ~WorkspaceTelephony() = default;

    /// The Phone Dialer, starting with `number`, which may be empty.
    virtual void ShowDialer(const QString& number, QWidget* parent) = 0;
    /// Dials at once, through the modem or the telephone-system program.
    virtual void DialPhoneRow(const PhoneRowCall& call, QWidget* parent) = 0;
    /// The Dial Codes dialog for a phone row. Returns the chosen code, or `dialCode` on Cancel.
    virtual int ChooseDialCode(const QString& description, int dialCode, int row, QWidget* parent) = 0;
};
