/*
 * Loads an overlay's template from the resources, clones it under the anchor and then gives the
 * clone and everything below it the anchor's layer; the template keeps its own layers.
 */
#include "debug/settings/DebugOverlay.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/scene/SceneObjectUtil.h"

namespace zemlin {

Ref<SceneObject> InstantiateOverlay(SceneObject& anchor, const char* path) {
    const Ref<SceneObject> original = Resources::Load<SceneObject>(path);
    if (!original) {
        return {};
    }
    const Ref<SceneObject> copy = Instantiate(original, Ref<Transform>(&anchor.Node()));
    SetLayerRecursively(*copy, anchor.Layer());
    return copy;
}

}  // namespace zemlin
