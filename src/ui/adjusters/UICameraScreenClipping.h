#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Narrows a camera to a centred strip as wide as a screen's or a popup's content, so that 3D models drawn by it are
/// cut off at the content's edges on wide screens.
class UICameraScreenClipping : public Component {
public:
    static void Describe(TypeBuilder<UICameraScreenClipping>& type);

    static constexpr float SCREEN_WIDTH = 326;  ///< Units of the interface.
    static constexpr float POPUP_WIDTH = 274;

    void CalculateClipping(bool popupSizedClip);
    void ResetClipping();

    /// The camera's rectangle before the last clip; empty when none is kept.
    Rect previousRect;

private:
    void WhenStarted() override;

    bool _setClippingOnStart = true;
};

}  // namespace zemlin
