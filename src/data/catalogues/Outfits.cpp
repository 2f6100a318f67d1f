/*
 * Answers which outfits a character has and which one tokens unlock next. The queries go through
 * `TryGetOutfitsForCharacter`, which joins the character's sets from the shared asset into a fresh
 * list, so callers hold copies. Indexes and positions differ by one, and the two token queries
 * return positions: add 1 before passing a result to `GetOutfitForCharacter`. Only the search for
 * the next token outfit also looks at what the player owns.
 */
#include "data/catalogues/Outfits.h"

#include <algorithm>

#include "engine/assets/ContentMarks.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "save/ownership/CharacterManager.h"

namespace zemlin {

namespace {

constinit Ref<Outfits> _instance;

// For callers that needn't tell a character without a set from one with an empty list.
std::vector<Outfit> ListOf(CharacterId character) {
    return Outfits::TryGetOutfitsForCharacter(character).value_or(std::vector<Outfit>());
}

bool CostsTokens(const Outfit& outfit) {
    return outfit.unlockType == PurchaseData::UnlockType::Tokens;
}

}  // namespace

ENGINE_REGISTER(Outfits);

void Outfit::Describe(TypeBuilder<Outfit>& type) {
    type.QualifiedName("Info.Outfit")
        .Field("buttonBgColor", &Outfit::buttonBgColor)
        .Field("buttonIconColor", &Outfit::buttonIconColor)
        .Field("unlockType", &Outfit::unlockType)
        .Field("uiPriority", &Outfit::uiPriority)
        .Field("isNewInThisUpdate", &Outfit::isNewInThisUpdate)
        .Field("price", &Outfit::price)
        .Field("title", &Outfit::title, NameOf{"text key"});
}

void OutfitSet::Describe(TypeBuilder<OutfitSet>& type) {
    type.QualifiedName("Info.OutfitSet")
        .Field("outfitList", &OutfitSet::outfitList)
        .Field("_serializedCharacter", &OutfitSet::_serializedCharacter);
}

CharacterId OutfitSet::characterId() const {
    // Parsed on first use and then kept, so a later change to the stored name alone would go
    // unnoticed. A parse that throws leaves the cache empty, and the next call throws again.
    if (!_parsedId) {
        _parsedId = ParseEnum<CharacterId>(_serializedCharacter);
    }
    return *_parsedId;
}

void OutfitSet::SetCharacterId(CharacterId character) {
    // Both are written so that the cached id and the name that gets serialized agree.
    _parsedId = character;
    _serializedCharacter = EnumName(character);
}

bool OutfitSet::HasOutfitWithName(std::string_view outfitName) const {
    return std::ranges::find(outfitList, outfitName, &Outfit::title) != outfitList.end();
}

void Outfits::Describe(TypeBuilder<Outfits>& type) {
    type.QualifiedName("Info.Outfits").Base<Asset>().Field("outfitSets", &Outfits::outfitSets);
}

Ref<Outfits> Outfits::instance() {
    if (!_instance) {
        _instance = Resources::Load<Outfits>("Info/Outfits");
    }
    return _instance;
}

bool Outfits::HasCharacter(CharacterId character) {
    return TryGetOutfitsForCharacter(character).has_value();
}

int Outfits::GetThemeCount(CharacterId character) {
    return static_cast<int>(ListOf(character).size());
}

std::optional<std::vector<Outfit>> Outfits::TryGetOutfitsForCharacter(CharacterId character) {
    std::optional<std::vector<Outfit>> outfits;
    for (const OutfitSet& set : instance()->outfitSets) {
        if (set.characterId() != character) {
            continue;
        }
        // Created by the first matching set, even one with no outfits; that keeps "no set" apart
        // from "nothing in it". With sets of two and one outfits, the second set's outfit gets
        // index 3.
        if (!outfits) {
            outfits.emplace();
        }
        outfits->insert(outfits->end(), set.outfitList.begin(), set.outfitList.end());
    }
    return outfits;
}

std::optional<Outfit> Outfits::GetOutfitForCharacter(CharacterId character, int outfitIndex) {
    const std::vector<Outfit> outfits = ListOf(character);
    // Index 0, the character's own look, has no entry and gives none. With three outfits, 1 to 3
    // are valid.
    if (outfitIndex < 1 || outfitIndex > std::ssize(outfits)) {
        return std::nullopt;
    }
    return outfits[outfitIndex - 1];
}

int Outfits::GetOutfitRequirementIndex(CharacterId character, int outfitIndex) {
    const std::optional<Outfit> wanted = GetOutfitForCharacter(character, outfitIndex);
    if (!wanted || !CostsTokens(*wanted)) {
        return NO_POSITION;
    }
    const std::vector<Outfit> outfits = ListOf(character);
    // Walks down from the next lower priority, so the closest one wins, and the first in the list
    // on a tie. With token outfits of priorities 0, 2 and 5, index 3 tries 4 and 3, then finds 2
    // at position 1. Priority 0 has no requirement.
    for (int rank = wanted->uiPriority - 1; rank >= 0; --rank) {
        for (int position = 0; position < std::ssize(outfits); ++position) {
            if (outfits[position].uiPriority == rank && CostsTokens(outfits[position])) {
                return position;
            }
        }
    }
    return NO_POSITION;
}

int Outfits::GetNextTokenUnlockableOutfitIndex(CharacterId character) {
    const std::vector<Outfit> outfits = ListOf(character);
    // Tokens go towards outfits only once the character itself is owned.
    if (outfits.empty() || !CharacterManager::IsCharacterOwned(character)) {
        return NO_POSITION;
    }
    int next = NO_POSITION;
    for (int position = 0; position < std::ssize(outfits); ++position) {
        // `IsOutfitUnlocked` takes an index, hence the 1 added to the position.
        if (!CostsTokens(outfits[position]) || CharacterManager::IsOutfitUnlocked(character, position + 1)) {
            continue;
        }
        // Strictly lower, so the earlier outfit wins a tie. With token outfits of priorities 3, 1
        // and 2, the second already unlocked, the result is position 2.
        if (next == NO_POSITION || outfits[position].uiPriority < outfits[next].uiPriority) {
            next = position;
        }
    }
    return next;
}

}  // namespace zemlin
