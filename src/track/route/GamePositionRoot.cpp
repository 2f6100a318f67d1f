#include "track/route/GamePositionRoot.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(GamePositionRoot);

void GamePositionRoot::Describe(TypeBuilder<GamePositionRoot>& type) {
    type.Base<SingletonComponentBase>();
}

}  // namespace zemlin
