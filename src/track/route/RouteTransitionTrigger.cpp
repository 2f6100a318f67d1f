/*
 * Turns a character's entry into the collision trigger into a route transition. The handler is
 * added on creation and removed on destruction, and the target must be set before the runner
 * arrives.
 */
#include "track/route/RouteTransitionTrigger.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/CharacterCollisionTrigger.h"
#include "track/route/Route.h"
#include "track/route/RouteManager.h"

namespace zemlin {

ENGINE_REGISTER(RouteTransitionTrigger);

void RouteTransitionTrigger::Describe(TypeBuilder<RouteTransitionTrigger>& type) {
    type.Base<Component>().Field("TargetRoute", &RouteTransitionTrigger::_targetRoute);
}

void RouteTransitionTrigger::WhenCreated() {
    // The collision trigger is looked up on the same owner; without one, this component never
    // fires.
    _characterTrigger = Owner().Get<CharacterCollisionTrigger>();
    if (_characterTrigger) {
        _characterTrigger->OnCharacterEnter.Add(this, &RouteTransitionTrigger::CharacterTrigger_OnCharacterEnter);
    }
}

// Mirrors WhenCreated with the same object and method, so that the event keeps no handler to a
// destroyed component.
void RouteTransitionTrigger::WhenDestroyed() {
    if (_characterTrigger) {
        _characterTrigger->OnCharacterEnter.Remove(this, &RouteTransitionTrigger::CharacterTrigger_OnCharacterEnter);
    }
}

void RouteTransitionTrigger::CharacterTrigger_OnCharacterEnter(CharacterCollisionTrigger& /*trigger*/,
                                                               const CharacterCollisionTrigger::EventArgs& /*args*/) {
    // A trigger whose route was never made leads nowhere.
    if (!_targetRoute) {
        QuexDebug::LogWarning(Owner().Path() + ": no route to transition into");
        return;
    }
    RouteManager::Instance()->StartRouteTransition(*_targetRoute);
}

}  // namespace zemlin
