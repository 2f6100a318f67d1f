#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class Layout;

// Changes to the parts of a template that the template may leave unset: an unset part is passed over.

/// Shows or hides an object.
inline void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

/// Shows or hides the object that holds a component.
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) {
        component->Owner().SetActive(shown);
    }
}

void SetText(const Ref<Label>& label, std::string_view text);

/// Lays a layout's children out now.
void Align(const Ref<Layout>& layout);

/// Draws a sprite or stops drawing it; its object stays as it is.
void EnableSprite(const Ref<Sprite>& sprite, bool enabled);

}  // namespace zemlin
