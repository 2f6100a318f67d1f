#pragma once

namespace zemlin {

/// Render queues that the track's effects use beyond the engine's own.
struct RenderQueues {
    /// Over everything transparent: the sparks of a board that took a crash.
    static constexpr int TransparentOverlay = 3100;
};

}  // namespace zemlin
