#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "track/objects/CharacterCollisionTrigger.h"

namespace zemlin {

class Route;

class IRouteTransitionTrigger {
public:
    virtual ~IRouteTransitionTrigger() = default;
    virtual Ref<Route> TargetRoute() const = 0;
    virtual void SetTargetRoute(Ref<Route> route) = 0;
};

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
