// Every sound that the program makes.
#pragma once

#include "rvos/Seam.h"

void Beep();

/// Plays the desktop's alarm sound. Answers false when this machine cannot, so that the caller may beep instead.
bool PlayAlarmSound();

/// Takes the place of the loudspeaker while it exists.
class SoundPlayer : public Seam<SoundPlayer>
{
public:
    virtual void Beep() = 0;
    virtual bool PlayAlarmSound() = 0;
};
