#include "powerups/modifiers/CharacterModifierCollection.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/CharacterModifier.h"
#include "powerups/modifiers/CoinMagnet.h"
#include "powerups/modifiers/DoubleCoins.h"
#include "powerups/modifiers/DoubleJump.h"
#include "powerups/modifiers/DoubleScoreMultiplier.h"
#include "powerups/modifiers/PlusMultiplier.h"
#include "powerups/modifiers/SuperSneakers.h"

namespace zemlin {

using ChangeType = CharacterModifierCollectionChangeType;

CharacterModifierCollection::CharacterModifierCollection()
    : coinMagnet(Scene::FindFirst<zemlin::CoinMagnet>()),
      superSneakers(Scene::FindFirst<SuperSneakers>()),
      hoverboard(Hoverboard::Instance()),
      doubleScoreMultiplier(Scene::FindFirst<zemlin::DoubleScoreMultiplier>()),
      doubleCoins(Scene::FindFirst<zemlin::DoubleCoins>()),
      doubleJump(Scene::FindFirst<zemlin::DoubleJump>()),
      plusMultiplier(Scene::FindFirst<zemlin::PlusMultiplier>()) {}

void CharacterModifierCollection::Raise(ChangeType change, const Ref<CharacterModifier>& modifier) {
    OnChanged.Raise(*this, CharacterModifierCollectionChangedEventArgs(change, modifier));
}

void CharacterModifierCollection::Add(Ref<CharacterModifier> modifier) {
    if (!modifier) {
        return;
    }
    if (std::ranges::count(modifiers, modifier) > 0) {
        modifier->Reset();
        Raise(ChangeType::Reset, modifier);
    } else {
        modifiers.push_back(modifier);
        Raise(ChangeType::Added, modifier);
    }
    modifier->Prepare();
    modifier->SetCurrent(modifier->Begin());
}

void CharacterModifierCollection::Update() {
    if (modifiers.empty()) {
        return;
    }
    deadModifiers.clear();
    // Over a copy: a routine may add or reset power-ups while it steps.
    for (const Ref<CharacterModifier>& modifier : std::vector(modifiers)) {
        if (!modifier) {
            // Went with the runner; nothing is left to step or to undo.
            deadModifiers.push_back(modifier);
            continue;
        }
        if (modifier->Paused()) {
            continue;
        }
        if (!modifier->Current().Step()) {
            deadModifiers.push_back(modifier);
        }
    }
    for (const Ref<CharacterModifier>& modifier : deadModifiers) {
        std::erase(modifiers, modifier);
        Raise(ChangeType::Removed, modifier);
    }
}

bool CharacterModifierCollection::IsActive(const CharacterModifier& modifier) const {
    return std::ranges::any_of(modifiers, [&](const Ref<CharacterModifier>& active) { return active == &modifier; });
}

void CharacterModifierCollection::Stop() {
    for (const Ref<CharacterModifier>& modifier : std::vector(modifiers)) {
        if (modifier) {
            modifier->stop = CharacterModifier::StopSignal::STOP;
            Raise(ChangeType::Stopped, modifier);
        }
    }
}

void CharacterModifierCollection::StopWithNoEnding() {
    for (const Ref<CharacterModifier>& modifier : std::vector(modifiers)) {
        if (modifier) {
            modifier->stop = CharacterModifier::StopSignal::STOP_NO_ENDING;
            Raise(ChangeType::StoppedNoEnding, modifier);
        }
    }
}

void CharacterModifierCollection::Pause() {
    for (const Ref<CharacterModifier>& modifier : std::vector(modifiers)) {
        if (modifier) {
            modifier->Pause();
            Raise(ChangeType::Paused, modifier);
        }
    }
}

void CharacterModifierCollection::PauseInJetpackMode() {
    for (const Ref<CharacterModifier>& modifier : std::vector(modifiers)) {
        if (modifier && modifier->ShouldPauseInJetpack()) {
            modifier->Pause();
            Raise(ChangeType::Paused, modifier);
        }
    }
}

void CharacterModifierCollection::PauseInAlternateRoutes() {
    for (const Ref<CharacterModifier>& modifier : std::vector(modifiers)) {
        if (modifier && modifier->ShouldPauseInAlternateRoutes()) {
            modifier->Pause();
            Raise(ChangeType::Paused, modifier);
        }
    }
}

void CharacterModifierCollection::Resume() {
    for (const Ref<CharacterModifier>& modifier : std::vector(modifiers)) {
        if (modifier) {
            modifier->Resume();
            Raise(ChangeType::Resumed, modifier);
        }
    }
}

void CharacterModifierCollection::Reset() {
    for (const Ref<CharacterModifier>& modifier : std::vector(modifiers)) {
        if (modifier) {
            modifier->Reset();
            Raise(ChangeType::Reset, modifier);
        }
    }
    modifiers.clear();
}

void CharacterModifierCollection::ExpireSoon() {
    for (const Ref<CharacterModifier>& modifier : std::vector(modifiers)) {
        if (modifier) {
            modifier->ExpireSoon();
        }
    }
}

}  // namespace zemlin
