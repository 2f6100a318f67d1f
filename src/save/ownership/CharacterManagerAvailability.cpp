/*
 * Works out which characters may be shown: those that the player owns, and those on offer by the
 * catalogue, the downloaded settings, the clock and the running event. `IsCharacterAvailable`
 * judges one character afresh at each call. `GetAvailableCharacters` instead hands out a stored
 * list, which can lag behind that answer until a caller forces a refresh.
 */
#include "data/globals/Globals.h"
#include "data/options/AgeRestriction.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/time/CDateTime.h"
#include "meta/events/ZTEventsManagerController.h"
#include "save/ownership/AvailabilityWindow.h"
#include "save/ownership/CharacterManager.h"

namespace zemlin {

namespace {

constinit FirstUse<CharacterManager::CharacterList> _characterList;

std::string KeyOf(const char* prefix, CharacterId character) {
    // The key uses the catalogue's `modelName`, not the enum name as for boards, so changing a
    // model's name also changes which downloaded settings apply to it.
    return prefix + Characters::characterData().at(character).modelName;
}

bool IsSwitchedOff(CharacterId character) {
    return AvailabilityWindow::IsSwitchedOff(KeyOf(Characters::ONLINE_SETTINGS_CHARACTER_PREFIX_EXPIRE, character));
}

bool IsFeaturedByAnEvent(CharacterId character) {
    const Shared<IEventManager> event = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    if (!event) {
        return false;
    }
    const ZTEventType type = event->GetEventType();
    // The type is tested first, so the value is read as a `CharacterId` only from an event that
    // carries one.
    return (type == ZTEventType::ExpiredLimitedCharacter || type == ZTEventType::CharacterDay) &&
           event->GetEventValue<CharacterId>() == character;
}

bool IsOffered(CharacterId character, const Characters::Model& model) {
    using enum PurchaseData::UnlockType;
    // Being within its dates is not enough for an offer. Characters already owned don't pass
    // through here, so these two exclusions don't take them off the list.
    return CharacterManager::IsCharacterAvailable(character) && model.unlockType != HiddenUntilUnlocked &&
           !(model.unlockType == Facebook && AgeRestriction::isRestricted());
}

}  // namespace

DateTime CharacterManager::DefaultExpirationDateForCharacter(CharacterId character) {
    const DateTime date = Characters::characterData().at(character).defaultExpirationDate;
    // `Min` means that no end was set, and becomes `Max` so that the character doesn't count as
    // expired from the start.
    return date == DateTime::Min() ? DateTime::Max() : date;
}

DateTime CharacterManager::CharacterStartAvailabilityDate(CharacterId character) {
    return AvailabilityWindow::DownloadedDate(KeyOf(Characters::ONLINE_SETTINGS_CHARACTER_PREFIX_START, character),
                                              Characters::characterData().at(character).defaultStartDate,
                                              DateTime::Min());
}

DateTime CharacterManager::CharacterExpirationDate(CharacterId character) {
    const DateTime builtIn = DefaultExpirationDateForCharacter(character);
    return AvailabilityWindow::DownloadedDate(KeyOf(Characters::ONLINE_SETTINGS_CHARACTER_PREFIX_EXPIRE, character),
                                              builtIn, builtIn);
}

Duration CharacterManager::CharacterExpirationTimespan(CharacterId character) {
    const DateTime end = CharacterExpirationDate(character);
    // `Min` is no real end here, and subtracting the clock from it would give a huge negative
    // span.
    return end == DateTime::Min() ? Duration() : end - CDateTime::Now();
}

bool CharacterManager::IsCharacterAvailable(CharacterId character) {
    if (Globals::DEBUG_ALL_CHARS || Globals::DEBUG_DISPLAY_ALL_CHARS ||
        !Characters::characterData().at(character).hasOnlineSettings) {
        return true;
    }
    // Asked before the event, so a running event can't bring back a character that is switched
    // off.
    if (IsSwitchedOff(character)) {
        return false;
    }
    const DateTime now = CDateTime::Now();
    // A featured character is available outside its dates as well. The date comparisons are strict
    // at both ends.
    return IsFeaturedByAnEvent(character) ||
           (CharacterStartAvailabilityDate(character) < now && now < CharacterExpirationDate(character));
}

const CharacterManager::CharacterList& CharacterManager::GetAvailableCharacters(bool forceRefresh) {
    // An empty list counts as not made yet. The result refers to the stored list, so a later
    // refresh replaces its contents under a caller that kept the reference, and iterators into it
    // don't survive.
    if (forceRefresh || _characterList->empty()) {
        *_characterList = GenerateAvailableCharacters();
    }
    return *_characterList;
}

CharacterManager::CharacterList CharacterManager::GenerateAvailableCharacters() {
    CharacterList characters;
    // The list follows the catalogue's display order, and holds copies of the models.
    for (const CharacterId character : Characters::characterOrder()) {
        const Characters::Model& model = Characters::characterData().at(character);
        if (IsCharacterOwned(character, model) || IsOffered(character, model)) {
            characters.emplace_back(character, model);
        }
    }
    return characters;
}

}  // namespace zemlin
