/*
 * Switches the collisions of the Character layer with the Hit and Pickup layers. The setting
 * outlasts the step: Cleanup does not restore it, so another call has to.
 */
#include "debug/automation/steps/SetCollisionsStep.h"

#include "engine/physics/Physics.h"
#include "foundation/application/Layers.h"

namespace zemlin {

void SetCollisionsStep::SetRunnerCollisions(bool enable) {
    const Layers& layers = Layers::Instance();
    Physics::SetLayersCollide(layers.Character, layers.Hit, enable);
    Physics::SetLayersCollide(layers.Character, layers.Pickup, enable);
}

void SetCollisionsStep::Update(float) {
    SetRunnerCollisions(_enable);
    SetIsDone(true);
}

}  // namespace zemlin
