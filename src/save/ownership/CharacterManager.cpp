/*
 * Applies the rules of owning characters, outfits and tokens directly to the collections in
 * `InventorySave` and `UserSave`. Tokens come in through `CollectToken`, and
 * `HandleUnlockForToken` turns them into a character and then into outfits, by way of the same
 * unlock methods that a purchase uses. Questions read through a helper that falls back to a
 * default, so asking adds no entries to the save. Changes are announced by events once the new
 * state is in place.
 */
#include "save/ownership/CharacterManager.h"

#include <algorithm>

#include "analytics/Flurry.h"
#include "data/catalogues/Outfits.h"
#include "data/globals/Globals.h"
#include "data/texts/Strings.h"
#include "engine/runtime/text/Text.h"
#include "foundation/application/PlatformManager.h"
#include "meta/rewards/CelebrationReward.h"
#include "save/facades/InventorySave.h"
#include "save/facades/UserSave.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

using UnlockType = PurchaseData::UnlockType;

const Characters::Model& ModelOf(CharacterId character) {
    return Characters::characterData().at(character);
}

template <class Entry>
Entry EntryOrDefault(const OrderedMap<CharacterId, Entry>& map, CharacterId character) {
    // `operator[]` would insert an entry for a character that was merely asked about. A character
    // without one has 0 tokens, no unlocked outfits and selection 0.
    return map.contains(character) ? map.at(character) : Entry();
}

template <class Item>
bool Holds(const std::vector<Item>& list, Item item) {
    return std::ranges::find(list, item) != list.end();
}

template <class Item>
void AddOnce(std::vector<Item>& list, Item item) {
    // Keeps the lists free of duplicates, so unlocking something a second time leaves the save as
    // it is.
    if (!Holds(list, item)) {
        list.push_back(item);
    }
}

/// What it cost, or none if the tokens pay for nothing.
std::optional<int> UnlockNextWithTokens(CharacterId character, int tokens) {
    if (!CharacterManager::IsCharacterOwned(character)) {
        const int price = ModelOf(character).Price;
        if (tokens < price) {
            return std::nullopt;
        }
        CharacterManager::UnlockCharacter(character, false);
        return price;
    }
    // Moved on by one, because index 0 is the character's own look: an answer of 0 from the
    // catalogue means outfit index 1. When there is no outfit at the resulting index, nothing is
    // left to buy.
    const int outfitIndex = Outfits::GetNextTokenUnlockableOutfitIndex(character) + 1;
    const std::optional<Outfit> outfit = Outfits::GetOutfitForCharacter(character, outfitIndex);
    if (!outfit || tokens < outfit->price) {
        return std::nullopt;
    }
    CharacterManager::UnlockOutfit(character, outfitIndex);
    return outfit->price;
}

}  // namespace

void CharacterManager::Init() {
    AppRefreshHandler::hasRefreshed.Add(&OnHasRefreshed);
    CheckResetTokensForUnlockedCharacters();
}

void CharacterManager::OnHasRefreshed(RefreshType type) {
    // It is enough to call this on each data refresh, as the flag in the save stops a second run
    // from clearing tokens that were collected since.
    if (type == RefreshType::Data) {
        CheckResetTokensForUnlockedCharacters();
    }
}

void CharacterManager::CheckResetTokensForUnlockedCharacters() {
    if (UserSave::hasResetTokensForUnlockedCharacters()) {
        return;
    }
    auto& tokens = InventorySave::collectedCharacterTokens();
    for (const CharacterId character : InventorySave::unlockedCharacters()) {
        // `contains` comes first so that the assignment adds no entries. Tokens held for an owned
        // character of another unlock type are left alone.
        if (tokens.contains(character) && ModelOf(character).unlockType == UnlockType::Tokens) {
            tokens[character] = 0;
        }
    }
    // Set even when there was nothing to clear. Without it, tokens that the player is gathering
    // for an outfit would be wiped by the next call.
    UserSave::SetHasResetTokensForUnlockedCharacters(true);
}

bool CharacterManager::IsCharacterOwned(CharacterId character) {
    return IsCharacterOwned(character, ModelOf(character));
}

// Takes the model from callers that already have it, such as the walk over the catalogue, and so
// saves a second lookup.
bool CharacterManager::IsCharacterOwned(CharacterId character, const Characters::Model& model) {
    return Globals::DEBUG_ALL_CHARS || model.unlockType == UnlockType::AlwaysUnlocked ||
           Holds(InventorySave::unlockedCharacters(), character);
}

void CharacterManager::UnlockCharacter(CharacterId character, bool unlockedByRestore) {
    // The list changes before the event, so handlers find the character owned. For a character
    // that was owned before, the list stays the same but the log entry and the event are repeated.
    AddOnce(InventorySave::unlockedCharacters(), character);
    Flurry::LogEventWithAParameter(Flurry::EVENT_CHARACTER_UNLOCKED, Flurry::EVENT_ARGKEY_ID,
                                   Text::ToLower(Strings::Get(ModelOf(character).name)));
    characterUnlocked.Raise(character, unlockedByRestore);
}

