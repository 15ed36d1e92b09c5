// How a long operation shows its progress and learns that the user has cancelled it.
#pragma once

#include "rvos/Status.h"

#include <QString>

#include <cstdint>

/// The base shows nothing and never cancels. An implementation may run the event loop in any of these calls, so the
/// caller holds no transaction or open statement across one.
class RVTaskFeedbackProtocol
{
public:
    virtual ~RVTaskFeedbackProtocol() = default;

    virtual void BeginTask() {}
    virtual void EndTask() {}
    virtual void SetMessage(const QString& /*text*/) {}
    virtual void SetProgress(std::int64_t /*done*/, std::int64_t /*total*/) {}

    /// Status::Cancelled once the user has asked to stop.
    virtual Status CheckCancel() { return Status::Ok; }

    /// One step of a loop: shows the progress, then asks CheckCancel.
    Status ReportProgress(std::int64_t done, std::int64_t total)
    {
        SetProgress(done, total);
        return CheckCancel();
    }
};

/// The feedback for an operation that nobody watches.
RVTaskFeedbackProtocol& SilentFeedback();

/// Brackets a scope with BeginTask and EndTask.
class TaskScope
{
public:
    explicit TaskScope(RVTaskFeedbackProtocol& feedback) : mFeedback(feedback) { mFeedback.BeginTask(); }
    ~TaskScope() { mFeedback.EndTask(); }
    Q_DISABLE_COPY_MOVE(TaskScope)

private:
    RVTaskFeedbackProtocol& mFeedback;
};
