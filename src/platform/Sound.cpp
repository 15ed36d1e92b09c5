/*
 * Makes the program's sounds through the installed SoundPlayer, or else with Qt's beep and an
 * external player.
 */
#include "platform/Sound.h"

#include "platform/Launcher.h"

#include <QApplication>
#include <QStandardPaths>

void Beep()
{
    if (SoundPlayer* player = SoundPlayer::Installed())
        player->Beep();
    else
        QApplication::beep();
}

bool PlayAlarmSound()
{
    if (SoundPlayer* player = SoundPlayer::Installed())
        return player->PlayAlarmSound();

    const QString sound =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, "sounds/freedesktop/stereo/complete.oga");
    const auto play = [&](const char* player) { return LaunchProgram(player, {sound}) == Status::Ok; };
    // The second player is tried only if the first cannot be started; true means started, not
    // heard.
    return !sound.isEmpty() && (play("pw-play") || play("paplay"));
}
