/*
 * Finds the interface root and the scroll pane once on start, then checks the object's vertical
 * position each frame and calls the pane only when a rounded position differs from the current
 * one.
 */
#include "ui/adjusters/ScrollPanelPixelPerfect.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/scroll/ScrollPane.h"

namespace zemlin {

ENGINE_REGISTER(ScrollPanelPixelPerfect);

void ScrollPanelPixelPerfect::Describe(TypeBuilder<ScrollPanelPixelPerfect>& type) {
    type.Base<Component>()
        .Field("_transform", &ScrollPanelPixelPerfect::_transform)
        .Field("_pixelFactor", &ScrollPanelPixelPerfect::_pixelFactor)
        .Field("dragPanel", &ScrollPanelPixelPerfect::dragPanel);
}

void ScrollPanelPixelPerfect::WhenStarted() {
    _transform = &Node();
    // The height check keeps the division from zero; without a root or a height the factor keeps
    // its earlier value. 480 units on 960 pixels give 0.5.
    if (const Ref<WidgetRoot> root = Scene::FindFirst<WidgetRoot>(); root && Display::Height() > 0) {
        _pixelFactor = static_cast<float>(root->Height()) / static_cast<float>(Display::Height());
    }
    dragPanel = Owner().Get<ScrollPane>();
}

void ScrollPanelPixelPerfect::EachFrame() {
    if (!_transform || !dragPanel || _pixelFactor <= 0) {
        return;
    }
    const Vec3 position = _transform->LocalPosition();
    const float pixels = std::nearbyint(position.y * _pixelFactor);
    const float snapped = pixels / _pixelFactor;
    // Only y is rounded; x and z pass through.
    if (snapped != position.y) {
        dragPanel->ScrollTo({position.x, snapped, position.z});
    }
}

}  // namespace zemlin
