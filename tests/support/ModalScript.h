// Answers message boxes, modal dialogs and popup menus in the order that a test expects them. One that is not
// expected is cancelled and fails the test; so does a step that is left over, and a dialog that stays open.
#pragma once

#include "res/Ids.h"
#include "rvos/Errors.h"

#include <QDialog>
#include <QMenu>

#include <deque>
#include <functional>

class ModalScript : public QObject, public MessagePresenter
{
public:
    ModalScript();
    ~ModalScript() override;

    /// A message whose text contains `text`.
    ModalScript& ExpectMessage(const QString& text, Answer answer = Answer::Ok);

    /// The message of that string, whatever fills its placeholders.
    ModalScript& ExpectMessage(StrId text, Answer answer = Answer::Ok);

    /// `act` runs once the dialog is up and active, and ends it. Leave it out for a dialog that ends by itself.
    ModalScript& ExpectDialog(DlgId id, std::function<void(QDialog&)> act = {});

    /// A dialog that has no template, such as a QFileDialog.
    template <typename Dialog>
    ModalScript& ExpectDialog(std::function<void(Dialog&)> act)
    {
        return ExpectWindow(
            Dialog::staticMetaObject.className(),
            [](const QWidget& window) { return dynamic_cast<const Dialog*>(&window) != nullptr; },
            [act = std::move(act)](QWidget& window) { act(static_cast<Dialog&>(window)); });
    }

    /// A popup menu in which that command is chosen.
    ModalScript& ExpectMenu(CmdId choice);

    /// A popup menu to look at; it is dismissed afterwards.
    ModalScript& ExpectMenu(std::function<void(QMenu&)> act);

    /// Every message that was shown.
    const std::vector<RVErrorRecord>& Messages() const { return mMessages; }

    bool IsDone() const { return mSteps.empty(); }

private:
    struct Step
    {
        QString description;
        std::function<bool(const QString&)> matchesMessage;
        Answer answer = Answer::Ok;
        std::function<bool(const QWidget&)> matchesWindow;
        std::function<void(QWidget&)> act;
    };

    ModalScript& ExpectWindow(const QString& description, std::function<bool(const QWidget&)> matches,
                              std::function<void(QWidget&)> act);
    Answer Present(const RVErrorRecord& message) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Meet(QWidget& window);
    std::string Expected() const;

    std::deque<Step> mSteps;
    std::vector<RVErrorRecord> mMessages;
};
