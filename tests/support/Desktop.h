// Stand-ins for the desktop that only note what was asked of them. Make one in a test to look at what it noted.
#pragma once

#include "platform/Launcher.h"
#include "platform/Sound.h"

#include <vector>

class SoundRecorder : public SoundPlayer
{
public:
    void Beep() override { ++beeps; }

    bool PlayAlarmSound() override
    {
        ++alarms;
        return canPlayAlarm;
    }

    int beeps = 0;
    int alarms = 0;
    bool canPlayAlarm = true;
};

class LaunchRecorder : public Launcher
{
public:
    Status LaunchProgram(const QString& program, const QStringList& arguments, const QString& /*folder*/) override
    {
        programs.push_back(QStringList{program} + arguments);
        return answer;
    }

    Status OpenDocument(const QString& path) override
    {
        documents.append(path);
        return answer;
    }

    std::vector<QStringList> programs; ///< Each with its arguments.
    QStringList documents;
    Status answer = Status::Ok;
};
