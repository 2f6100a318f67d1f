/*
 * Keeps the list of running power-ups and drives their routines. `Add` puts one in the list and
 * gives it a fresh routine, `Update` steps the routines and takes out those that ended, and the
 * remaining calls act on the whole list or a part of it through one shared loop. Both loops run
 * over copies, because power-ups and listeners can call back into the collection.
 */
#include "powerups/modifiers/CharacterModifierCollection.h"

#include <algorithm>
#include <utility>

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

namespace {

// The filter for calls that concern the whole list. It is a plain function because
// `ForEachModifier` takes function pointers, which also means that lambdas passed there cannot
// capture anything.
bool Every(const CharacterModifier& /*modifier*/) {
    return true;
}

}  // namespace

// Inside this class `CoinMagnet` and most of the other kinds' names find the getter of the same
// name, so the type has to be written with `zemlin::`. `SuperSneakers` does without, as its getter
// is spelled differently.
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
        // The old routine is replaced below and never reaches its last step, so `Reset` has to
        // undo the effect in its place. The list keeps one entry and its position.
        modifier->Reset();
        Raise(ChangeType::Reset, modifier);
    } else {
        modifiers.push_back(modifier);
        Raise(ChangeType::Added, modifier);
    }
    modifier->Prepare();
    // Listeners have heard of the change by now, but the effect is not on yet: the new routine has
    // not been stepped.
    modifier->SetCurrent(modifier->Begin());
}

void CharacterModifierCollection::Update() {
    if (modifiers.empty()) {
        return;
    }
    deadModifiers.clear();
    // Over a copy: a routine may add or reset power-ups while it steps. Taken out while in use, so that a step that
    // comes back here makes a copy of its own.
    std::vector<Ref<CharacterModifier>> stepping = std::exchange(_stepping, {});
    // Copies into the room kept from the last frame, so no memory is asked for unless the list has
    // outgrown it.
    stepping.assign(modifiers.begin(), modifiers.end());
    for (const Ref<CharacterModifier>& modifier : stepping) {
        if (!modifier) {
            // Went with the runner; nothing is left to step or to undo.
            deadModifiers.push_back(modifier);
            continue;
        }
        if (modifier->Paused()) {
            // A paused power-up does not see its stop signal either; it stays in the list until it
            // is resumed and stepped.
            continue;
        }
        // Ended routines are only noted here and removed after the loop, so a power-up still
        // counts as active while the others take their step.
        if (!modifier->Current().Step()) {
            deadModifiers.push_back(modifier);
        }
    }
    // Clearing drops the references but keeps the room, which the move then hands back for the
    // next frame.
    stepping.clear();
    _stepping = std::move(stepping);
    for (const Ref<CharacterModifier>& modifier : deadModifiers) {
        // The entry goes before the event is raised, so a listener that asks `IsActive` already
        // gets false.
        std::erase(modifiers, modifier);
        Raise(ChangeType::Removed, modifier);
    }
}

bool CharacterModifierCollection::IsActive(const CharacterModifier& modifier) const {
    return std::ranges::any_of(modifiers, [&](const Ref<CharacterModifier>& active) { return active == &modifier; });
}

void CharacterModifierCollection::ForEachModifier(std::optional<ChangeType> change,
                                                  bool (*applies)(const CharacterModifier&),
                                                  void (*act)(CharacterModifier&)) {
    // Over a copy: what a power-up does, or a listener to the change, may add or remove power-ups.
    for (const Ref<CharacterModifier>& modifier : std::vector(modifiers)) {
        // An entry may have become empty since it was added; the filter must not be called on it.
        if (!modifier || !applies(*modifier)) {
            continue;
        }
        act(*modifier);
        if (change) {
            Raise(*change, modifier);
        }
    }
}

// Only leaves the signal. The effect remains on until the routine takes its next step.
void CharacterModifierCollection::Stop() {
    ForEachModifier(ChangeType::Stopped, Every,
                    [](CharacterModifier& modifier) { modifier.stop = CharacterModifier::StopSignal::STOP; });
}

// Ends the shared loop of `RunTimedEffect` just as `STOP` does, since that only compares with
// `DONT_STOP`; a kind that tells them apart has to read `stop` itself.
void CharacterModifierCollection::StopWithNoEnding() {
    ForEachModifier(ChangeType::StoppedNoEnding, Every,
                    [](CharacterModifier& modifier) { modifier.stop = CharacterModifier::StopSignal::STOP_NO_ENDING; });
}

void CharacterModifierCollection::Pause() {
    ForEachModifier(ChangeType::Paused, Every, [](CharacterModifier& modifier) { modifier.Pause(); });
}

void CharacterModifierCollection::PauseInJetpackMode() {
    ForEachModifier(
        ChangeType::Paused, [](const CharacterModifier& modifier) { return modifier.ShouldPauseInJetpack(); },
        [](CharacterModifier& modifier) { modifier.Pause(); });
}

void CharacterModifierCollection::PauseInAlternateRoutes() {
    ForEachModifier(
        ChangeType::Paused, [](const CharacterModifier& modifier) { return modifier.ShouldPauseInAlternateRoutes(); },
        [](CharacterModifier& modifier) { modifier.Pause(); });
}

void CharacterModifierCollection::Resume() {
    ForEachModifier(ChangeType::Resumed, Every, [](CharacterModifier& modifier) { modifier.Resume(); });
}

void CharacterModifierCollection::Reset() {
    ForEachModifier(ChangeType::Reset, Every, [](CharacterModifier& modifier) { modifier.Reset(); });
    // Dropped after the loop, so listeners to `Reset` still find the power-ups active. With three
    // running, three `Reset` events go out and no `Removed`.
    modifiers.clear();
}

void CharacterModifierCollection::ExpireSoon() {
    // Given no change type, the loop raises no event for a shortened timer.
    ForEachModifier(std::nullopt, Every, [](CharacterModifier& modifier) { modifier.ExpireSoon(); });
}

}  // namespace zemlin
