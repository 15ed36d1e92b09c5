// The fields of a phone call: direction, other party, number, time of day, length with its timer, status and purging.
#pragma once

#include "entry/EditorPart.h"
#include "entry/fields/CallTimer.h"

#include <QTimer>

class MNRealTIEdit;
class MNTimeEdit;

class CallBlock : public EditorPart
{
public:
    explicit CallBlock(MNEntryModify& editor);

    void Fill() override;
    std::optional<int> Validate() override;
    void ReadBack() override;

    void StopTiming();

private:
    void FillFromEntry();
    void FillUnchanged();
    void ReadChanges(EntryTemplate& changes) const;
    void ShowDirection();
    void CmHandlePhoneLogNum();

    bool parseBeginTimeInput();
    void CmHandleStartTimeBtn();

    void CmHandleTimerOn();
    void CmHandleTimerOff();
    void CmHandleTimerMsg();
    bool IsLengthTyped() const;
    bool parseDuration();
    void ShowLength();

    MNTimeEdit& mTime;
    MNRealTIEdit& mLength;
    CallTimer mTimer;
    QString mShownLength;
    QTimer mLengthCheck;
    unsigned mTicks = 0;
};
