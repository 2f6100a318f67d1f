#include "drive/Vocabulary.h"
#include "run/character/Character.h"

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

}  // namespace
}  // namespace zemlin::drive
