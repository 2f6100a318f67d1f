#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ScrollPane;
}  // namespace engine

namespace zemlin {

/// Lets a scrolled list come to rest on a whole screen pixel, so that its text does not blur between two.
class ScrollPanelPixelPerfect : public Component {
public:
    static void Describe(TypeBuilder<ScrollPanelPixelPerfect>& type);

    Ref<ScrollPane> dragPanel;

private:
    void WhenStarted() override;
    void EachFrame() override;

    Ref<Transform> _transform;
    float _pixelFactor = 1;  ///< Units of the interface a screen pixel.
};

}  // namespace zemlin
