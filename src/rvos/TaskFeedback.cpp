/*
 * Hands out one shared do-nothing feedback, built on first use.
 */
#include "rvos/TaskFeedback.h"

RVTaskFeedbackProtocol& SilentFeedback()
{
    static RVTaskFeedbackProtocol silent;
    return silent;
}
