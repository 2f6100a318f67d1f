#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The effects on the runner that coins and pickups play when they are collected.
// TODO(presentation): the coin and pickup effects
class CharacterPickupParticles : public Component {};

}  // namespace zemlin
