#include "debug/settings/DebugButtons.h"

#include "debug/settings/DebugSettings.h"
#include "debug/settings/FreeMemoryStatus.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "foundation/application/Layers.h"
#include "ui/UIScreenController.h"

namespace zemlin {

ENGINE_REGISTER(CharacterInvincibleButton);
ENGINE_REGISTER(CharacterIgnoreObstaclesButton);
ENGINE_REGISTER(FreeMemoryButton);

namespace {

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
    _enabled = !_enabled;
    if (DebugSettings::IsAllowed()) {
        DebugSettings::SetCharacterInvincible(_enabled);
    }
    ShowLabel();
}

void CharacterIgnoreObstaclesButton::Describe(TypeBuilder<CharacterIgnoreObstaclesButton>& type) {
    type.Base<Component>()
        .Field("_titleLabel", &CharacterIgnoreObstaclesButton::_titleLabel)
        .Handler("Click", &CharacterIgnoreObstaclesButton::Click);
}

void CharacterIgnoreObstaclesButton::WhenEnabled() {
    _characterLayer = Layers::FindLayer("Character");
    _hitLayer = Layers::FindLayer("Hit");
    ShowLabel();
}

void CharacterIgnoreObstaclesButton::ShowLabel() {
    const bool ignored = _characterLayer >= 0 && _hitLayer >= 0 && !Physics::LayersCollide(_characterLayer, _hitLayer);
    ShowState(_titleLabel, "Ignore Obstacles", ignored);
}

void CharacterIgnoreObstaclesButton::Click() {
    if (_characterLayer >= 0 && _hitLayer >= 0) {
        Physics::SetLayersCollide(_characterLayer, _hitLayer, !Physics::LayersCollide(_characterLayer, _hitLayer));
    }
    ShowLabel();
}

void FreeMemoryButton::Describe(TypeBuilder<FreeMemoryButton>& type) {
    type.Base<Component>()
        .Field("_titleLabel", &FreeMemoryButton::_titleLabel)
        .Handler("Click", &FreeMemoryButton::Click);
}

void FreeMemoryButton::WhenEnabled() {
    if (const Ref<FreeMemoryStatus> status = FreeMemoryStatus::Instance()) {
        _showingCounter = status->Owner().IsActive();
    }
    ShowLabel();
}

void FreeMemoryButton::ShowLabel() {
    ShowState(_titleLabel, "Free Memory Status", _showingCounter);
}

void FreeMemoryButton::Click() {
    Ref<FreeMemoryStatus> status = FreeMemoryStatus::Instance();
    if (_showingCounter) {
        if (status) {
            status->ToggleVisible(false);
        }
        _showingCounter = false;
    } else {
        if (!status) {
            const Ref<UIScreenController> screens = UIScreenController::Instance();
            if (screens && screens->popupLayer()) {
                status = FreeMemoryStatus::Create(*screens->popupLayer());
            }
        }
        if (status) {
            status->ToggleVisible(true);
            _showingCounter = true;
        }
    }
    ShowLabel();
}

}  // namespace zemlin
