#pragma once

#include "engine/scene/Component.h"

namespace engine {

enum class UpdatePhase { FixedStep, Frame, LateInFrame };

/// Keeps the lists of running components, and gives them their starts and their updates.
class Updates {
public:
    static void Enlist(Component& component);
    static void Delist(Component& component);
    /// The component's type does not override the phase's callback: no instance is visited for it again.
    static void Excuse(Component& component, UpdatePhase phase);

    static void RunStarts();
    /// Starts what is due first. A component that is enabled meanwhile waits for the next run.
    static void Run(UpdatePhase phase);

private:
    static void Join(Component& component);
    static void Leave(Component& component, UpdatePhase phase);
    static void Visit(Component& component, UpdatePhase phase);
};

}  // namespace engine
