/*
 * Runs a timed effect over one static flag and announces to ScoreMultiplierInfo when the effect
 * starts or stops. Begin passes the start and stop handlers to RunTimedEffect; stopping also
 * restores the colour of the in-run label.
 */
#include "powerups/modifiers/PlusMultiplier.h"

#include "data/score/ScoreMultiplierInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "ui/Navigation.h"
#include "ui/ingame/IngameScreen.h"

namespace zemlin {

ENGINE_REGISTER(PlusMultiplier);

namespace {

constinit Ref<PlusMultiplier> instance;

}  // namespace

void PlusMultiplier::Describe(TypeBuilder<PlusMultiplier>& type) {
    type.Base<CharacterModifier>();
}

Ref<PlusMultiplier> PlusMultiplier::Instance() {
    if (!instance) {
        instance = Scene::FindFirst<PlusMultiplier>();
    }
    return instance;
}

void PlusMultiplier::WhenCreated() {
    instance = Ref<PlusMultiplier>(this);
}

void PlusMultiplier::WhenDestroyed() {
    CharacterModifier::WhenDestroyed();
    // Only the instance that holds the slot empties it, so a successor already registered stays
    // reachable.
    if (instance == this) {
        instance = nullptr;
    }
}

void PlusMultiplier::SetPlusMultiplierEnabled(bool enabled) {
    _plusMultiplierEnabled = enabled;
    // Raised on every call, even when the value is the one already set.
    ScoreMultiplierInfo::TriggerOnScoreMultiplierChanged();
}

void PlusMultiplier::ResetLabelColour() {
    const std::optional<std::string> top = Navigation::GetTopScreenName();
    // No top screen means no label to recolour. A top screen of another kind, or one not in the
    // cache, ends the same way below.
    if (!top) {
        return;
    }
    const Ref<SceneObject> screen = Navigation::GetScreenFromCache(*top);
    if (const Ref<IngameScreen> ingame = screen ? screen->Get<IngameScreen>() : nullptr) {
        ingame->ResetMultiplierLabelColour();
    }
}

void PlusMultiplier::ChangeTheMultiplier() {
    ScoreMultiplierInfo::TriggerOnScoreMultiplierChanged();
}

Routine PlusMultiplier::Begin() {
    return RunTimedEffect({.type = UpgradeType::plusMultiplier,
                           .mysteryTriggered = true,
                           .endsAtZero = false,
                           .switchOn = {this, &PlusMultiplier::StartPlusMultiplier},
                           .switchOff = {this, &PlusMultiplier::StopPlusMultiplier}});
}

void PlusMultiplier::Reset() {
    CharacterModifier::Reset();
    _plusMultiplierEnabled = false;
}

void PlusMultiplier::StartPlusMultiplier() {
    ShowPowerupMessage(UpgradeType::plusMultiplier);
    SetPlusMultiplierEnabled(true);
}

void PlusMultiplier::StopPlusMultiplier() {
    // The flag goes down before the announcement, so a listener that reads it in response finds
    // the effect already over.
    _plusMultiplierEnabled = false;
    ResetLabelColour();
    ScoreMultiplierInfo::TriggerOnScoreMultiplierChanged();
}

}  // namespace zemlin
