// The feedback of a short operation: an hourglass from BeginTask to EndTask, and no way to cancel.
#pragma once

#include "platform/CursorScope.h"
#include "rvos/TaskFeedback.h"

#include <list>

class RVCursorFeedback : public RVTaskFeedbackProtocol
{
public:
    void BeginTask() override { mHourglasses.emplace_back(); }

    void EndTask() override
    {
        if (!mHourglasses.empty())
            mHourglasses.pop_back();
    }

private:
    std::list<CursorScope> mHourglasses; ///< one for each task that has begun, since tasks nest
};
