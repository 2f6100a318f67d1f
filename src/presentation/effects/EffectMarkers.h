#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

// Labels that templates carry to say what a part of them is for. They do nothing while the game runs.

class MeshBoundsExpander : public Component {};
class MeshFlickering : public Component {};
class RotationEffect : public Component {};
class TriggeredEffect : public Component {};
class TriggeredAnimationEffect : public Component {};
class TriggeredParticleEffect : public Component {};

}  // namespace zemlin
