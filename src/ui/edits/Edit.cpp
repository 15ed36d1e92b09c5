/*
 * Holds the common behaviour of the one-line fields and gives each kind its field type and length.
 * ParseField hands the text and the field type to the free-text parser and remembers a success.
 * While a field has the focus it filters the events of the whole application, so that pressing a
 * button that takes no focus still counts as leaving. Leaving runs Capitalise before FocusLeft is
 * sent, so listeners read the final text. The command chosen in the context menu goes through the
 * virtual RunMenuCommand, which the phone field extends.
 */
#include "ui/edits/Edit.h"

#include "platform/Commands.h"
#include "platform/Sound.h"
#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/Edits.h"
#include "rvos/Errors.h"
#include "ui/edits/EditCaps.h"
#include "ui/edits/UserFormats.h"
#include "workspace/Workspace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>

namespace {

constexpr int kIntegerChars = 5;
constexpr int kRealChars = 14;
constexpr int kIntervalChars = 11;
constexpr int kMixedChars = 19;

} // namespace

MNEdit::MNEdit(QWidget* parent, int maxChars, FieldType type, Capitals capitals) : QLineEdit(parent), mType(type)
{
    if (maxChars > 0)
        setMaxLength(maxChars);
    // Without options mCaps stays null, and Capitalise then has nothing to do.
    if (capitals != Capitals()) {
        mCaps = new MNEditCaps(capitals, this);
        setValidator(mCaps);
    }
}

ParseResult MNEdit::ParseField(const FieldRules& rules, OnReject onReject)
{
    const ParseResult result = ParseFreeText(mType, text(), rules, UserParseOptions());
    if (result) {
        // Never cleared again, so WasParsed stays true after a later text is rejected.
        mParsed = true;
        return result;
    }

    if (onReject == OnReject::Beep)
        Beep();
    // OnReject::Quiet silences the beep alone; this text is shown either way.
    if (mType == FieldType::RealInterval) {
        RVErrorRecord::ShowText(FormatString(Str::EnterNumberAndUnit, LoadString(Str::DurationRange)) +
                                LoadString(Str::DurationUnits));
    }
    return result;
}

void MNEdit::Capitalise()
{
    if (!mCaps || isReadOnly())
        return;
    const QString capitalised = mCaps->OnLeaving(text());
    if (capitalised == text())
        return;
    // Replacing the selection keeps the undo history, which setText would clear. The new text is
    // as long as the old one, so the saved cursor position still fits.
    const int cursor = cursorPosition();
    selectAll();
    insert(capitalised);
    setCursorPosition(cursor);
}

void MNEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The filter is installed on each focus in and removed on each focus out, popups included;
    // only the signal is held back when a popup returns the focus.
    qApp->installEventFilter(this);
    if (event->reason() != Qt::PopupFocusReason)
        emit FocusEntered();
}

void MNEdit::focusOutEvent(QFocusEvent* event)
{
    qApp->removeEventFilter(this);
    // A popup such as the field's menu takes the focus only for a while, so the text is neither
    // capitalised nor reported as left.
    const bool leaves = event->reason() != Qt::PopupFocusReason;
    if (leaves)
        Capitalise();
    QLineEdit::focusOutEvent(event);
    if (leaves)
        emit FocusLeft(QApplication::focusWidget());
}

// Picture buttons, tabs and mnemonics act without taking the focus, yet the user is just as done with the field.
bool MNEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::Shortcut)
        return false;
    auto* other = qobject_cast<QWidget*>(watched);
    // Only a press on an enabled widget of the same window counts, and not one on a container of
    // the field.
    if (!other || !other->isEnabled() || other->window() != window() || other->isAncestorOf(this))
        return false;

    Capitalise();
    if (qobject_cast<QAbstractButton*>(other))
        emit FocusLeft(other);
    // The event is not consumed, as the pressed widget must still act on it.
    return false;
}

void MNEdit::keyPressEvent(QKeyEvent* event)
{
    // The base class reports Return to its listeners, so the capitals have to be in place before
    // it sees the key.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Capitalise();
    QLineEdit::keyPressEvent(event);
}

void MNEdit::contextMenuEvent(QContextMenuEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    std::optional<CmdId> command;
    {
        PopupMenu menu(mType == FieldType::Phone ? Menu::PhoneField : Menu::EditField, this);
        menu.Enable(Cmd::Cut, hasSelectedText());
        menu.Enable(Cmd::Copy, hasSelectedText());
        menu.Enable(Cmd::Paste, !QApplication::clipboard()->text().isEmpty());
        command = menu.Track(event->globalPos());
    }
    // The menu is already destroyed here, so a command that opens a window, such as the dialer,
    // does not run while it exists.
    if (command)
        RunMenuCommand(*command);
}

// The edit commands are offered in every field, and do nothing where the field refuses them: Qt's cut would empty a
// read-only field, and drop a password without copying it.
void MNEdit::RunMenuCommand(CmdId command)
{
    const bool showsText = echoMode() == Normal;
    if (command == Cmd::Cut && showsText && !isReadOnly())
        cut();
    else if (command == Cmd::Copy && showsText)
        copy();
    else if (command == Cmd::Paste && !isReadOnly())
        paste();
}

MNIntEdit::MNIntEdit(QWidget* parent) : MNEdit(parent, kIntegerChars, FieldType::Integer) {}

MNRealEdit::MNRealEdit(QWidget* parent) : MNEdit(parent, kRealChars, FieldType::Money) {}

void MNRealEdit::ShowThousandths(int value)
{
    // The formatter writes a point, which becomes a comma where that is the user's separator.
    setText(RvdbFormatThousandths(value).replace(u'.', UserCurrency().decimalSeparator));
}

MNRealTIEdit::MNRealTIEdit(QWidget* parent) : MNEdit(parent, kIntervalChars, FieldType::RealInterval) {}

std::optional<ST_TIME_RETURN_VAL> MNRealTIEdit::ParseTI(OnReject onReject)
{
    const ParseResult result = ParseField({}, onReject);
    return result ? std::optional(result.duration) : std::nullopt;
}

MNIntTIEdit::MNIntTIEdit(QWidget* parent) : MNEdit(parent, kIntervalChars, FieldType::DayInterval) {}

MNHoursMinTIEdit::MNHoursMinTIEdit(QWidget* parent) : MNEdit(parent, kIntervalChars, FieldType::HourInterval) {}

MNTimeDateDurationEdit::MNTimeDateDurationEdit(QWidget* parent)
    : MNEdit(parent, kMixedChars, FieldType::TimeDateDuration)
{
}

MNPhoneEdit::MNPhoneEdit(QWidget* parent, int maxChars) : MNEdit(parent, maxChars, FieldType::Phone) {}

void MNPhoneEdit::CmHandleDialMenuItem()
{
    Workspace::Current().Telephony().ShowDialer(text(), window());
}

void MNPhoneEdit::RunMenuCommand(CmdId command)
{
    if (command == Cmd::PhoneDialer)
        CmHandleDialMenuItem();
    else
        MNEdit::RunMenuCommand(command);
}

void PickerEdit::keyPressEvent(QKeyEvent* event)
{
    // In a read-only field Down goes to the base class, so no picker is offered.
    if (event->key() == Qt::Key_Down && !isReadOnly())
        emit OpenPicker();
    else
        MNEdit::keyPressEvent(event);
}
