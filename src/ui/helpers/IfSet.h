#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Shows or hides an object that a template may leave unset; an unset one is passed over.
inline void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

/// Shows or hides the object that holds a component, if the component is set.
template <class T>
void Show(const Ref<T>& component, bool shown) {
    if (component) {
        component->Owner().SetActive(shown);
    }
}

}  // namespace zemlin
