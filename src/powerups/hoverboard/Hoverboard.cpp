#include "powerups/hoverboard/Hoverboard.h"

#include "engine/scene/Scene.h"

namespace zemlin {

Ref<Hoverboard> Hoverboard::Instance() {
    static constinit Ref<Hoverboard> instance;
    if (!instance) {
        instance = Scene::FindFirst<Hoverboard>();
    }
    return instance;
}

}  // namespace zemlin
