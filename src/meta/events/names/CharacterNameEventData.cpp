/*
 * Lists the fields of the character-name event's progress for reflection, tying each member to a
 * text name.
 */
#include "meta/events/names/CharacterNameEventData.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void CharacterNameEventData::Describe(TypeBuilder<CharacterNameEventData>& type) {
    // The names are plain strings, independent of the members. A member can be renamed freely, but
    // changing its string means that data written under the old name no longer matches.
    type.Field("currentCharacter", &CharacterNameEventData::currentCharacter)
        .Field("collectedLetterIndex", &CharacterNameEventData::collectedLetterIndex)
        .Field("skippedCharacters", &CharacterNameEventData::skippedCharacters)
        .Field("wasLastCharacterCompleted", &CharacterNameEventData::wasLastCharacterCompleted)
        .Field("completedCharacters", &CharacterNameEventData::completedCharacters)
        .Field("charactersList", &CharacterNameEventData::charactersList)
        .Field("categoryWordsList", &CharacterNameEventData::categoryWordsList)
        .Field("eventID", &CharacterNameEventData::eventID)
        .Field("eventCategory", &CharacterNameEventData::eventCategory);
}

}  // namespace zemlin
