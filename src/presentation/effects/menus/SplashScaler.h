#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Camera;
}

namespace zemlin {

/// Fits the splash picture to its camera once, and again whenever `repositionNow` is set. This one keeps the picture's
/// tall phone shape across the screen's width.
class SplashScaler : public Component {
public:
    static void Describe(TypeBuilder<SplashScaler>& type);

    static constexpr float iPhoneXresolution_height = 2436.0f;
    static constexpr float iPhoneXresolution_width = 1125.0f;
    /// The picture's height over its width.
    static constexpr float PICTURE_ASPECT = iPhoneXresolution_height / iPhoneXresolution_width;

    bool repositionNow = false;

protected:
    /// The scale for a camera that sees `height` units.
    virtual Vec2 ScaleFor(float height) const;

private:
    void EachFrame() override;

    bool passed = false;
    Ref<Camera> cam;
};

/// The same, for a square picture that fills the camera's height.
class SplashScalerNew : public SplashScaler {
protected:
    Vec2 ScaleFor(float height) const override { return {height, height}; }
};

}  // namespace zemlin
