#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "track/objects/CharacterCollisionTrigger.h"
#include "track/route/IRouteTransitionTrigger.h"

namespace zemlin {

/// Starts the runner's way into another route when it runs through. It sits in a chunk of a transition section; the
/// route manager names the target when it creates that route.
class RouteTransitionTrigger : public Component, public IRouteTransitionTrigger {
public:
    static void Describe(TypeBuilder<RouteTransitionTrigger>& type);

    Ref<Route> TargetRoute() const override { return _targetRoute; }
    void SetTargetRoute(Ref<Route> route) override { _targetRoute = std::move(route); }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void CharacterTrigger_OnCharacterEnter(CharacterCollisionTrigger& trigger,
                                           const CharacterCollisionTrigger::EventArgs& args);

    Ref<CharacterCollisionTrigger> _characterTrigger;
    Ref<Route> _targetRoute;
};

}  // namespace zemlin
