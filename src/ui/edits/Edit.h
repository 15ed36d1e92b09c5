// One-line fields that know what they hold. A field never parses by itself: its dialog asks when it validates or
// saves, and writes the formatted value back. Dates, times and priorities have headers of their own.
#pragma once

#include "res/Capitals.h"
#include "res/Ids.h"
#include "ui/parser/FreeText.h"

#include <QLineEdit>

#include <optional>

class MNEditCaps;

enum class OnReject { Beep, Quiet };

class MNEdit : public QLineEdit
{
    Q_OBJECT

public:
    /// With a `maxChars` of 0 the text has no limit.
    MNEdit(QWidget* parent, int maxChars, FieldType type = FieldType::Text, Capitals capitals = {});

    FieldType Type() const { return mType; }
    /// Whether any parse has succeeded so far.
    bool WasParsed() const { return mParsed; }

    /// The result tests false when the text was rejected. Its value is 0 when the text stands for no value.
    ParseResult ParseField(const FieldRules& rules = {}, OnReject onReject = OnReject::Beep);

signals:
    void FocusEntered();
    /// The text is capitalised by now. `next` is null when the focus went to no window of the program. Pressing a
    /// button counts as leaving for it, even if the button takes no focus; the field's own menu does not.
    void FocusLeft(QWidget* next);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    virtual void RunMenuCommand(CmdId command);

private:
    void Capitalise();

    FieldType mType;
    MNEditCaps* mCaps = nullptr;
    bool mParsed = false;
};

/// A whole number.
class MNIntEdit : public MNEdit
{
    Q_OBJECT

public:
    explicit MNIntEdit(QWidget* parent = nullptr);
};

/// A decimal number or an amount of money, read in thousandths.
class MNRealEdit : public MNEdit
{
    Q_OBJECT

public:
    explicit MNRealEdit(QWidget* parent = nullptr);

    /// With the decimal separator that the field reads.
    void ShowThousandths(int value);
};

/// A length of time such as "1.5 h" or "1:30".
class MNRealTIEdit : public MNEdit
{
    Q_OBJECT

public:
    explicit MNRealTIEdit(QWidget* parent = nullptr);

    /// In tenths of a minute; 0 for an empty field. A rejected text brings up a message that says what is expected.
    std::optional<ST_TIME_RETURN_VAL> ParseTI(OnReject onReject = OnReject::Beep);
};

/// Whole days, weeks, months or years.
class MNIntTIEdit : public MNEdit
{
    Q_OBJECT

public:
    explicit MNIntTIEdit(QWidget* parent = nullptr);
};

/// Whole minutes or hours.
class MNHoursMinTIEdit : public MNEdit
{
    Q_OBJECT

public:
    explicit MNHoursMinTIEdit(QWidget* parent = nullptr);
};

/// A duration, a time of day or a date.
class MNTimeDateDurationEdit : public MNEdit
{
    Q_OBJECT

public:
    explicit MNTimeDateDurationEdit(QWidget* parent = nullptr);
};

/// A phone number, whose menu also offers the dialer.
class MNPhoneEdit : public MNEdit
{
    Q_OBJECT

public:
    MNPhoneEdit(QWidget* parent, int maxChars);

    virtual void CmHandleDialMenuItem();

protected:
    void RunMenuCommand(CmdId command) override;
};

/// A field with a picker that opens beside it.
class PickerEdit : public MNEdit
{
    Q_OBJECT

public:
    using MNEdit::MNEdit;

signals:
    /// Down was pressed in the field. The dialog answers as it does to the field's button.
    void OpenPicker();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
