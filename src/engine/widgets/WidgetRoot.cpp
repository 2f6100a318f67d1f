/*
 * Scales its object so that the root's height in units spans 2 in the world, and relates those
 * units to the screen. Unless it is set, the height follows from the display at each call, so the
 * scale is renewed every frame.
 */
#include "engine/widgets/WidgetRoot.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/widgets/Widgets.h"

namespace engine {

ENGINE_REGISTER(WidgetRoot);

void WidgetRoot::Describe(TypeBuilder<WidgetRoot>& type) {
    type.Base<Component>().Mark(RunFirst()).Field("height", &WidgetRoot::_height);
}

Ref<WidgetRoot> WidgetRoot::Above(const Transform& node) {
    return node.Owner().GetInParents<WidgetRoot>();
}

Rect WidgetRoot::ScreenIn(const Transform& node) {
    const Ref<WidgetRoot> root = Above(node);
    const Vec2 half = (root ? Vec2(root->Width(), root->Height()) : Display::Size()) / 2.0f;
    return Rect::Between(-half, half)
        .Transformed(root ? Widgets::SpaceChange(root->Node(), node) : node.WorldToLocal());
}

int WidgetRoot::Height() const {
    // A height of 0 or less counts as not set. A display of 1080 by 2340 gives 320 * 2340 / 1080,
    // or 693 in whole numbers, which beats 480; one of 1920 by 1080 gives 180, so 480 stands.
    return _height > 0 ? _height : std::max(STANDARD_HEIGHT, STANDARD_WIDTH * Display::Height() / Display::Width());
}

void WidgetRoot::SetHeight(int height) {
    _height = height;
    Rescale();
}

float WidgetRoot::Width() const {
    return static_cast<float>(Height()) * Display::Width() / Display::Height();
}

float WidgetRoot::UnitsPerPixel() const {
    return static_cast<float>(Height()) / Display::Height();
}

void WidgetRoot::WhenEnabled() {
    Rescale();
}

void WidgetRoot::EachFrame() {
    Rescale();
}

void WidgetRoot::Rescale() {
    Node().SetLocalScale(Vec3(2.0f / Height()));
}

}  // namespace engine