void CharacterManager::LockCharacter(CharacterId character) {
    // Outfits, tokens and the outfit selection stay in the save. A character of type
    // `AlwaysUnlocked` still counts as owned afterwards.
    std::erase(InventorySave::unlockedCharacters(), character);
}

int CharacterManager::GetCollectedTokens(CharacterId character) {
    return EntryOrDefault(InventorySave::collectedCharacterTokens(), character);
}

int CharacterManager::AmountOfUsefulTokens(CharacterId character) {
    // Sums the price of a character not yet owned and of its locked token outfits, then takes off
    // what is collected. With a price of 50, one such outfit at 30 and 60 tokens collected, 20
    // more are useful. The loop ends at the first index without an outfit, so outfit indices must
    // run on from 1 without a gap.
    int needed = IsCharacterOwned(character) ? 0 : ModelOf(character).Price;
    for (int index = 1; const std::optional<Outfit> outfit = Outfits::GetOutfitForCharacter(character, index);
         ++index) {
        if (outfit->unlockType == UnlockType::Tokens && !IsOutfitUnlocked(character, index)) {
            needed += outfit->price;
        }
    }
    return needed - GetCollectedTokens(character);
}

bool CharacterManager::IsTokenUseful(CharacterId character, const CelebrationReward& /*currentReward*/,
                                     bool /*isDoubling*/) {
    int pending = 0;
    for (const Shared<CelebrationReward>& reward : InventorySave::pendingRewards()) {
        if (reward->rewardType == CelebrationRewardType::token && reward->characterId == character) {
            pending += reward->amount;
        }
    }
    // Strict, because queued tokens are spoken for: with 20 useful and 20 pending, one more would
    // have no use. The floor of 0 matters for a surplus, as -5 useful against -10 pending would
    // otherwise count as useful.
    return AmountOfUsefulTokens(character) > std::max(pending, 0);
}

void CharacterManager::CollectToken(CharacterId character, int amount) {
    InventorySave::collectedCharacterTokens()[character] += amount;
    // Raised before anything is spent, so handlers read the count with the new tokens in it.
    characterTokenCollected.Raise(character);
    HandleUnlockForToken(character);
}

void CharacterManager::HandleUnlockForToken(CharacterId character) {
    // Each round buys one thing. With 100 tokens, a character at 50 and outfits at 30 and 40, it
    // buys the character and the first outfit, then stops with 20 left.
    while (GetCollectedTokens(character) > 0) {
        const std::optional<int> cost = UnlockNextWithTokens(character, GetCollectedTokens(character));
        if (!cost) {
            return;
        }
        // The unlock event has been raised by now, so its handlers still read the count from
        // before this subtraction.
        InventorySave::collectedCharacterTokens()[character] -= *cost;
    }
}

void CharacterManager::UnlockOutfit(CharacterId character, int outfitIndex) {
    AddOnce(InventorySave::unlockedOutfits()[character], outfitIndex);
    outfitUnlocked.Raise(character, outfitIndex);
}

bool CharacterManager::IsOutfitUnlocked(CharacterId character, int outfitIndex) {
    return outfitIndex == 0 || Globals::DEBUG_ALL_CHARS ||
           Holds(EntryOrDefault(InventorySave::unlockedOutfits(), character), outfitIndex);
}

int CharacterManager::GetOutfitIndex(CharacterId character) {
    const int selected = EntryOrDefault(InventorySave::selectedOutfits(), character);
    // A saved index that the catalogue doesn't know falls back to the character's own look. The
    // save is not corrected.
    return Outfits::GetOutfitForCharacter(character, selected) ? selected : 0;
}

void CharacterManager::SetOutfitSelectionIndex(CharacterId character, int outfitIndex) {
    // The check only logs, and only in the editor. An index that is too great is still stored
    // below, and `GetOutfitIndex` answers 0 for it as long as the catalogue has no such outfit.
    if (PlatformManager::IsEditor() && (outfitIndex < 0 || outfitIndex > Outfits::GetThemeCount(character))) {
        QuexDebug::LogErrorFormat("The outift index is too great {0} for character: {1}", outfitIndex,
                                  EnumName(character));
    }
    if (outfitIndex > 0) {
        // A character that has an entry keeps its place in it, so that the save stays the same when nothing changed.
        InventorySave::selectedOutfits()[character] = outfitIndex;
    } else {
        // The own look is saved as a missing entry, which `GetOutfitIndex` reads as 0.
        InventorySave::selectedOutfits().erase(character);
    }
}

bool CharacterManager::HasCharacterBeenSeen(CharacterId character) {
    // Only characters new in this update need a record; the others count as seen without one.
    return !ModelOf(character).isNewInThisUpdate || EntryOrDefault(UserSave::hasCharacterBeenSeen(), character);
}

void CharacterManager::MarkCharacterAsSeen(CharacterId character) {
    UserSave::hasCharacterBeenSeen()[character] = true;
}

}  // namespace zemlin
