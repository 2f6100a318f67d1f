/*
 * Gives a track pickup the next letter that the character-name event wants, and reports that
 * letter when it is collected. On activation it asks the controller for the active manager, takes
 * a letter and subscribes to two events, and on deactivation it unsubscribes. Either event makes
 * it check whether the word still needs letters. The manager is fetched anew each time and not
 * held, because the controller may replace it at any look.
 */
#include "meta/events/names/CharacterLetterPickup.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/frames/CoroutineUtil.h"
#include "meta/events/ZTEventsManagerController.h"
#include "run/stats/GameStats.h"

namespace zemlin {

ENGINE_REGISTER(CharacterLetterPickup);

namespace {

Shared<CharacterNameEventManager> ActiveManager() {
    return ZTEventsManagerController::instance().GetTypeOfActiveEventManager<CharacterNameEventManager>();
}

}  // namespace

void CharacterLetterPickup::Describe(TypeBuilder<CharacterLetterPickup>& type) {
    type.Base<LetterPickup>();
}

void CharacterLetterPickup::SetLetter(char16_t letter) {
    _characterLetter = letter;
    constexpr char16_t LAST_SINGLE_BYTE = 0x7F;
    // The base takes a single byte, so only letters up to 0x7F go through. 'A' (0x41) is passed on
    // as it is; 'Ä' (0xC4) becomes `NO_LETTER` for the base, while the full letter stays in
    // `_characterLetter`.
    LetterPickup::SetLetter(letter <= LAST_SINGLE_BYTE ? static_cast<char>(letter) : NO_LETTER);
}

bool CharacterLetterPickup::IsCharacterNameEventActive() {
    return static_cast<bool>(ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::CharacterName));
}

bool CharacterLetterPickup::IsCharacterLetterPickupSpawnable() {
    // Asked by type first, since `ActiveManager` logs an error whenever an event of another class
    // is active, which is a normal state here.
    if (!IsCharacterNameEventActive()) {
        return false;
    }
    const Shared<CharacterNameEventManager> manager = ActiveManager();
    return manager && manager->ShouldSpawnLetters();
}

std::optional<char16_t> CharacterLetterPickup::GetNextCharacterLetterToSpawn() const {
    // The dereference relies on the check in the same expression, which has just found an active
    // manager of this class.
    return IsCharacterLetterPickupSpawnable() ? ActiveManager()->NextLetterToSpawn() : std::nullopt;
}

void CharacterLetterPickup::ReportLetterWasPickedup() {
    // The event may have ended since the letter was put on the track, and the letter then counts
    // for nothing.
    if (!IsCharacterNameEventActive()) {
        return;
    }
    if (const Shared<CharacterNameEventManager> manager = ActiveManager()) {
        manager->NotifyLetterCollected(_characterLetter);
    }
}

void CharacterLetterPickup::Reward() {
    // Counted before the event is asked, so the statistic rises even when the report below finds
    // no active event.
    GameStats::Instance().CharacterLetterPickupsCollectedIncrement();
    CoroutineUtil::StartCoroutine(RewardCoroutine());
}

Routine CharacterLetterPickup::RewardCoroutine() {
    ReportLetterWasPickedup();
    co_await NextFrame();
}

void CharacterLetterPickup::OnActivate() {
    LetterPickup::OnActivate();
    // Leaves before subscribing, so a pickup that the event does not want never hears from it.
    if (!IsCharacterLetterPickupSpawnable()) {
        return;
    }
    if (const std::optional<char16_t> letter = GetNextCharacterLetterToSpawn()) {
        SetLetter(*letter);
    }
    // Both events are static and outlive the pickup's time in play, so `OnDeactivate` must remove
    // exactly the two handlers added here.
    CharacterNameEventManager::OnLetterCollected.Add(
        this, &CharacterLetterPickup::CharacterNameEventManager_OnLetterCollected);
    ZTEventsManagerController::OnZTEventChangedHandler.Add(
        this, &CharacterLetterPickup::ZTEventsManagerController_OnZTEventChangedHandler);
}

void CharacterLetterPickup::OnDeactivate() {
    LetterPickup::OnDeactivate();
    CharacterNameEventManager::OnLetterCollected.Remove(
        this, &CharacterLetterPickup::CharacterNameEventManager_OnLetterCollected);
    ZTEventsManagerController::OnZTEventChangedHandler.Remove(
        this, &CharacterLetterPickup::ZTEventsManagerController_OnZTEventChangedHandler);
}

void CharacterLetterPickup::DeactivatePickupIfEventHasCompleted() {
    const Shared<CharacterNameEventManager> manager = ActiveManager();
    // No manager means that the event is over or that one of another class has taken its place.
    if (!manager || manager->HasCompletedCollectionForSelectedCharacter()) {
        // When one of the two handlers leads here, this removes the subscriptions while that same
        // event is still being raised.
        OnDeactivate();
    }
}

void CharacterLetterPickup::CharacterNameEventManager_OnLetterCollected(
    CharacterNameEventManager& /*manager*/, const CharacterNameEventManager::LetterCollectedEventArgs& /*args*/) {
    DeactivatePickupIfEventHasCompleted();
}

void CharacterLetterPickup::ZTEventsManagerController_OnZTEventChangedHandler() {
    // The change event also follows looks that kept the same manager, so the state is checked and
    // the end is not taken for granted.
    DeactivatePickupIfEventHasCompleted();
}

}  // namespace zemlin
