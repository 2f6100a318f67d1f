#include "track/route/GamePositionRoot.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(GamePositionRoot);

void GamePositionRoot::Describe(TypeBuilder<GamePositionRoot>& type) {
    type.Base<SingletonComponentBase>();
}

Vec3 GamePositionRoot::GetGamePosition(const Transform& transform) const {
    return GetGamePosition(transform.Position());
}

void GamePositionRoot::AddOffsetTransform(const Ref<Transform>& transform) {
    if (std::ranges::find(_offsetTransforms, transform) == _offsetTransforms.end()) {
        _offsetTransforms.push_back(transform);
    }
}

void GamePositionRoot::RemoveOffsetTransform(const Ref<Transform>& transform) {
    std::erase(_offsetTransforms, transform);
}

}  // namespace zemlin
