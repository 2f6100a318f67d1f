#include "run/guard/FollowingGuard.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(FollowingGuard);

void FollowingGuard::Describe(TypeBuilder<FollowingGuard>& type) {
    type.Base<Component>();
}

Ref<FollowingGuard> FollowingGuard::Instance() {
    static constinit Ref<FollowingGuard> instance;
    if (!instance) {
        instance = Scene::FindFirst<FollowingGuard>();
    }
    return instance;
}

}  // namespace zemlin
