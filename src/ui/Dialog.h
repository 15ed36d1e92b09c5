// The base of nearly every dialog: it is built from a template, ties itself to the help, and ends with a number.
#pragma once

#include "platform/help/Help.h"
#include "platform/templates/TemplateBuilder.h"

#include <QDialog>

#include <functional>
#include <map>

class MNDialog : public QDialog
{
    Q_OBJECT

public:
    /// The controls exist from here on. Without a parent it belongs to the modal dialog that is up, or the main window.
    MNDialog(HelpId helpContext, QWidget* parent, DlgId templateId);
    ~MNDialog() override;

    /// Runs the dialog modally. Answers Ctl::Ok, Ctl::Cancel, or whatever else it was ended with.
    int Execute();

    /// Shows the dialog without waiting for it; QDialog::finished tells of its end.
    void Create();

    int Result() const { return mResult; }

    /// Ends the dialog if CanClose agrees.
    virtual void CloseWindow(int result = Ctl::Ok);

    /// Ends the dialog at once. From SetupWindow, it keeps the dialog from ever being shown.
    void EndDialog(int result);

    virtual void CmOk() { CloseWindow(Ctl::Ok); }

    /// The Cancel button, Esc and the close box.
    virtual void CmCancel() { EndDialog(Ctl::Cancel); }

    /// Opens the current context, which a page of the dialog may have changed.
    virtual void CmHelp() { ShowHelp(CurrentHelpContext()); }

    /// Null when the dialog and its current pages have no such control.
    template <typename Widget = QWidget>
    Widget* FindControl(int id) const
    {
        return dynamic_cast<Widget*>(::FindControl(*this, id));
    }

    /// A control that is known to be there.
    template <typename Widget = QWidget>
    Widget& Control(int id) const
    {
        auto* control = FindControl<Widget>(id);
        if (!control)
            qFatal("%s has no such control as %d", qPrintable(objectName()), id);
        return *control;
    }

    // These do nothing, and answer nothing, for a control that is not there.

    /// The text of a label, button, group, edit, text box or combo box.
    QString ControlText(int id) const;
    void SetControlText(int id, const QString& text);
    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked = true);
    void EnableControl(int id, bool enabled);
    void ShowControl(int id, bool visible);

    /// Moves the focus as Tab would, which selects the text of an edit.
    void FocusControl(int id);

    /// Binds a button's id to its handler, for whichever page the button turns up on.
    void OnCommand(int id, std::function<void()> handler);

    void accept() override { CmOk(); }
    void reject() override { CmCancel(); }

protected:
    /// Fills the controls, once, just before the dialog is first shown.
    virtual void SetupWindow() {}

    /// Reads and checks the controls for OK; false keeps the dialog open.
    virtual bool CanClose() { return true; }

    /// The dialog has become the active window.
    virtual void EvActivate() { SetCurrentHelpContext(mHelpContext); }

    void SetHelpContext(HelpId context);

    /// Routes the clicks of the buttons below `root` to the handlers of OnCommand.
    void ConnectButtons(const QWidget& root);

    void changeEvent(QEvent* event) override;

private:
    bool Prepare();

    HelpContextScope mHelpScope;
    HelpId mHelpContext;
    std::map<int, std::function<void()>> mHandlers;
    int mResult = Ctl::Cancel;
    bool mIsSetUp = false;
    bool mHasEnded = false;
};
