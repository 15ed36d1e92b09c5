/*
 * Builds a dialog from its template, sends button clicks to handlers kept by control id, and runs
 * it modally or not until a number ends it. Execute and Create both go through Prepare, which
 * resets the outcome and calls SetupWindow on the first run alone. By default OK reaches EndDialog
 * by way of CloseWindow and its CanClose check, while Cancel goes there directly. The remaining
 * methods read and write controls by id, picking the Qt call by the type of widget found.
 */
#include "ui/Dialog.h"

#include "res/Strings.h"
#include "rvos/Errors.h"
#include "rvos/Text.h"
#include "ui/drawing/Gdi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <utility>

namespace {

/// An edit's limit is meant in characters, but Qt counts two for some and would cut a stored text that has them.
void MakeRoomFor(const QString& text, QLineEdit* edit)
{
    // The edit is null for a combo box that is not editable. The new limit is the size of what
    // RvosCopyField returns, not of the whole text, and it stays in force for later texts.
    if (edit && text.size() > edit->maxLength())
        edit->setMaxLength(static_cast<int>(RvosCopyField(text, edit->maxLength()).size()));
}

} // namespace

MNDialog::MNDialog(HelpId helpContext, QWidget* parent, DlgId templateId)
    : QDialog(parent ? parent : RVGdi::SelectParent()), mHelpScope(helpContext), mHelpContext(helpContext)
{
    if (const DialogTemplate* dialogTemplate = AllDialogs().Find(templateId))
        BuildDialog(*dialogTemplate, *this);
    else
        RvosAssertFailed();

    // Connecting before any handler is bound works because the handler is looked up at the time of
    // the click. A derived class can therefore rebind even these three ids.
    ConnectButtons(*this);
    OnCommand(Ctl::Ok, [this] { CmOk(); });
    OnCommand(Ctl::Cancel, [this] { CmCancel(); });
    OnCommand(Ctl::Help, [this] { CmHelp(); });
}

MNDialog::~MNDialog()
{
    // Controls signal as they lose the focus and die, when the handlers' own class is already gone.
    for (QWidget* control : findChildren<QWidget*>())
        control->blockSignals(true);
}

int MNDialog::Execute()
{
    // When SetupWindow has already ended the dialog, its result is returned without exec() being
    // entered.
    if (!Prepare())
        return mResult;

    // An hourglass of the caller's would make the dialog look busy.
    const bool hidesHourglass = QApplication::overrideCursor() != nullptr;
    // Override cursors form a stack: the arrow is pushed here and popped after exec(), which
    // brings the caller's hourglass back.
    if (hidesHourglass)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    // The dialog may be deleted while exec() runs its event loop. The pointer then turns null, and
    // Cancel is answered instead of reading a member of a dead object.
    const QPointer<MNDialog> alive(this);
    exec();
    if (hidesHourglass)
        QApplication::restoreOverrideCursor();
    return alive ? mResult : Ctl::Cancel;
}

void MNDialog::Create()
{
    if (!Prepare())
        return;
    show();
    raise();
    activateWindow();
}

bool MNDialog::Prepare()
{
    // Reset for each run, so that a dialog shown again does not carry over its former end.
    mHasEnded = false;
    mResult = Ctl::Cancel;
    // The flag is set before the call, so SetupWindow cannot be entered twice, even if it leads
    // back here.
    if (!std::exchange(mIsSetUp, true))
        SetupWindow();
    return !mHasEnded;
}

void MNDialog::CloseWindow(int result)
{
    if (CanClose())
        EndDialog(result);
}

void MNDialog::EndDialog(int result)
{
    // The result must be stored before done(), which emits finished: a slot connected to it may
    // ask for Result().
    mResult = result;
    mHasEnded = true;
    // Qt gets just two outcomes, so a number other than Cancel counts as Accepted. Calling
    // accept() or reject() here would lead back to CmOk or CmCancel.
    done(result == Ctl::Cancel ? Rejected : Accepted);
}

QString MNDialog::ControlText(int id) const
{
    QWidget* control = FindControl(id);
    if (const auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (const auto* box = qobject_cast<QPlainTextEdit*>(control))
        return box->toPlainText();
    if (const auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    // Labels, buttons and line edits share a Qt property of this name. A widget without it gives
    // an invalid variant, hence an empty string.
    return control ? control->property("text").toString() : QString();
}

void MNDialog::SetControlText(int id, const QString& text)
{
    QWidget* control = FindControl(id);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        MakeRoomFor(text, combo->lineEdit());
        // If the combo box is not editable, this selects the item with that text and changes
        // nothing when there is none.
        combo->setCurrentText(text);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        box->setPlainText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
        group->setAccessibleName(WithoutMnemonic(text));
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        MakeRoomFor(text, edit);
        edit->setText(text);
        // setText leaves the cursor at the end, which would show only the tail of a long text. An
        // edit with the focus is left alone.
        if (!edit->hasFocus())
            edit->setCursorPosition(0);
    } else if (control) {
        control->setProperty("text", text);
    }
}

bool MNDialog::IsChecked(int id) const
{
    const auto* button = FindControl<QAbstractButton>(id);
    return button && button->isChecked();
}

void MNDialog::SetChecked(int id, bool checked)
{
    auto* button = FindControl<QAbstractButton>(id);
    if (!button)
        return;
    if (checked) {
        button->setChecked(true);
        return;
    }

    // Qt will not clear the one checked button of an exclusive set.
    const bool wasExclusive = button->autoExclusive();
    QButtonGroup* group = button->group();
    // A set can be exclusive through autoExclusive among siblings or through a button group, so
    // both are lifted before the button is cleared.
    button->setAutoExclusive(false);
    if (group)
        group->setExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(wasExclusive);
    if (group)
        group->setExclusive(true);
}

void MNDialog::EnableControl(int id, bool enabled)
{
    if (QWidget* control = FindControl(id))
        control->setEnabled(enabled);
}

void MNDialog::ShowControl(int id, bool visible)
{
    if (QWidget* control = FindControl(id))
        control->setVisible(visible);
}

void MNDialog::FocusControl(int id)
{
    QWidget* control = FindControl(id);
    if (!control)
        return;
    control->setFocus(Qt::OtherFocusReason);
    // An editable combo box keeps its text in an inner line edit; one that is not editable has
    // none, and nothing is selected.
    auto* combo = qobject_cast<QComboBox*>(control);
    if (auto* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

void MNDialog::OnCommand(int id, std::function<void()> handler)
{
    mHandlers[id] = std::move(handler);
}

void MNDialog::SetHelpContext(HelpId context)
{
    mHelpContext = context;
    // Takes effect at once, while the stored copy lets EvActivate set it again when the dialog is
    // next activated.
    SetCurrentHelpContext(context);
}

void MNDialog::ConnectButtons(const QWidget& root)
{
    // Finds buttons at any depth, but only those that exist now. Passing the same button twice
    // would run its handler twice per click.
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        connect(button, &QAbstractButton::clicked, this, [this, id = ControlId(*button)] {
            // A copy, since the handler may bind its button anew.
            if (const std::function<void()> handler = mHandlers[id])
                handler();
        });
    }
}

void MNDialog::changeEvent(QEvent* event)
{
    // Qt sends this event on losing activation too, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        EvActivate();
    QDialog::changeEvent(event);
}
