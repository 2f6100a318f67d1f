#pragma once

// The colour-changing teleport boards keep their colours side by side in columns of the board's texture, and show
// one by shifting the texture sideways on every material of the board and the effect.

#include <vector>

#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

namespace zemlin {

/// Appends the own materials of every mesh renderer under `root`, inactive ones included.
void CollectBoardMaterials(const SceneObject& root, std::vector<Ref<Material>>& materials);
/// Shifts each material's texture by `offset`, a fraction of its width, and not at all vertically.
void SetBoardColour(const std::vector<Ref<Material>>& materials, float offset);

}  // namespace zemlin
