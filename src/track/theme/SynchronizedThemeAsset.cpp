/*
 * Describes a component to the engine's reflection: its list of themed components and the flag
 * that says whether they may synchronize.
 */
#include "track/theme/SynchronizedThemeAsset.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(SynchronizedThemeAsset);

void SynchronizedThemeAsset::Describe(TypeBuilder<SynchronizedThemeAsset>& type) {
    type.Base<Component>()
        .Field("_themedComponents", &SynchronizedThemeAsset::_themedComponents)
        .Field("_canSynchronize", &SynchronizedThemeAsset::_canSynchronize);
}

}  // namespace zemlin
