/*
 * Supplies the character-specific parts that the shared comeback event code works with: the
 * enumeration, ownership test, name lookup, second description text and error message. Items
 * travel as plain int there, so both lambdas cast back to CharacterId before asking about the
 * character.
 */
#include "meta/events/ExpiredLimitedCharacterEventManager.h"

#include "data/texts/StringID.h"
#include "save/ownership/CharacterManager.h"

namespace zemlin {

ExpiredLimitedCharacterEventManager::ExpiredLimitedCharacterEventManager()
    : ExpiredLimitedEventManager(
          ZTEventType::ExpiredLimitedCharacter,
          {
              .type = EnumTableOf(CharacterId()),
              .isOwned =
                  [](int character) { return CharacterManager::IsCharacterOwned(static_cast<CharacterId>(character)); },
              .name = [](int character) { return CharacterName(static_cast<CharacterId>(character)); },
              .descriptionSecond = StringID::EVENTS_POPUP_DESCRIPTION_SECOND_TITLE_LIMITED_CHAR,
              .missingError =
                  "ExpiredLimitedCharacterEventManager - GetPopupDescription: The Character type does not exist.",
          }) {}

}  // namespace zemlin
