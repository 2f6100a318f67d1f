#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Widget;
}  // namespace engine

namespace zemlin {

/// Makes a full-height background as tall as the interface, less a margin, whatever the screen's shape.
class UIWidgetResizer : public Component {
public:
    static void Describe(TypeBuilder<UIWidgetResizer>& type);

    static constexpr int PIXELS_OUTSIDE_THE_BACKGROUND = 84;  ///< Units of the interface left to the bars.

    void AdjustAnchorBackgroundToResolution();

private:
    void WhenEnabled() override { AdjustAnchorBackgroundToResolution(); }

    Ref<Widget> _anchorBackground;
};

}  // namespace zemlin
