/*
 * Swaps a generic template for the current theme's version of it, and falls back to the generic
 * one when there is no manager, no theme or no match.
 */
#include "track/objects/placeholders/PlaceholderPrefabProviderBase.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {

ENGINE_REGISTER(PlaceholderPrefabProviderBase);

void PlaceholderPrefabProviderBase::Describe(TypeBuilder<PlaceholderPrefabProviderBase>& type) {
    type.Base<Component>();
}

void PlaceholderPrefabProviderBase::InitializeCheck() {
    if (!_initialized) {
        Initialize();
    }
}

void PlaceholderPrefabProviderBase::Initialize() {
    _themeManager = ThemeManager::Instance();
    _prefabsToSpawn.reserve(1);
    // This flag is private and set only here, so an override of Initialize has to call this one,
    // or InitializeCheck would run the whole set-up again on each call.
    _initialized = true;
}

Ref<Transform> PlaceholderPrefabProviderBase::GetThemedPrefab(Ref<Transform> prefab) {
    InitializeCheck();
    if (!prefab) {
        return prefab;
    }
    if (!_themeManager) {
        // The theme manager may have come later than the first question.
        _themeManager = ThemeManager::Instance();
    }
    const Ref<Theme> theme = _themeManager ? _themeManager->Theme() : nullptr;
    if (theme) {
        const auto [found, themed] = theme->TryGetThemePrefabFromGeneric(Ref<SceneObject>(&prefab->Owner()));
        // Both are tested because a match without an object would leave nothing to take the node
        // from.
        if (found && themed) {
            return themed->Node();
        }
    }
    return prefab;
}

}  // namespace zemlin
