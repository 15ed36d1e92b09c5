// The partner of MNDatabase::BuildTextIndex, which is asked whether to go on and told of waits.
#pragma once

class RVTextIndexerFunctor
{
public:
    enum class Event {
        CannotStart = 2, ///< another user is indexing; the builder waits
        Suspended = 3,
        Resumed = 4,
    };

    virtual ~RVTextIndexerFunctor() = default;
    /// True stops the build, which can be taken up again later.
    virtual bool Poll() { return false; }
    virtual void Notify(Event /*event*/) {}
};
