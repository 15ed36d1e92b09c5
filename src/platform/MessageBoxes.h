// Shows the error manager's messages in message boxes.
#pragma once

#include "rvos/Errors.h"

class MessageBoxPresenter : public MessagePresenter
{
public:
    Answer Present(const RVErrorRecord& message) override;
};
