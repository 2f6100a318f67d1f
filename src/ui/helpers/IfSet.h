#pragma once

#include <string_view>

#include "engine/math/Color.h"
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

/// Colours a sprite, or a label's text.
void SetColor(const Ref<Sprite>& sprite, Color color);
void SetColor(const Ref<Label>& label, Color color);
/// Colours a label's text and its outline or shadow.
void SetColors(const Ref<Label>& label, Color color, Color effect);

// The palettes of the menus are written in bytes.
inline void SetColor(const Ref<Sprite>& sprite, Color32 color) {
    SetColor(sprite, color.ToColor());
}
inline void SetColors(const Ref<Label>& label, Color32 color, Color32 effect) {
    SetColors(label, color.ToColor(), effect.ToColor());
}

/// Lays a layout's children out now.
void Align(const Ref<Layout>& layout);

/// Draws a sprite or stops drawing it; its object stays as it is.
void EnableSprite(const Ref<Sprite>& sprite, bool enabled);

}  // namespace zemlin
