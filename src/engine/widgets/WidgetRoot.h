#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

/// The top of an interface. It scales its object so that its height in units spans 2 in the world, which is what an
/// orthographic camera of size 1 at its origin sees.
class WidgetRoot : public Component {
public:
    static constexpr int STANDARD_WIDTH = 320;
    static constexpr int STANDARD_HEIGHT = 480;

    static void Describe(TypeBuilder<WidgetRoot>& type);

    /// On that object or above it.
    static Ref<WidgetRoot> Above(const Transform& node);
    /// The screen in a node's space. With no root above, a pixel is a unit of the world.
    static Rect ScreenIn(const Transform& node);

    /// In units. Unless it is set: the standard height, or on a taller screen what gives the standard width.
    int Height() const;
    void SetHeight(int height);
    float Width() const;
    float UnitsPerPixel() const;

private:
    void WhenEnabled() override;
    void EachFrame() override;

    void Rescale();

    int _height = 0;
};

}  // namespace engine
