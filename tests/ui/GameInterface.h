#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"
#include "ui/UIScreen.h"
#include "ui/UIScreenController.h"
#include "ui/models/UIModelController.h"

namespace zemlin {

/// The interface of the game scene over a fresh save, one frame on.
struct GameInterface {
    GameInterface() {
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        SaveManager::Init();
        controller = scene.Spawn<UIScreenController>("Interface");
        scene.Step();
    }

    bool Shows(const std::string& name) const {
        const Ref<SceneObject> object = controller->GetScreenFromCache(name);
        return object && object->IsActive();
    }

    Ref<UIScreen> Cached(const std::string& name) const {
        const Ref<SceneObject> object = controller->GetScreenFromCache(name);
        return object ? object->Get<UIScreen>() : Ref<UIScreen>();
    }

    /// Queues the popup and answers its behaviour.
    template <class T>
    Ref<T> Open(const std::string& name) {
        controller->QueuePopup(name);
        const Ref<SceneObject> object = controller->GetScreenFromCache(name);
        return object ? object->Get<T>() : Ref<T>();
    }

    const ScratchFolder data;
    TestScene scene;
    Ref<UIScreenController> controller;
};

/// Stands the menus' models in the interface and gives it their cameras, as the game scene does, so that the menus'
/// camera draws them over the screens and popups.
inline Ref<UIModelController> StandMenuModelsIn(UIScreenController& screens) {
    const Ref<UIModelController> models =
        Instantiate(Resources::Load<SceneObject>("Prefabs/Menu/MenuElements3D"), Ref<Transform>(&screens.Node()))
            ->Get<UIModelController>();
    if (models) {
        screens.Camera2DNormal = screens.Node().Find("Camera")->Owner().Get<Camera>();
        screens.Camera3D = models->Node().Find("Camera3DHolder/Camera3D")->Owner().Get<Camera>();
    }
    return models;
}

}  // namespace zemlin
