/*
 * Handles the life of a route: setup below the route manager, then the runner's entry, first
 * landing and exit. The manager drives it through the Initialize and Notify methods, which update
 * the flags and time stamps before raising the matching event, so listeners see the new state.
 * Laying track is left to the builder that the concrete route supplies.
 */
#include "track/route/Route.h"

#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "track/builder/RouteBuilder.h"
#include "track/route/RouteManager.h"

namespace zemlin {

ENGINE_REGISTER(Route);

void Route::Describe(TypeBuilder<Route>& type) {
    type.Base<Component>();
}

Vec3 Route::GetPosition(float x, float z) {
    return axis::FORWARD * z + axis::RIGHT * (x - static_cast<float>(RouteConstants::WIDTH_PER_LANE));
}

void Route::Initialize(RouteManager& routeManager, Vec3 originGamePosition, SectionSpawnMode sectionSpawnMode,
                       ChunkBuildMode chunkBuildMode, RouteType previousRouteType, QuexRandom& random) {
    _routeManager = routeManager;
    _transform = Node();
    _transform->SetParent(routeManager.Node());
    // The route already counts as a child here, so ChildCount() - 1 is the last place.
    _transform->SetSiblingIndex(routeManager.Node().ChildCount() - 1);
    // Set before the builder is initialised, since the builder is handed this route and can ask
    // for its origin.
    _originGamePosition = originGamePosition;
    Builder().Initialize(routeManager, *this, sectionSpawnMode, chunkBuildMode, previousRouteType, random);
    _characterEntered = false;
    _hasCharacterStartedEntryTransition = false;
}

void Route::UpdateRoute(float characterGamePositionZ, QuexRandom& /*random*/) {
    Builder().UpdateBuilder(characterGamePositionZ);
}

void Route::CharacterStartEntryTransition(Route* fromRoute, Route& toRoute) {
    _hasCharacterStartedEntryTransition = true;
    OnCharacterEntryStarted.Raise(*this, {fromRoute, toRoute});
}

void Route::NotifyCharacterEntrySkipped() {
    _characterSkippedEntry = true;
    // Tells listeners whether the runner had already begun the transition into this route before
    // passing it by.
    OnCharacterEntrySkipped.Raise(*this, {_hasCharacterStartedEntryTransition});
}

void Route::NotifyCharacterEntered(Character& character, Route* previousRoute) {
    _character = character;
    if (const Ref<Game> game = Game::Instance()) {
        _characterEnterTimeStamp = game->ElapsedGameDuration();
    }
    // Subscribed from entry on, so landings made before it do not count as landing in this route.
    character.OnLanding.Add(this, &Route::Character_OnLanding);
    _characterEntered = true;
    RaiseOnCharacterEntered({previousRoute});
}

// Reacts to the first landing after entry. The virtual hook runs before the flag is set and before
// the event is raised, so a derived route acts ahead of the listeners.
void Route::Character_OnLanding(Character& /*character*/) {
    if (_characterEnteredAndLanded) {
        return;
    }
    CharacterEnteredLanded();
    _characterEnteredAndLanded = true;
    StopListeningForLanding();
    OnCharacterEnteredLanded.Raise(*this);
}

void Route::NotifyCharacterExited(Route* nextRoute) {
    // The runner can leave without having landed, in which case the handler is still attached.
    StopListeningForLanding();
    if (const Ref<Game> game = Game::Instance()) {
        _characterExitedTimeStamp = game->ElapsedGameDuration();
    }
    // Behind the runner the route only needs to be seen until it is cleared.
    Builder().SetBuildMode(SectionSpawnMode::All, ChunkBuildMode::VisualsOnly);
    RaiseOnCharacterExited({nextRoute});
}

void Route::RaiseOnCharacterEntered(const CharacterEnteredEventArgs& args) {
    if (OnCharacterEntered.Count() > 0) {
        OnCharacterEntered.Raise(*this, args);
    }
}

void Route::RaiseOnCharacterExited(const CharacterExitedEventArgs& args) {
    if (OnCharacterExited.Count() > 0) {
        OnCharacterExited.Raise(*this, args);
    }
}

void Route::Validate() {
    Builder().Validate(*this);
}

// False until Initialize has supplied the route manager.
bool Route::IsCharacterInThisRoute() const {
    return _routeManager && _routeManager->CharacterRoute() == this;
}

void Route::WhenDestroyed() {
    // Raised first, while the route's members are still usable by listeners.
    OnDestructing.Raise(*this);
    StopListeningForLanding();
}

void Route::StopListeningForLanding() {
    // Empty when the runner has not entered, and the character may also have been destroyed before
    // the route.
    if (_character) {
        _character->OnLanding.Remove(this, &Route::Character_OnLanding);
    }
}

}  // namespace zemlin
