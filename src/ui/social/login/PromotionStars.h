#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

// The stars that twinkle around the social-network log-in promotions.

/// One star from the template at each position, as its child, with no turn.
std::vector<Ref<SceneObject>> CreateStars(const Ref<SceneObject>& prefab,
                                          const std::vector<Ref<SceneObject>>& positions);
/// Plays the clip of each of the star's children, and answers the length in seconds of the first that it played.
float PlayStar(const Ref<SceneObject>& star);
void DestroyStars(std::vector<Ref<SceneObject>>& stars);

}  // namespace zemlin
