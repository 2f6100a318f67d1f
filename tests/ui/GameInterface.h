#pragma once

#include <string>

#include "engine/platform/Folders.h"
#include "engine/scene/SceneObject.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"
#include "ui/UIScreen.h"
#include "ui/UIScreenController.h"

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

}  // namespace zemlin
