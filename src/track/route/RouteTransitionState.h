/*
 * Holds what a route transition needs to know: the route it leaves, the type it heads for and two
 * flags. Prepare fills these in and marks the state ready, and Enter takes the readiness back, so
 * each new entry needs another Prepare or SetIsReadyToEnter. Completion is not worked out here but
 * set from outside through SetIsCompleted.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "track/route/IGameState.h"
#include "track/route/RouteType.h"

namespace zemlin {

class Route;

/// The runner on its way from one route into a route of another type.
class RouteTransitionState : public Component, public IGameState {
public:
    static void Describe(TypeBuilder<RouteTransitionState>& type);

    bool IsReadyToEnter() const override { return _isReadyToEnter; }
    void SetIsReadyToEnter(bool ready) { _isReadyToEnter = ready; }
    bool IsCompleted() const override { return _isCompleted; }
    void SetIsCompleted(bool completed) { _isCompleted = completed; }

    void Prepare(Ref<Route> sourceRoute, RouteType targetRouteType);
    void UpdateState() override {}
    void Initialize() override {}
    void Enter() override { _isReadyToEnter = false; }
    void Exit() override {}

    Ref<Route> SourceRoute() const { return _sourceRoute; }
    RouteType TargetRouteType() const { return _targetRouteType; }

private:
    Ref<Route> _sourceRoute;
    RouteType _targetRouteType = RouteType::None;
    bool _isCompleted = false;
    bool _isReadyToEnter = false;
};

}  // namespace zemlin
