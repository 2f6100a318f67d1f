#include "drive/Vocabulary.h"
#include "engine/physics/CapsuleController.h"
#include "run/character/Character.h"
#include "run/game/Game.h"

namespace zemlin::drive {
namespace {

/// Where the runner is, along the whole track; `none` before the game scene has one.
template <float Vec3::* Axis>
Reading Position() {
    const Ref<Character> runner = Character::Instance();
    return runner ? Reading(runner->GamePosition().*Axis) : Reading("none");
}

const Teach LANE(Probe{"lane", [] {
                           const Ref<Character> runner = Character::Instance();
                           return runner ? Reading(runner->TrackIndexCurrent()) : Reading("none");
                       }});
const Teach X(Probe{"x", &Position<&Vec3::x>});
const Teach Y(Probe{"y", &Position<&Vec3::y>});
const Teach Z(Probe{"z", &Position<&Vec3::z>});
/// Units from the bottom of the runner's collider to its top: lower while it rolls or rides a lowrider.
const Teach HEIGHT(Probe{"height", [] {
                             const Ref<CapsuleController> controller = Game::Charactercontroller();
                             return controller ? Reading(controller->Height()) : Reading("none");
                         }});

}  // namespace
}  // namespace zemlin::drive
