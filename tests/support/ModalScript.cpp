/*
 * Stands in for the user wherever the program would wait for one. Expectations form one queue, and
 * each message or modal window must match the step at its front. Messages arrive through Present
 * and are answered at once; windows are noticed by an event filter on the application, and their
 * action runs later, from the event loop. A mismatch is reported as a failure and the window
 * dismissed, so that the test can go on. Steps left over are reported by the destructor.
 */
#include "support/ModalScript.h"

#include "platform/Commands.h"
#include "res/Strings.h"
#include "support/Input.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr auto kLongestWait = 60s;

void Dismiss(QWidget& window)
{
    // The qualified call bypasses an overridden done, which might refuse to close.
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->QDialog::done(QDialog::Rejected);
    else
        window.close();
}

// Modeless dialogs and plain windows pass without a step in the script.
bool WaitsForTheUser(const QWidget& window)
{
    return qobject_cast<const QMenu*>(&window) || (qobject_cast<const QDialog*>(&window) && window.isModal());
}

std::string Describe(const QWidget& window)
{
    return QString("%1 \"%2\" (%3)")
        .arg(window.metaObject()->className(), window.windowTitle(), window.objectName())
        .toStdString();
}

/// An exception must not travel through Qt's event loop.
void Act(const std::function<void(QWidget&)>& act, QWidget& window)
{
    try {
        act(window);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

/// Once a test has failed, nothing is gained by waiting for a dialog that it may have left open.
void DismissIfLeftOpen(QWidget& window, QObject& script)
{
    // The script is the timer's context, so the timer dies with it, and the QPointer covers a
    // window deleted in the meantime.
    QTimer::singleShot(testing::Test::HasFailure() ? 0s : kLongestWait, &script, [window = QPointer(&window)] {
        if (window && window->isVisible()) {
            ADD_FAILURE() << Describe(*window) << " stayed open";
            Dismiss(*window);
        }
    });
}

} // namespace

ModalScript::ModalScript()
{
    qApp->installEventFilter(this);
}

ModalScript::~ModalScript()
{
    if (!mSteps.empty())
        ADD_FAILURE() << "Never shown: " << Expected();
}

ModalScript& ModalScript::ExpectMessage(const QString& text, Answer answer)
{
    mSteps.push_back({"the message " + text, [text](const QString& shown) { return shown.contains(text); }, answer});
    return *this;
}

ModalScript& ModalScript::ExpectMessage(StrId text, Answer answer)
{
    // Cuts the text at its placeholders, since the shown message has values there: "Delete %s?"
    // leaves "Delete " and "?". Each piece must occur, but their order is not checked.
    const QStringList parts = LoadString(text).split(QRegularExpression("%(%|s|l?[du])"));
    const auto matches = [parts](const QString& shown) {
        return std::ranges::all_of(parts, [&](const QString& part) { return shown.contains(part); });
    };
    mSteps.push_back({"the message " + LoadString(text), matches, answer});
    return *this;
}

ModalScript& ModalScript::ExpectDialog(DlgId id, std::function<void(QDialog&)> act)
{
    // Dialogs are recognised by object name, which must have exactly this form.
    const QString name = QString("dialog %1").arg(ToInt(id));
    return ExpectWindow(
        name, [name](const QWidget& window) { return window.objectName() == name; },
        [act = std::move(act)](QWidget& window) {
            if (act)
                act(static_cast<QDialog&>(window));
        });
}

ModalScript& ModalScript::ExpectMenu(CmdId choice)
{
    return ExpectMenu([choice](QMenu& menu) {
        const QList<QAction*> items = menu.actions();
        const auto item = std::ranges::find(items, choice, CommandOf);
        // A failed assertion leaves only this lambda; the caller then closes the menu.
        ASSERT_TRUE(item != items.end() && (*item)->isEnabled()) << "Command " << ToInt(choice) << " cannot be chosen";
        menu.setActiveAction(*item);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
}

ModalScript& ModalScript::ExpectMenu(std::function<void(QMenu&)> act)
{
    return ExpectDialog<QMenu>([act = std::move(act)](QMenu& menu) {
        // The action may close or even delete the menu, so it is looked at again only through this
        // pointer.
        const QPointer alive(&menu);
        act(menu);
        if (alive)
            menu.close();
    });
}

ModalScript& ModalScript::ExpectWindow(const QString& description, std::function<bool(const QWidget&)> matches,
                                       std::function<void(QWidget&)> act)
{
    mSteps.push_back({.description = description, .matchesWindow = std::move(matches), .act = std::move(act)});
    return *this;
}

Answer ModalScript::Present(const RVErrorRecord& message)
{
    mMessages.push_back(message);
    // A step for a window has no matchesMessage, so a message that comes before its turn fails
    // here. The step stays in the queue.
    if (mSteps.empty() || !mSteps.front().matchesMessage || !mSteps.front().matchesMessage(message.text)) {
        ADD_FAILURE() << "Unexpected message \"" << message.text.toStdString() << "\"; expected " << Expected();
        return message.style.buttons == MessageButtons::YesNo ? Answer::No : Answer::Cancel;
    }
    const Answer answer = mSteps.front().answer;
    mSteps.pop_front();
    return answer;
}

bool ModalScript::eventFilter(QObject* watched, QEvent* event)
{
    // Only the script installed as message presenter reacts, so two scripts never handle the same
    // window.
    const bool isInCharge = MessagePresenter::Installed() == this;
    // Spontaneous show events come from the window system, not from the program opening a window.
    if (event->type() == QEvent::Show && !event->spontaneous() && isInCharge) {
        if (auto* window = qobject_cast<QWidget*>(watched); window && WaitsForTheUser(*window))
            Meet(*window);
    }
    return false;
}

void ModalScript::Meet(QWidget& window)
{
    // The fallback for an unexpected window, which would otherwise wait for input that never
    // comes.
    std::function<void(QWidget&)> act = Dismiss;
    if (!mSteps.empty() && mSteps.front().matchesWindow && mSteps.front().matchesWindow(window)) {
        act = std::move(mSteps.front().act);
        // Removed before the action runs, because the action may open windows that have to meet
        // the following steps.
        mSteps.pop_front();
    } else {
        ADD_FAILURE() << "Unexpected " << Describe(window) << "; expected " << Expected();
    }

    // The show event arrives before the dialog has started its own event loop. The zero timer puts
    // the action off until events are processed again.
    QTimer::singleShot(0, this, [this, window = QPointer(&window), act = std::move(act)] {
        if (window && window->isVisible() && !qobject_cast<QMenu*>(window))
            Activate(*window);
        // Checked again because activating the window processes events, which may have closed it.
        if (window && window->isVisible())
            Act(act, *window);
        if (window && window->isVisible())
            DismissIfLeftOpen(*window, *this);
    });
}

std::string ModalScript::Expected() const
{
    return mSteps.empty() ? "nothing" : mSteps.front().description.toStdString();
}
