// The program's heartbeat. Twice a second it looks for due alarms and for other users' changes, moves the clock in the
// status bar, and tells whoever listens to WorkspaceEvents::Tick.
#pragma once

#include <QTimer>

#include <chrono>

class AlarmWatcher;
class MNApp;

class MainTimer
{
public:
    static constexpr std::chrono::milliseconds kInterval{500};

    MainTimer(MNApp& app, AlarmWatcher& alarms);

    void Start() { mTimer.start(kInterval); }
    void Stop() { mTimer.stop(); }
    /// It is entered again while a dialog that it opened is up.
    void Tick();

private:
    void ShowOthersChanges();

    MNApp& mApp;
    AlarmWatcher& mAlarms;
    QTimer mTimer;
};
