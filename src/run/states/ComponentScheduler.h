#pragma once

#include "foundation/components/SubscribableComponent.h"
#include "foundation/states/StateMachine.h"

namespace zemlin {

/// Steps a state machine from the engine's frame and late frame.
class ComponentScheduler : public SubscribableComponent, public IScheduler {
public:
    static void Describe(TypeBuilder<ComponentScheduler>& type);

    void RegisterUpdateHandler(Callback<> handler) override { OnUpdate.Add(std::move(handler)); }
    void RegisterLateUpdateHandler(Callback<> handler) override { OnLateUpdate.Add(std::move(handler)); }
};

}  // namespace zemlin
