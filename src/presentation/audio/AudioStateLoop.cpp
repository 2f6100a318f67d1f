#include "presentation/audio/AudioStateLoop.h"

#include "engine/scene/Scene.h"

namespace zemlin {

Ref<AudioStateLoop> AudioStateLoop::Instance() {
    return Scene::FindFirst<AudioStateLoop>();
}

}  // namespace zemlin
