/*
 * Plays the runner's clips on alternate routes, set pieces, grinds and wall rides, and switches
 * the pogo stick's exhaust for the jumps into them. A new alternate route is subscribed to once;
 * its entry lets the route put its own clips in the shared name table, and a skipped entry or a
 * finished route puts the running clips back. An exit into the air plays a trick instead and waits
 * for the next hang-time to clear `_queuedHangtime`, which the entry had set. Grinds remember
 * their last clip from one to the next until `EndGrind`.
 */
#include "presentation/character/CharacterRendering.h"
#include "presentation/character/CharacterRenderingAnimations.h"
#include "track/route/AlternateRoute.h"

namespace zemlin {

namespace {

/// A grind that starts faster downwards than this, in units a second, skips the clip of getting onto the rail.
constexpr float GRIND_START_FALL = -10;

// Cross-fades, in seconds.
constexpr float FADE_ROUTE_ENTER = 0.1f;
constexpr float FADE_BIG_AIR_TRICK = 0.3f;
constexpr float FADE_SET_PIECE_HANGTIME = 0.2f;
constexpr float FADE_ROUTE_CELEBRATE = 0.1f;
constexpr float FADE_GRIND = 0.1f;
constexpr float FADE_WALL_RIDE = 0.2f;
constexpr float FADE_WALL_RIDE_EXIT = 0.1f;

}  // namespace

// Alternate routes.

void CharacterRendering::RouteManager_OnRouteCreated(RouteManager& /*sender*/,
                                                     const RouteManager::RouteCreatedEventArgs& args) {
    // Other kinds of route are ignored. The four handlers added here come off at different times:
    // the exit and skip handlers when the runner leaves, the destructing handler when the route
    // goes.
    const Ref<AlternateRoute> route = args.Route.As<AlternateRoute>();
    if (!route) {
        return;
    }
    route->OnCharacterExited.Add(this, &CharacterRendering::AlternateRoute_OnCharacterExited);
    route->OnDestructing.Add(this, &CharacterRendering::AlternateRoute_OnDestructing);
    route->OnCharacterEntryStarted.Add(this, &CharacterRendering::AlternateRoute_OnCharacterEntryStarted);
    route->OnCharacterEntrySkipped.Add(this, &CharacterRendering::AlternateRoute_OnCharacterEntrySkipped);
}

void CharacterRendering::AlternateRoute_OnCharacterEntryStarted(Route& /*sender*/,
                                                                const Route::CharacterEntryStartedEventArgs& args) {
    if (const Ref<AlternateRoute> route = args.ToRoute.As<AlternateRoute>()) {
        SwitchToAlternateRoute(*route);
    }
}

void CharacterRendering::AlternateRoute_OnCharacterEntrySkipped(Route& /*sender*/,
                                                                const Route::CharacterEntrySkippedEventArgs& args) {
    // If the entry transition never started, the route's clips were never put in place and there
    // is nothing to undo.
    if (args.HasCharacterStartedEntryTransition) {
        SwitchFromAlternateRoute(false);
    }
}

// Puts the running clips back for a route that ends in the normal way; one that is being destroyed
// changes nothing here.
void CharacterRendering::OnRouteDone(bool isRouteDestructing) {
    if (!isRouteDestructing) {
        SwitchFromAlternateRoute(false);
    }
}

void CharacterRendering::AlternateRoute_OnCharacterExited(Route& sender,
                                                          const Route::CharacterExitedEventArgs& /*args*/) {
    // The first exit is the only one heard: later exits and skips of this route no longer reach
    // the runner.
    sender.OnCharacterExited.Remove(this, &CharacterRendering::AlternateRoute_OnCharacterExited);
    sender.OnCharacterEntrySkipped.Remove(this, &CharacterRendering::AlternateRoute_OnCharacterEntrySkipped);
    SwitchFromAlternateRoute(true);
}

void CharacterRendering::AlternateRoute_OnDestructing(Route& sender) {
    // The entry handler stays until the route is gone.
    sender.OnCharacterExited.Remove(this, &CharacterRendering::AlternateRoute_OnCharacterExited);
    sender.OnDestructing.Remove(this, &CharacterRendering::AlternateRoute_OnDestructing);
}

// The route's clip list is set up first, so that the entry clip read after it can be the route's
// own. A route without a list keeps the names already in the table. The exhaust switched on here
// goes off in `Character_OnEnterRouteEnd`.
void CharacterRendering::SwitchToAlternateRoute(AlternateRoute& route) {
    if (ICustomAnimationClipList* clips = route.AlternateRouteAnimationClipList()) {
        clips->Initialize(*_animations, *this);
    }
    jumpAnimation = _animations->RouteEnter();
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(jumpAnimation, FADE_ROUTE_ENTER);
    }
    SetPogostickParticlesActive(true);
    _queuedHangtime = true;
    ResetTeleportFx();
}

void CharacterRendering::Character_OnEnterRouteEnd() {
    SetPogostickParticlesActive(false);
}

