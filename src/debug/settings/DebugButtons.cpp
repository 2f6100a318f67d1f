/*
 * Four popup buttons that switch debug aids and write the resulting state on their labels. They
 * share one pattern: WhenEnabled refreshes the label, Click changes the state and refreshes it
 * again, and ShowState builds the text. They differ in where the state lives: the invincibility
 * button keeps its own flag, the obstacle button reads the physics layers afresh, and the two
 * overlay buttons keep a flag that they bring up to date with the overlay when enabled.
 */
#include "debug/settings/DebugButtons.h"

#include "debug/fps/FPSCounter.h"
#include "debug/settings/DebugOverlay.h"
#include "debug/settings/DebugSettings.h"
#include "debug/settings/FreeMemoryStatus.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "foundation/application/Layers.h"

namespace zemlin {

ENGINE_REGISTER(CharacterInvincibleButton);
ENGINE_REGISTER(CharacterIgnoreObstaclesButton);
ENGINE_REGISTER(FPSCounterButton);
ENGINE_REGISTER(FreeMemoryButton);

namespace {

// Gives texts such as "Invincible: ON". A button without a label still works, as the text is then
// skipped.
void ShowState(const Ref<Label>& label, const char* name, bool on) {
    if (label) {
        label->SetText(std::string(name) + (on ? ": ON" : ": OFF"));
    }
}

}  // namespace

void CharacterInvincibleButton::Describe(TypeBuilder<CharacterInvincibleButton>& type) {
    type.Base<Component>()
        .Field("_titleLabel", &CharacterInvincibleButton::_titleLabel)
        .Field("_enabled", &CharacterInvincibleButton::_enabled)
        .Handler("Click", &CharacterInvincibleButton::Click);
}

void CharacterInvincibleButton::WhenEnabled() {
    ShowLabel();
}

void CharacterInvincibleButton::ShowLabel() {
    ShowState(_titleLabel, "Invincible", _enabled);
}

void CharacterInvincibleButton::Click() {
    // Flipped first, so the setting and the label both get the new value.
    _enabled = !_enabled;
    if (DebugSettings::IsAllowed()) {
        DebugSettings::SetCharacterInvincible(_enabled);
    }
    ShowLabel();
}

void CharacterIgnoreObstaclesButton::Describe(TypeBuilder<CharacterIgnoreObstaclesButton>& type) {
    type.Base<Component>()
        .Field("_titleLabel", &CharacterIgnoreObstaclesButton::_titleLabel)
        .Field("_characterLayer", &CharacterIgnoreObstaclesButton::_characterLayer)
        .Field("_hitLayer", &CharacterIgnoreObstaclesButton::_hitLayer)
        .Handler("Click", &CharacterIgnoreObstaclesButton::Click);
}

void CharacterIgnoreObstaclesButton::WhenEnabled() {
    // Looked up on every enabling, which replaces whatever the described fields held. A negative
    // index counts as a missing layer in the methods below.
    _characterLayer = Layers::FindLayer("Character");
    _hitLayer = Layers::FindLayer("Hit");
    ShowLabel();
}

void CharacterIgnoreObstaclesButton::ShowLabel() {
    // Nothing is remembered here: the state comes from the physics layers, so a change made
    // elsewhere, such as by the automatic frame-rate test, shows at the next enabling or click.
    // With a layer missing the label says OFF.
    const bool ignored = _characterLayer >= 0 && _hitLayer >= 0 && !Physics::LayersCollide(_characterLayer, _hitLayer);
    ShowState(_titleLabel, "Ignore Obstacles", ignored);
}

void CharacterIgnoreObstaclesButton::Click() {
    if (_characterLayer >= 0 && _hitLayer >= 0) {
        // Writes the opposite of the current state, so a click is right even if the label was out
        // of date.
        Physics::SetLayersCollide(_characterLayer, _hitLayer, !Physics::LayersCollide(_characterLayer, _hitLayer));
    }
    ShowLabel();
}

void FPSCounterButton::Describe(TypeBuilder<FPSCounterButton>& type) {
    type.Base<Component>()
        .Field("_titleLabel", &FPSCounterButton::_titleLabel)
        .Field("_showCounter", &FPSCounterButton::_showCounter)
        .Handler("Click", &FPSCounterButton::Click);
}

void FPSCounterButton::WhenEnabled() {
    // The overlay may have changed while the popup was closed, so the flag is refreshed before the
    // label is written.
    _showCounter = OverlayShown<FPSCounter>(_showCounter);
    ShowLabel();
}

void FPSCounterButton::ShowLabel() {
    ShowState(_titleLabel, "FPS Counter", _showCounter);
}

void FPSCounterButton::Click() {
    _showCounter = !_showCounter;
    // Switching on asks for the overlay on the popup layer; switching off takes the existing
    // instance, so no counter is made just to be hidden.
    const Ref<FPSCounter> counter = _showCounter ? OverlayOnPopupLayer<FPSCounter>() : FPSCounter::Instance();
    if (counter) {
        counter->ToggleVisible(_showCounter);
    }
    ShowLabel();
}

void FreeMemoryButton::Describe(TypeBuilder<FreeMemoryButton>& type) {
    type.Base<Component>()
        .Field("_titleLabel", &FreeMemoryButton::_titleLabel)
        .Field("_showingCounter", &FreeMemoryButton::_showingCounter)
        .Handler("Click", &FreeMemoryButton::Click);
}

void FreeMemoryButton::WhenEnabled() {
    _showingCounter = OverlayShown<FreeMemoryStatus>(_showingCounter);
    ShowLabel();
}

void FreeMemoryButton::ShowLabel() {
    ShowState(_titleLabel, "Free Memory Status", _showingCounter);
}

void FreeMemoryButton::Click() {
    // Switching off ends with the flag down even if there is no status label left to hide.
    if (_showingCounter) {
        if (const Ref<FreeMemoryStatus> status = FreeMemoryStatus::Instance()) {
            status->ToggleVisible(false);
        }
        // The flag goes up after the overlay has been obtained, so if there is none the label
        // stays at OFF and the next click tries again.
        _showingCounter = false;
    } else if (const Ref<FreeMemoryStatus> status = OverlayOnPopupLayer<FreeMemoryStatus>()) {
        status->ToggleVisible(true);
        _showingCounter = true;
    }
    ShowLabel();
}

}  // namespace zemlin
