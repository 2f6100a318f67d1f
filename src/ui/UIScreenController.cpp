#include "ui/UIScreenController.h"

#include "engine/scene/Scene.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

Ref<UIScreenController> UIScreenController::Instance() {
    return Scene::FindFirst<UIScreenController>();
}

void UIScreenController::QueueFacebookPayoutPopup() {
    // TODO(ui): pay the connection reward when the top screen allows it
}

void UIScreenController::QueuePopup(std::string_view popupName) {
    // TODO(ui): queue the popup and show it when none is active
    QuexDebug::LogWarning(std::string("[UIScreenController] No template for the popup ") + std::string(popupName));
}

void UIScreenController::PushPopup(std::string_view popupName) {
    // TODO(ui): show the popup in front of the active one
    QuexDebug::LogWarning(std::string("[UIScreenController] No template for the popup ") + std::string(popupName));
}

Ref<SceneObject> UIScreenController::GetScreenFromCache(std::string_view /*screenName*/) const {
    // TODO(ui): look in the cache of loaded screens
    return {};
}

}  // namespace zemlin