// On the ground the running clips come back at once. In the air the name table is left as it is: a
// runner who is not rolling gets the trick, if there is a clip for it, and a rolling one keeps the
// roll. Both then wait for the hang-time.
void CharacterRendering::SwitchFromAlternateRoute(bool inAir) {
    if (!inAir) {
        OnSwitchToRunningAfterAlternateRoute();
        return;
    }
    if (!_isRolling) {
        jumpAnimation = _animations->BigAirTrick();
        if (_characterSafeAnimation.HasAnimationClip(jumpAnimation)) {
            _characterSafeAnimation.CrossFade(jumpAnimation, FADE_BIG_AIR_TRICK);
        }
    }
    // Subscribed after the regular hang-time handler, so that one queues the hang-time behind the trick first.
    if (_character) {
        _character->OnHangtime.Add(this, &CharacterRendering::Character_OnHangtime_AfterAlternateRoute);
    }
}

// Works once for each exit: it clears the flag that the route's entry set and takes itself off the
// event while that event is being raised.
void CharacterRendering::Character_OnHangtime_AfterAlternateRoute() {
    _queuedHangtime = false;
    if (_character) {
        _character->OnHangtime.Remove(this, &CharacterRendering::Character_OnHangtime_AfterAlternateRoute);
    }
}

void CharacterRendering::OnSwitchToRunningAfterAlternateRoute() {
    OnSwitchToRunning();
    if (IsBoardActive()) {
        return;
    }
    if (_isRolling) {
        OverrideRollTransition();
    } else {
        OnRun();
    }
}

// Set pieces, grinds and wall rides.

void CharacterRendering::SetPieceTransitionTriggerState_OnHangtime() {
    // Hang-time is one way for the transition to end, so it finishes through `OnEnd`, which
    // switches the exhaust off.
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(_animations->Hangtime(), FADE_SET_PIECE_HANGTIME);
    }
    SetPieceTransitionTriggerState_OnEnd();
}

void CharacterRendering::SetPieceTransitionTriggerState_OnEnd() {
    SetPogostickParticlesActive(false);
}

// Starts the clip, if there is one, and is over a frame later; it does not wait for the clip to
// finish.
Routine CharacterRendering::RouteCelebration() {
    const std::string celebrate = _animations->RouteCelebrate();
    if (_characterSafeAnimation.HasAnimation() && _characterSafeAnimation.HasAnimationClip(celebrate)) {
        _characterSafeAnimation.CrossFade(celebrate, FADE_ROUTE_CELEBRATE);
    }
    co_await NextFrame();
}

// The last grind clip is handed to `Grind`, so the choice on a rail can depend on it. If the
// chosen clip is missing, nothing plays and the remembered name stays as it was.
void CharacterRendering::StartGrind(int side) {
    std::string grind;
    switch (side) {
        case GrindIndexCornerGrindRight:
            grind = _animations->WallGrindRight();
            break;
        case GrindIndexOnRail:
            grind = _animations->Grind(_lastGrindAnimation);
            break;
        case GrindIndexCornerGrindLeft:
            grind = _animations->WallGrindLeft();
            break;
        default:
            break;
    }
    if (!_characterSafeAnimation.HasAnimation() || !_characterSafeAnimation.HasAnimationClip(grind)) {
        return;
    }
    // A vertical speed of -4 plays the getting-on clip and queues the grind behind it; -10 or -15
    // goes straight to the grind, as does a missing character.
    if (_character && _character->verticalSpeed > GRIND_START_FALL) {
        _characterSafeAnimation.CrossFade(_animations->StartGrind(), FADE_GRIND);
        _characterSafeAnimation.CrossFadeQueued(grind, FADE_GRIND);
    } else {
        _characterSafeAnimation.CrossFade(grind, FADE_GRIND);
    }
    _lastGrindAnimation = grind;
}

void CharacterRendering::EndGrind() {
    _lastGrindAnimation.clear();
}

// Leaves the remembered grind clip alone, so a grind that follows still knows it; only `EndGrind`
// forgets it.
void CharacterRendering::OnGrindExit(int side) {
    std::string exit;
    if (side == GrindIndexCornerGrindRight) {
        exit = _animations->WallGrindRightExit();
    } else if (side == GrindIndexCornerGrindLeft) {
        exit = _animations->WallGrindLeftExit();
    }
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(exit, FADE_GRIND);
    }
}

// Sides are plain numbers here, 1 for right and 0 for left, and not the grind constants.
// `StopWallRide` reads them the same way, so it needs the side that the ride was started with.
void CharacterRendering::StartWallRide(int side) {
    std::string ride;
    if (side == 1) {
        ride = _animations->WallRideRight();
    } else if (side == 0) {
        ride = _animations->WallRideLeft();
    }
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(ride, FADE_WALL_RIDE);
    }
}

void CharacterRendering::StopWallRide(int side) {
    std::string exit;
    if (side == 1) {
        exit = _animations->WallRideRightExit();
    } else if (side == 0) {
        exit = _animations->WallRideLeftExit();
    }
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.CrossFade(exit, FADE_WALL_RIDE_EXIT);
    }
}

}  // namespace zemlin
