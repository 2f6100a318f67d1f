/*
 * Tells the scene's `RunnerAnimPlayer` at each change of screen whether the front screen is the
 * one now shown. The player is looked up once, at the start, and `CheckScreen` then runs from the
 * screen event. Two small components that only hold a value are registered here as well.
 */
#include "presentation/effects/menus/SprayDetectionAwaker.h"

#include "engine/platform/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "presentation/audio/RunnerAnimPlayer.h"
#include "ui/UIScreenEvents.h"

namespace zemlin {

ENGINE_REGISTER(SprayDetectionAwaker);
ENGINE_REGISTER(OverlayIndex);
ENGINE_REGISTER(ModelTrigger);

namespace {

constexpr const char* FRONT_SCREEN = "FrontScreen";

}  // namespace

void SprayDetectionAwaker::Describe(TypeBuilder<SprayDetectionAwaker>& type) {
    type.Base<Component>();
}

void SprayDetectionAwaker::WhenStarted() {
    _runnerAnimPlayer = Scene::FindFirst<RunnerAnimPlayer>();
    if (!_runnerAnimPlayer) {
        Console::Warning("No RunnerAnimPlayer found in the scene.", this);
    }
    // Nothing is sent at this point: the player first hears from here at the next change of
    // screen.
    UIScreenEvents::OnChangedScreen.Add(this, &SprayDetectionAwaker::CheckScreen);
}

void SprayDetectionAwaker::CheckScreen(const std::string& screenName) {
    // The event is subscribed to even when no player was found.
    if (_runnerAnimPlayer) {
        _runnerAnimPlayer->PlayOrMutePaintSound(screenName == FRONT_SCREEN);
    }
}

void OverlayIndex::Describe(TypeBuilder<OverlayIndex>& type) {
    type.Base<Component>().Field("_index", &OverlayIndex::_index);
}

void ModelTrigger::Describe(TypeBuilder<ModelTrigger>& type) {
    type.Base<Component>().Field("modelPosition", &ModelTrigger::modelPosition);
}

}  // namespace zemlin
