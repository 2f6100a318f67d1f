/*
 * Registers the tag component and describes its theme flags to reflection as `_themeUsage`.
 */
#include "presentation/bundles/AssetTag.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(AssetTag);

void AssetTag::Describe(TypeBuilder<AssetTag>& type) {
    type.Base<Component>().Field("_themeUsage", &AssetTag::_themeUsage);
}

}  // namespace zemlin
