#pragma once

// The character-name event runs over a list of characters. For the current one, the letters of a word (its name, or
// in a category event a word of the category) turn up one at a time on the track, but only while the player runs
// with that character; spelling the word wins a super mystery box, and the player moves on to the next character. A
// character that the player cannot run with may be skipped, for keys at a price that rises with each skip or for a
// video. The event is over for the player once the last character's word is complete.
//
// The progress lives in the save and belongs to one event id: a manager made for the same id goes on with it, one for
// a new id starts a new list. Main thread only.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogues/CharacterId.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "meta/events/EventManagerBase.h"
#include "meta/events/ZTEventCategory.h"
#include "meta/events/names/CharacterNameEventData.h"

namespace zemlin {

class CharacterNameEventManager : public EventManagerBase {
public:
    static constexpr std::string_view NAME = "CharacterNameEventManager";

    /// Left out of a word before it is spelled.
    static constexpr std::u16string_view FILTERED_CHARACTERS = u" ";

    static constexpr std::string_view ONLINE_SETTING_DESCRIPTION_FIRST_UNLOCK_CHARATER_NAME =
        "event_popup_description_first_unlock_character_name";
    static constexpr std::string_view ONLINE_SETTING_DESCRIPTION_SECOND_UNLOCK_CHARACTER_NAME =
        "event_popup_description_second_unlock_character_name";
    static constexpr std::string_view ONLINE_SETTING_DESCRIPTION_FIRST_SELECT_CHARACTER_NAME =
        "event_popup_description_first_select_character_name";
    static constexpr std::string_view ONLINE_SETTING_DESCRIPTION_SECOND_SELECT_CHARACTER_NAME =
        "event_popup_description_second_select_character_name";

    struct LetterCollectedEventArgs {
        char16_t CharacterCollected = 0;

        std::string ToString() const;
    };

    /// For every letter that a run reports, whether it counted or not.
    static inline constinit Event<CharacterNameEventManager&, const LetterCollectedEventArgs&> OnLetterCollected;
    static inline constinit Event<CharacterId, int /*keys*/> OnCharacterSkippedWithKeys;
    static inline constinit Event<CharacterId> OnCharacterSkippedWithVideo;

    /// A place in a row of characters: a character, or a gap that a limited character fills.
    using Slot = std::optional<CharacterId>;
    using Row = std::span<const Slot>;

    CharacterNameEventManager() : EventManagerBase(ZTEventType::CharacterName) {}

    static Shared<CharacterNameEventManager> Create(ZTEventType type, std::int64_t id);

    // Progress.

    /// With an id below 1 there is no progress, and the event is not active.
    void Initialize(ZTEventType type, std::int64_t id);
    /// Words that are no longer texts become the character's name; a letter index beyond its word starts it over.
    void CheckIfDataIsValid();
    Shared<CharacterNameEventData> InitCharacterNameEventData() const;
    void SaveProgress() override;
    void UnHookFromGameEvents();
    void ResetCollectProgress();

    /// A run picked the letter up. Only the word's next letter counts.
    void NotifyLetterCollected(char16_t letter);
    /// Moves on to the next character, counting the current one as completed or skipped.
    void SkipCurrentCharacter();
    /// Pays for a skip; the caller has checked the price, and skips afterwards.
    void UseKeysToSkip();
    void LogWatchedAdToSkip();

    // Queries.

    bool ShouldSpawnLetters() const;
    std::optional<char16_t> NextLetterToSpawn() const;
    int GetAmountOfCollectedLetters() const;
    /// None without progress.
    const std::vector<CharacterId>* GetCharacterList() const;
    /// The current character with its neighbours.
    std::vector<CharacterId> GetCharactersToDisplay() const;
    std::vector<CharacterId> TrimEventCharactersList(const std::vector<CharacterId>& characters) const;
    std::optional<CharacterId> GetNextCharacterToDisplay() const;

    bool IsFirstCharacterSelected() const;
    bool IsLastCharacterSelected() const;
    bool IsShowingFirstElement() const;
    bool IsShowingLastElement() const;
    bool HasLastCharacterBeenCompleted() const;
    bool ShouldShowTheCompletedSign() const;
    bool SelectedCharacterMatchesFocusedCharacter() const;
    bool HasCompletedCollectionForSelectedCharacter() const;
    bool IsAbleToSkip() const;
    bool CanAffordToSkip() const;
    int GetNumberOfKeysToSkip() const;

    std::string GetWordForCharacter(CharacterId character) const;
    std::string GetCharacterDisplayName(CharacterId character) const;
    /// The word's letters in upper case, without the filtered characters.
    std::u16string GetCharacterNameArray(CharacterId character) const;
    static std::u16string FilterCharacterName(std::string_view text);
    int GetLastSelectedThemeForCharacterType(CharacterId character) const;
    ZTEventCategory GetEventCategory() const;
    std::string GetDescriptionTitleForCharacterNotOwned() const;

    bool IsEventActive() const override;
    void GetPopupTitle(std::string& firstLine, std::string& secondLine) const override;
    void GetPopupDescription(std::string& firstTitle, std::string& secondTitle) const override;
    void GetRibbonDescription(std::string& firstLine, std::string& secondLine, std::string& thirdLine) const override;

    // The lists that a new event's progress starts from.

    ZTEventCategory GetEventCategoryFromOnlineSetting() const;
    /// The row of the category's collection, and where its gaps start among the limited characters.
    bool TryGetListNumberAndIndexInExtrasList(int& listNumber, int& indexInExtras) const;
    std::vector<Row> GetCurrentCharacterCollection() const;
    std::vector<CharacterId> CreateNewCharacterList() const;
    /// None for an event that spells names.
    std::optional<std::vector<std::string>> CreateNewCategoryWordsDict(
        const std::vector<CharacterId>& characters) const;

    static bool IsSupportedCategory(ZTEventCategory category);
    static int LimitedCharacterCount();

protected:
    std::optional<int> ReadEnumEventValue(const EnumTable& type) const override;
    /// "event_value" as numbers separated by ';'.
    std::optional<ValueList> ReadListEventValue() const override;

private:
    /// The current character's place in the list; none when it is not there.
    std::optional<std::size_t> CurrentIndex() const;
    void Store() const;
    void LogSkip(int price, bool watchedAd) const;

    Shared<CharacterNameEventData> _eventProgressData;
};

}  // namespace zemlin
