/*
 * Describes the base of every asset to reflection and passes fresh assets on to `World`, which
 * keeps them.
 */
#include "engine/assets/Asset.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace engine {

ENGINE_REGISTER(Asset);

void Asset::Describe(TypeBuilder<Asset>& type) {
    type.Abstract().Property("name", &Asset::Name, &Asset::SetName);
}

void Asset::Adopt(Asset& fresh) {
    World::Adopt(fresh);
}

}  // namespace engine
