#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"
#include "ui/Navigation.h"
#include "ui/UIScreen.h"

namespace zemlin {

class UIModelController;
class UIScreenController;

/// The interface of the game scene over a fresh save, one frame on. A test that drives the controller itself includes
/// ui/UIScreenController.h.
struct GameInterface {
    GameInterface();

    /// The object that the controller stands on, with the interface's layers below it.
    SceneObject& Interface() const;

    bool Shows(const std::string& name) const {
        const Ref<SceneObject> object = Navigation::GetScreenFromCache(name);
        return object && object->IsActive();
    }

    Ref<UIScreen> Cached(const std::string& name) const {
        const Ref<SceneObject> object = Navigation::GetScreenFromCache(name);
        return object ? object->Get<UIScreen>() : Ref<UIScreen>();
    }

    /// Queues the popup and answers its behaviour.
    template <class T>
    Ref<T> Open(const std::string& name) {
        Navigation::QueuePopup(name);
        const Ref<SceneObject> object = Navigation::GetScreenFromCache(name);
        return object ? object->Get<T>() : Ref<T>();
    }

    const ScratchFolder data;
    TestScene scene;
    Ref<UIScreenController> controller;
};

/// Stands the menus' models in the interface and gives it their cameras, as the game scene does, so that the menus'
/// camera draws them over the screens and popups.
Ref<UIModelController> StandMenuModelsIn(UIScreenController& screens);

}  // namespace zemlin
