// The time that an entry's stop watch has counted and the button for its start, for an editor whose template has them.
#pragma once

#include "entry/EditorPart.h"

class MNRealTIEdit;

class ElapsedTimeBlock : public EditorPart
{
public:
    explicit ElapsedTimeBlock(MNEntryModify& editor);

    void Fill() override;
    std::optional<int> Validate() override;

private:
    bool parseElapsedTimeInput();
    void CmHandleElapsedTimeBtn();

    MNRealTIEdit& mEdit;
    QString mShown;
};
