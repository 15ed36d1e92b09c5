// A user without a plan. Whenever the program waits, in whatever dialog, menu or message, the walker does something
// that a user could do there, with a liking for what it has tried least.
#pragma once

#include "platform/MessageBoxes.h"
#include "walk/Dice.h"
#include "walk/Fence.h"
#include "walk/Hands.h"
#include "walk/StepLog.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <set>

class QMainWindow;
class QMenu;

class Walker final : public QObject, private MessageBoxPresenter
{
public:
    /// `happen` is called now and then for what the user has no hand in, such as the passing of time.
    Walker(Dice& dice, Fence& fence, StepLog& log, int steps, std::function<void()> happen);

    /// From then on the walker only closes what is open.
    bool IsTired() const;
    /// The dialog and page templates that have not been on the screen.
    QStringList UnseenTemplates() const;

private:
    Answer Present(const RVErrorRecord& message) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void OnIdle();
    void CancelJob();
    bool IsButtonFlashing(const QWidget& window);
    QWidget* ChooseWindow();
    void Step(QWidget& window);
    void Leave(QWidget& window);

    void UseMenu(QMenu& menu);
    void UseDropDown(QWidget& popup);
    void UseMainWindow(QMainWindow& window);
    void UseDialog(QWidget& dialog);
    void Choose(QWidget& chooser);
    void UseControl(QWidget& control);
    void UseMouse(QWidget& control);
    void PressAnyKey();
    void EnterText(QWidget& control);

    template <typename Object>
    Object* LeastTried(const QList<Object*>& choices);
    QPoint AnyPoint(const QWidget& widget);
    void Note(const QString& what);

    Dice& mDice;
    Fence& mFence;
    StepLog& mLog;
    int mSteps;
    std::function<void()> mHappen;

    Hands mHands;
    int mStep = 0;
    bool mIsCalled = false; ///< a call of OnIdle is queued
    bool mHasRested = false;
    QTimer mPatience;
    QElapsedTimer mSinceStep;
    QList<QPointer<QWidget>> mWindows; ///< in the order in which they were shown
    std::map<QString, int> mTries;
    std::set<QString> mSeen;
};
