#pragma once

// The readings that the debug popup's buttons lay over the interface: each kind is made once, from its template, under
// the popup layer, and afterwards only shown or hidden. A kind `T` has a static `Instance()` (the one made, or none)
// and a static `Create(anchor)`.

#include "engine/scene/SceneObject.h"
#include "foundation/UsingEngine.h"
#include "ui/Navigation.h"

namespace zemlin {

/// A copy of the template at `path` under `anchor`, on the anchor's layer; none when the template is missing.
Ref<SceneObject> InstantiateOverlay(SceneObject& anchor, const char* path);

/// The reading made before, or else a new one under the popup layer; none while there is no popup layer or template.
template <class T>
Ref<T> OverlayOnPopupLayer() {
    if (const Ref<T> existing = T::Instance()) {
        return existing;
    }
    return Navigation::PopupLayer() ? T::Create(*Navigation::PopupLayer()) : Ref<T>();
}

/// Whether the reading made before is on screen; `otherwise` while none has been made.
template <class T>
bool OverlayShown(bool otherwise) {
    const Ref<T> overlay = T::Instance();
    return overlay ? overlay->Owner().IsActive() : otherwise;
}

}  // namespace zemlin
