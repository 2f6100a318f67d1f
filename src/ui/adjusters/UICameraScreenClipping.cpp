/*
 * Narrows the viewport of the camera on its own object to a centred strip of 326 or 274 interface
 * units. CalculateClipping keeps the viewport it found in previousRect, and ResetClipping puts
 * that one back and empties the store.
 */
#include "ui/adjusters/UICameraScreenClipping.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/WidgetRoot.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(UICameraScreenClipping);

void UICameraScreenClipping::Describe(TypeBuilder<UICameraScreenClipping>& type) {
    type.Base<Component>().Field("_setClippingOnStart", &UICameraScreenClipping::_setClippingOnStart);
}

void UICameraScreenClipping::WhenStarted() {
    if (_setClippingOnStart) {
        CalculateClipping(false);
    }
}

void UICameraScreenClipping::CalculateClipping(bool popupSizedClip) {
    const Ref<Camera> camera = Owner().Get<Camera>();
    if (!camera) {
        QuexDebug::LogError("The UICameraScreenClipping script is not attached to a Camera", this);
        return;
    }
    const Ref<WidgetRoot> root = Scene::FindFirst<WidgetRoot>();
    if (!root) {
        QuexDebug::LogError("UIRoot doesn't exist.", this);
        return;
    }
    const float screenWidthInUnits = static_cast<float>(root->Height()) * static_cast<float>(Display::Width()) /
                                     static_cast<float>(Display::Height());
    // With a root height of 480 on 1024 by 768 pixels the screen is 640 units wide; 326 of them
    // give a fraction of about 0.509 and an x of about 0.245.
    const float fraction = (popupSizedClip ? POPUP_WIDTH : SCREEN_WIDTH) / screenWidthInUnits;
    Rect viewport = camera->Viewport();
    // A clip on top of another stores the earlier strip, so a reset then returns to that strip.
    if (viewport != previousRect) {
        previousRect = viewport;
    }
    viewport.x = (1 - fraction) / 2;
    viewport.width = fraction;
    camera->SetViewport(viewport);
}

void UICameraScreenClipping::ResetClipping() {
    if (const Ref<Camera> camera = Owner().Get<Camera>()) {
        camera->SetViewport(previousRect);
    }
    previousRect = {};
}

}  // namespace zemlin
