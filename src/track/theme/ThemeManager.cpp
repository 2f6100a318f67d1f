#include "track/theme/ThemeManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "track/theme/Theme.h"

namespace zemlin {

ENGINE_REGISTER(ThemeManager);

void ThemeManager::Describe(TypeBuilder<ThemeManager>& type) {
    type.Base<Component>().Field("_theme", &ThemeManager::_theme);
}

Ref<ThemeManager> ThemeManager::Instance() {
    static constinit Ref<ThemeManager> instance;
    if (!instance) {
        instance = Scene::FindFirst<ThemeManager>();
    }
    return instance;
}

}  // namespace zemlin
