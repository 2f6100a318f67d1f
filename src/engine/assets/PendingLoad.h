#pragma once

#include "engine/runtime/Shared.h"

namespace engine {

/// Loading that is spread over frames. It never ends inside the call that starts it, and goes on whether or not anybody
/// keeps it. A routine waits for one with `co_await load`.
class PendingLoad {
public:
    /// Gives each a step, oldest first. For the frame.
    static void AdvanceAll();

    virtual ~PendingLoad() = default;

    bool IsDone() const { return _progress >= 1; }
    /// From 0 to 1. It never falls.
    float Progress() const { return _progress; }

protected:
    static void Begin(Shared<PendingLoad> load);

private:
    /// Does a frame's share of the work and answers the progress. If it throws, the load is done.
    virtual float Advance() = 0;

    float _progress = 0;
};

}  // namespace engine
