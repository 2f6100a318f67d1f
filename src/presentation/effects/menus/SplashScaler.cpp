/*
 * Sizes and places a splash picture for an orthographic camera. `EachFrame` does the work once and
 * then sets `passed`, which ends it early from then on until `repositionNow` clears it. `ScaleFor`
 * is the one part that differs between the two components.
 */
#include "presentation/effects/menus/SplashScaler.h"

#include "engine/platform/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Transform.h"
#include "foundation/application/PlatformManager.h"
#include "net/device/DeviceInfo.h"

namespace zemlin {

ENGINE_REGISTER(SplashScaler);
ENGINE_REGISTER(SplashScalerNew);

namespace {

constexpr float SPLASH_DEPTH = 4;
constexpr float IPAD_LIFT = 0.182f;  ///< Of the camera's units: a tablet's wider screen shows more of the ground.

}  // namespace

void SplashScaler::Describe(TypeBuilder<SplashScaler>& type) {
    type.Base<Component>()
        .Field("passed", &SplashScaler::passed)
        .Field("cam", &SplashScaler::cam)
        .Field("repositionNow", &SplashScaler::repositionNow);
}

Vec2 SplashScaler::ScaleFor(float height) const {
    // On a 1536 by 2048 screen a camera that sees 10 units is 7.5 wide, so the picture becomes 7.5
    // by about 16.2 and runs over the top and bottom.
    const float width = height * static_cast<float>(Display::Width()) / static_cast<float>(Display::Height());
    return {width, width * PICTURE_ASPECT};
}

void SplashScaler::EachFrame() {
    if (repositionNow) {
        repositionNow = false;
        passed = false;
    } else if (passed) {
        return;
    }
    // Both early returns leave `passed` false, so the next frame tries again; without a camera the
    // error is logged each time.
    if (!cam) {
        Console::Error("Camera reference was missing on the SplashScaler object.", this);
        return;
    }
    if (Display::Height() <= 0) {
        return;
    }
    const Vec2 scale = ScaleFor(2 * cam->OrthographicSize());
    Node().SetLocalScale({scale.x, scale.y, Node().LocalScale().z});
    const bool onIpad = PlatformManager::Get() == PlatformKind::iOS &&
                        DeviceInfo::Instance().formFactor == DeviceInfo::FormFactor::iPad;
    Node().SetLocalPosition({0, onIpad ? IPAD_LIFT : 0, SPLASH_DEPTH});
    passed = true;
}

}  // namespace zemlin
