#include "presentation/audio/So.h"

#include "engine/scene/Scene.h"

namespace zemlin {

Ref<So> So::Instance() {
    return Scene::FindFirst<So>();
}

}  // namespace zemlin
