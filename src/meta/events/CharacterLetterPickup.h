#pragma once

#include <optional>

#include "engine/scene/Routine.h"
#include "meta/events/CharacterNameEventManager.h"
#include "meta/hunts/LetterPickup.h"

namespace zemlin {

/// A letter of the character-name event's word on the track. It takes the letter that the event wants next when its
/// track object comes into play, and reports it when the runner collects it. The letter does not change afterwards.
class CharacterLetterPickup : public LetterPickup {
public:
    static void Describe(TypeBuilder<CharacterLetterPickup>& type);

    void SetLetter(char16_t letter) { ShowLetter(letter); }
    bool HasDailyLetter() const { return _letterChar != NO_LETTER; }

    static bool IsCharacterNameEventActive();
    /// The event runs and wants letters while the player runs with its current character.
    static bool IsCharacterLetterPickupSpawnable();
    std::optional<char16_t> GetNextCharacterLetterToSpawn() const;
    void ReportLetterWasPickedup();
    /// For the pickup controller, when the runner collects this pickup.
    void Reward();
    Routine RewardCoroutine();
    /// Stops following the event once it has ended or the word is complete.
    void DeactivatePickupIfEventHasCompleted();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void CharacterNameEventManager_OnLetterCollected(CharacterNameEventManager& manager,
                                                     const CharacterNameEventManager::LetterCollectedEventArgs& args);
    void ZTEventsManagerController_OnZTEventChangedHandler();
};

}  // namespace zemlin
