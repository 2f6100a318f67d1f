#include "track/route/GamePositionRoot.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(GamePositionRoot);

void GamePositionRoot::Describe(TypeBuilder<GamePositionRoot>& type) {
    type.Base<SingletonComponentBase>();
}

Vec3 GamePositionRoot::GetGamePosition(const Transform& transform) const {
    return GetGamePosition(transform.Position());
}

}  // namespace zemlin
