#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Brings a part down by the height of the phone's top cut-out, by its top anchor where it hangs from one (the
/// layout would otherwise put it back), else by its place. Nothing where the part is missing.
void LowerUnderTopCutOut(const Ref<SceneObject>& part);

}  // namespace zemlin
