#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIStartGameButton.h"

namespace zemlin {

/// Whether a tap on the front screen's play button would start a run: the button takes taps only once the screen has
/// come in. Most of the screen is that button, its middle included.
inline bool FrontScreenTakesPlay() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const Ref<SceneObject> front = screens ? screens->GetScreenFromCache(UIScreens::FRONT_SCREEN) : Ref<SceneObject>();
    const Ref<UIStartGameButton> button = front ? front->GetInChildren<UIStartGameButton>() : Ref<UIStartGameButton>();
    const Ref<Collider> collider = button ? button->Owner().Get<Collider>() : Ref<Collider>();
    return collider && collider->Enabled() && button->Owner().IsActive();
}

}  // namespace zemlin
