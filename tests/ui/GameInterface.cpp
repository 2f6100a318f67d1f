/*
 * Builds the game's interface for tests: the data folder, device and save come first, then the
 * interface is spawned and stepped one frame. A separate function adds the menus' models and their
 * cameras.
 */
#include "ui/GameInterface.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "ui/UIScreenController.h"
#include "ui/models/UIModelController.h"

namespace zemlin {

GameInterface::GameInterface() {
    // Must come before the save is set up, so that it lands in the scratch folder.
    Folders::SetData(data.Path());
    DeviceStandIn::Install();
    SaveManager::Init();
    controller = scene.Spawn<UIScreenController>("Interface");
    scene.Step();
}

SceneObject& GameInterface::Interface() const {
    return controller->Owner();
}

Ref<UIModelController> StandMenuModelsIn(UIScreenController& screens) {
    const Ref<UIModelController> models =
        Instantiate(Resources::Load<SceneObject>("Prefabs/Menu/MenuElements3D"), Ref<Transform>(&screens.Node()))
            ->Get<UIModelController>();
    // The cameras are set only if the models' controller was found.
    if (models) {
        screens.Camera2DNormal = screens.Node().Find("Camera")->Owner().Get<Camera>();
        screens.Camera3D = models->Node().Find("Camera3DHolder/Camera3D")->Owner().Get<Camera>();
    }
    return models;
}

}  // namespace zemlin
