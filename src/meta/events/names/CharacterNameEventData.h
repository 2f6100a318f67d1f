#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogues/CharacterId.h"
#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"
#include "meta/events/ZTEventCategory.h"

namespace zemlin {

/// Progress in the event where the player collects the letters of characters' names.
struct CharacterNameEventData {
    static void Describe(TypeBuilder<CharacterNameEventData>& type);

    static constexpr int DEFAULT_VALUE_FOR_COLLECT = -1;

    CharacterId currentCharacter = CharacterId::slick;
    int collectedLetterIndex = DEFAULT_VALUE_FOR_COLLECT;  ///< Of the last letter collected.
    int skippedCharacters = 0;
    bool wasLastCharacterCompleted = false;
    int completedCharacters = 0;
    std::vector<CharacterId> charactersList;
    /// A text key for each character's word, or "" for its own name. None for an event without a category,
    /// which a reload turns into an empty list.
    std::optional<std::vector<std::string>> categoryWordsList = std::vector<std::string>();
    std::int64_t eventID = 0;
    ZTEventCategory eventCategory = ZTEventCategory::Cat1;
};

}  // namespace zemlin
