#pragma once

#include <optional>

#include "engine/scene/Routine.h"
#include "meta/events/names/CharacterNameEventManager.h"
#include "meta/hunts/letters/LetterPickup.h"

namespace zemlin {

/// A letter of the character-name event's word on the track. It takes the letter that the event wants next when its
/// track object comes into play, and reports it when the runner collects it. The letter does not change afterwards.
class CharacterLetterPickup : public LetterPickup {
public:
    static void Describe(TypeBuilder<CharacterLetterPickup>& type);

    /// The mesh shows only the letters that it has, from 'A' on; any other letter is still carried and reported.
    void SetLetter(char16_t letter);
    bool HasDailyLetter() const { return _characterLetter != NO_LETTER; }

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

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void CharacterNameEventManager_OnLetterCollected(CharacterNameEventManager& manager,
                                                     const CharacterNameEventManager::LetterCollectedEventArgs& args);
    void ZTEventsManagerController_OnZTEventChangedHandler();

    /// The word's letter, which the base's single byte could not hold beyond plain capitals.
    char16_t _characterLetter = NO_LETTER;
};

}  // namespace zemlin
