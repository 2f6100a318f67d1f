#pragma once

#include <vector>

#include "engine/assets/BoundHandler.h"
#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerListener.h"

namespace engine {

/// Passes what the pointer does to its object on to events, and a click to the handlers that content has bound.
class PointerEvents : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<PointerEvents>& type);

    /// The object's own, added if it has none.
    static Ref<PointerEvents> Of(SceneObject& object);

    Event<bool> OnHovered;
    Event<bool> OnPressed;
    Event<> OnClicked;
    /// A handler that takes an object is given this one's.
    std::vector<BoundHandler> onClick;

    void OnHover(bool isOver) override { OnHovered.Raise(isOver); }
    void OnPress(bool isPressed) override { OnPressed.Raise(isPressed); }
    void OnClick() override;
};

}  // namespace engine
