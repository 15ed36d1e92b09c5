// Remembers the last steps of a walk, and prints them with its seed when the test fails, crashes or hangs.
#pragma once

#include <QString>

class StepLog
{
public:
    /// `title` says how to repeat the walk.
    explicit StepLog(const QString& title);
    ~StepLog();
    Q_DISABLE_COPY_MOVE(StepLog)

    /// A walk that notes nothing for two minutes is taken to hang, and is aborted.
    void Note(const QString& step);
};
