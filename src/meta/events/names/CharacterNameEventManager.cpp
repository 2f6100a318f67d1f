/*
 * Runs the event in which letters are collected in order to spell the current character's name or
 * category word. Initialize loads the saved progress, fits it to the present texts and builds new
 * lists for a new event id; NotifyLetterCollected moves the letter index on and gives the reward
 * for a full word. Neither a full word nor a payment changes the character: SkipCurrentCharacter
 * does that, and Initialize calls it for a word finished earlier. The methods share
 * _eventProgressData, which may be null, and work out the word anew each time, so the saved index
 * has a meaning only together with the present word.
 */
#include "meta/events/names/CharacterNameEventManager.h"

#include <algorithm>

#include "analytics/Flurry.h"
#include "data/catalogues/Characters.h"
#include "data/catalogues/Outfits.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "debug/tools/EventTesterManager.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "engine/runtime/text/Unicode.h"
#include "foundation/text/Utils.h"
#include "meta/awards/AwardsData.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/missions/MissionsManager.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/MysteryBox.h"
#include "meta/rewards/RewardManager.h"
#include "save/facades/EventsSave.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/CharacterManager.h"
#include "save/stats/StatTools.h"
#include "social/SocialManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

namespace {

/// The first skip costs this many keys, and each skip after it one more.
constexpr int FIRST_SKIP_PRICE = 3;
/// What the price shows without any progress.
constexpr int PRICE_WITHOUT_PROGRESS = 2;

// These names match, in order, the values that LogSkip joins with the same separator, so the two
// have to change together.
constexpr const char* SKIP_LOG_KEYS = "Character;Price;Watched ad";
constexpr const char* SKIP_KEYS_SOURCE = "VizudOvuvivoSkip";
constexpr const char* SKIP_KEYS_SECONDARY_SOURCE = "N/A";

void QueueBanner(SlideInData::SlideInType type, int value, const std::string& text) {
    Navigation::QueueSlideIn({.type = type, .stringValue = text, .value = value});
}

}  // namespace

std::string CharacterNameEventManager::LetterCollectedEventArgs::ToString() const {
    return Format("[LetterCollectedEventArgs: l={0}", Unicode::FromUtf16(std::u16string(1, CharacterCollected)));
}

Shared<CharacterNameEventManager> CharacterNameEventManager::Create(ZTEventType type, std::int64_t id) {
    return Make<CharacterNameEventManager>(type, id);
}

// With an id below 1 no progress is loaded; with a valid one there is progress from here on. The
// data is checked before the test for completion, which would otherwise compare an old index with
// a changed word.
void CharacterNameEventManager::Initialize(ZTEventType type, std::int64_t id) {
    EventManagerBase::Initialize(type, id);
    if (id < 1) {
        return;
    }
    _eventProgressData = EventsSave::characterNameEventData();
    if (!_eventProgressData) {
        _eventProgressData = MakeShared<CharacterNameEventData>();
    }
    CheckIfDataIsValid();
    // A list that came out empty is made again, in case the settings that select it have been mended since.
    if (id != _eventProgressData->eventID || _eventProgressData->charactersList.empty()) {
        // Replaces the whole progress, counters included, so the price of a skip starts again at
        // its lowest. The award is reset in this branch alone, and a restart within the same event
        // leaves it as it was.
        _eventProgressData = InitCharacterNameEventData();
        AwardsData::ResetVizudOvuvivoChallengeOneWeekend();
        Store();
    }
    // The word was finished but the event had not moved on. It now resumes at the next character,
    // or stays where it is if this was the last.
    if (HasCompletedCollectionForSelectedCharacter()) {
        SkipCurrentCharacter();
    }
}

// Fits saved progress to the texts that exist now. A key without a text is emptied rather than
// removed, because words and characters are paired by position; the character then goes by its own
// name.
void CharacterNameEventManager::CheckIfDataIsValid() {
    CharacterNameEventData& data = *_eventProgressData;
    const std::optional<std::size_t> current = CurrentIndex();
    if (data.categoryWordsList) {
        std::vector<std::string>& words = *data.categoryWordsList;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (!words[i].empty() && !Strings::IsMapped(words[i])) {
                words[i].clear();
                // The letters collected so far belonged to the word just dropped. An empty
                // optional equals no index, so nothing is reset here for a current character that
                // the list lacks.
                if (current == i) {
                    data.collectedLetterIndex = CharacterNameEventData::DEFAULT_VALUE_FOR_COLLECT;
                }
            }
        }
    }
    // A word that became shorter, as in another language, starts over rather than never completing.
    if (data.collectedLetterIndex >= static_cast<int>(GetCharacterNameArray(data.currentCharacter).size())) {
        // A word of four letters has the indices 0 to 3. A saved 3 is kept and counts as complete,
        // while 4 or more ends here.
        data.collectedLetterIndex = CharacterNameEventData::DEFAULT_VALUE_FOR_COLLECT;
    }
}

// Only makes the object; Initialize puts it in place and stores it. The words are made from the
// finished list and not from the row, so both keep the same length and order when a character was
// left out.
Shared<CharacterNameEventData> CharacterNameEventManager::InitCharacterNameEventData() const {
    auto data = MakeShared<CharacterNameEventData>();
    data->charactersList = CreateNewCharacterList();
    data->categoryWordsList = CreateNewCategoryWordsDict(data->charactersList);
    data->eventCategory = GetEventCategoryFromOnlineSetting();
    // An empty list has no first character; the event then counts as inactive.
    if (!data->charactersList.empty()) {
        data->currentCharacter = data->charactersList.front();
    }
    // Lets the next Initialize tell whether the saved progress belongs to the same event.
    data->eventID = _eventID;
    return data;
}

void CharacterNameEventManager::SaveProgress() {
    if (_eventProgressData) {
        Store();
    }
}

void CharacterNameEventManager::UnHookFromGameEvents() {
    SaveProgress();
}

// Changes the progress in memory only; it reaches the save with the next Store, for instance
// through SaveProgress.
void CharacterNameEventManager::ResetCollectProgress() {
    if (_eventProgressData) {
        _eventProgressData->collectedLetterIndex = CharacterNameEventData::DEFAULT_VALUE_FOR_COLLECT;
    }
}

void CharacterNameEventManager::Store() const {
    EventsSave::SetCharacterNameEventData(_eventProgressData);
}

// Counts a letter only if it is the next one wanted. With two of four letters collected the index
// is 1, and only a match with letters[2] moves it to 2. The letter has to equal the upper-case
// form exactly. A finished word accepts no more letters, so they bring no second reward.
void CharacterNameEventManager::NotifyLetterCollected(char16_t letter) {
    if (_eventProgressData) {
        CharacterNameEventData& data = *_eventProgressData;
        const std::u16string letters = GetCharacterNameArray(data.currentCharacter);
        // Signed, so that an empty word gives -1 and no letter can match it.
        const int last = static_cast<int>(letters.size()) - 1;
        if (data.collectedLetterIndex > last) {
            data.collectedLetterIndex = CharacterNameEventData::DEFAULT_VALUE_FOR_COLLECT;
        }
        const int collected = data.collectedLetterIndex;
        if (collected < last && letters[collected + 1] == letter) {
            data.collectedLetterIndex = collected + 1;
            const std::string displayName = GetCharacterDisplayName(data.currentCharacter);
            QueueBanner(SlideInData::SlideInType::CharacterEventWord, data.collectedLetterIndex, displayName);
            if (HasCompletedCollectionForSelectedCharacter()) {
                const Shared<CelebrationReward> reward = MysteryBox::Roll(MysteryBoxType::Super);
                reward->CelebrationRewardOrigin = CelebrationRewardOrigin::CharacterEventSuperMysteryBox;
                // The word just finished is not in completedCharacters until SkipCurrentCharacter
                // runs, hence the 1 added. After two completed and one skipped, this is the
                // fourth.
                reward->characterEventCompleted = data.completedCharacters + data.skippedCharacters + 1;
                reward->description = Unicode::FromUtf16(letters);
                reward->quexAnalyticsSource = ObtainableItemSource::CharacterLetters;
                reward->quexAnalyticsSourceId = -1;
                RewardManager::AddRewardToUnlock(reward);
                QueueBanner(SlideInData::SlideInType::CharacterEventWordReward, 0, displayName);
                StatTools::IncrementValue(Stat::VizudOvuvivoChallengesCompleted);
                StatTools::IncrementValue(Stat::VizudOvuvivoChallengesCompletedOneWeekend);
            }
            Store();
        }
    }
    // Raised for a letter that did not count, and without progress, too. Listeners cannot take it
    // as a sign that the index moved.
    OnLetterCollected.Raise(*this, {.CharacterCollected = letter});
}

// Moves on from the current character, whether its word is finished or given up. On the last
// character there is no next one, so the character and its letters stay.
void CharacterNameEventManager::SkipCurrentCharacter() {
    if (!_eventProgressData) {
        return;
    }
    CharacterNameEventData& data = *_eventProgressData;
    // Read before the character changes, because it compares the letter index with the current
    // character's word.
    const bool complete = HasCompletedCollectionForSelectedCharacter();
    data.wasLastCharacterCompleted = complete;
    if (complete) {
        ++data.completedCharacters;
    } else {
        ++data.skippedCharacters;
    }
    if (const std::optional<CharacterId> next = GetNextCharacterToDisplay()) {
        data.currentCharacter = *next;
        data.collectedLetterIndex = CharacterNameEventData::DEFAULT_VALUE_FOR_COLLECT;
    }
    Store();
}

// Pays for a skip without moving on; SkipCurrentCharacter is a separate step. If that ran first,
// the price would be one key higher and the log would name the next character. Neither
// IsAbleToSkip nor CanAffordToSkip is asked here, so the caller needs their answers beforehand.
void CharacterNameEventManager::UseKeysToSkip() {
    const int price = GetNumberOfKeysToSkip();
    if (_eventProgressData) {
        LogSkip(price, false);
    }
    MissionsManager::Instance().PlayerDidThis(MissionTarget::SpendKeys, price, -1);
    InventorySave::DecreaseKeys(price, SKIP_KEYS_SOURCE, SKIP_KEYS_SECONDARY_SOURCE);
    if (_eventProgressData) {
        OnCharacterSkippedWithKeys.Raise(_eventProgressData->currentCharacter, price);
    }
}

// Logs the price that keys would have cost at this point, though no keys are taken.
void CharacterNameEventManager::LogWatchedAdToSkip() {
    if (!_eventProgressData) {
        return;
    }
    LogSkip(_eventProgressData->skippedCharacters + FIRST_SKIP_PRICE, true);
    OnCharacterSkippedWithVideo.Raise(_eventProgressData->currentCharacter);
}

// Needs progress, which both callers check for. A first skip of slick gives the values slick and
// 3, then whether an ad was watched.
void CharacterNameEventManager::LogSkip(int price, bool watchedAd) const {
    const std::string values = EnumName(_eventProgressData->currentCharacter) + ";" + std::to_string(price) + ";" +
                               (watchedAd ? Flurry::EVENT_ARG_YES : Flurry::EVENT_ARG_NO);
    Flurry::LogEventWithSeveralParameters(Flurry::EVENT_SKIPPED_CHARACTER_FOR_CHARACTER_NAME_EVENT, SKIP_LOG_KEYS,
                                          values);
}

bool CharacterNameEventManager::ShouldSpawnLetters() const {
    return _eventProgressData && _eventProgressData->currentCharacter == PlayerSave::currentCharacterId() &&
           !HasCompletedCollectionForSelectedCharacter();
}

std::optional<char16_t> CharacterNameEventManager::NextLetterToSpawn() const {
    if (!_eventProgressData || HasCompletedCollectionForSelectedCharacter()) {
        return std::nullopt;
    }
    const std::u16string letters = GetCharacterNameArray(_eventProgressData->currentCharacter);
    if (letters.empty()) {
        return std::nullopt;
    }
    // An index of -1 leads to the first letter. A finished word has already returned, so this lies
    // beyond the word only if the saved index is too large for it.
    const int next = _eventProgressData->collectedLetterIndex + 1;
    // Beyond the word, it starts over, as the next collected letter will.
    return next >= 0 && next < static_cast<int>(letters.size()) ? letters[next] : letters.front();
}

int CharacterNameEventManager::GetAmountOfCollectedLetters() const {
    // The index starts at 0 and is -1 before the first letter, so an index of 2 means three
    // letters.
    return _eventProgressData ? _eventProgressData->collectedLetterIndex + 1 : 0;
}

const std::vector<CharacterId>* CharacterNameEventManager::GetCharacterList() const {
    // Points into the progress object and is valid only as long as that object lives. Initialize
    // may replace it, so the pointer is not for keeping.
    return _eventProgressData ? &_eventProgressData->charactersList : nullptr;
}

std::vector<CharacterId> CharacterNameEventManager::GetCharactersToDisplay() const {
    return _eventProgressData ? TrimEventCharactersList(_eventProgressData->charactersList)
                              : std::vector<CharacterId>();
}

// Of five characters, a current second one gives the first three, the first gives the first two,
// and the last gives the last two. Without progress, or with a current character that the list
// lacks, only the first character is returned.
std::vector<CharacterId> CharacterNameEventManager::TrimEventCharactersList(
    const std::vector<CharacterId>& characters) const {
    if (characters.empty()) {
        return {};
    }
    const auto found =
        _eventProgressData ? std::ranges::find(characters, _eventProgressData->currentCharacter) : characters.end();
    if (found == characters.end()) {
        return {characters.front()};
    }
    const auto index = static_cast<std::size_t>(found - characters.begin());
    // The current one with a neighbour on each side that has one.
    const std::size_t first = index == 0 ? 0 : index - 1;
    const std::size_t last = std::min(characters.size() - 1, index + 1);
    return {characters.begin() + static_cast<std::ptrdiff_t>(first),
            characters.begin() + static_cast<std::ptrdiff_t>(last) + 1};
}

std::optional<CharacterId> CharacterNameEventManager::GetNextCharacterToDisplay() const {
    if (!_eventProgressData || IsLastCharacterSelected()) {
        return std::nullopt;
    }
    const std::vector<CharacterId>& characters = _eventProgressData->charactersList;
    if (characters.empty()) {
        return std::nullopt;
    }
    const std::optional<std::size_t> index = CurrentIndex();
    // The last character was ruled out above, so the next index is within the list. A character
    // that the list lacks leads back to its start.
    return index ? characters[*index + 1] : characters.front();
}

// Empty both without progress and for a character that the list lacks, so a present index can be
// used without a further check. It is the first match, which relies on no character being listed
// twice.
std::optional<std::size_t> CharacterNameEventManager::CurrentIndex() const {
    if (!_eventProgressData) {
        return std::nullopt;
    }
    const std::vector<CharacterId>& characters = _eventProgressData->charactersList;
    const auto found = std::ranges::find(characters, _eventProgressData->currentCharacter);
    if (found == characters.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - characters.begin());
}

bool CharacterNameEventManager::IsFirstCharacterSelected() const {
    return CurrentIndex() == 0u;
}

bool CharacterNameEventManager::IsLastCharacterSelected() const {
    const std::optional<std::size_t> index = CurrentIndex();
    return index && *index + 1 == _eventProgressData->charactersList.size();
}

bool CharacterNameEventManager::IsShowingFirstElement() const {
    return CurrentIndex() == 0u;
}

bool CharacterNameEventManager::IsShowingLastElement() const {
    if (!_eventProgressData) {
        return false;
    }
    // A character missing from the list stands before its start.
    const std::optional<std::size_t> index = CurrentIndex();
    // For an empty list this is true, as 0 equals 0, whereas IsLastCharacterSelected is false
    // there.
    return _eventProgressData->charactersList.size() == (index ? *index + 1 : 0);
}

bool CharacterNameEventManager::HasLastCharacterBeenCompleted() const {
    return IsLastCharacterSelected() && HasCompletedCollectionForSelectedCharacter();
}

// Tells about the character left most recently, as SkipCurrentCharacter noted it, and not about
// the current one.
bool CharacterNameEventManager::ShouldShowTheCompletedSign() const {
    return _eventProgressData && _eventProgressData->wasLastCharacterCompleted;
}

bool CharacterNameEventManager::SelectedCharacterMatchesFocusedCharacter() const {
    return _eventProgressData && _eventProgressData->currentCharacter == PlayerSave::currentCharacterId();
}

bool CharacterNameEventManager::HasCompletedCollectionForSelectedCharacter() const {
    if (!_eventProgressData) {
        return false;
    }
    const std::size_t letters = GetCharacterNameArray(_eventProgressData->currentCharacter).size();
    // Without the test for letters, an empty word would count as complete, since an index of -1
    // plus one equals its size of 0.
    return letters > 0 && _eventProgressData->collectedLetterIndex + 1 == static_cast<int>(letters);
}

// The order of the tests matters. The last character cannot be skipped even with the event tester,
// which otherwise allows a skip for owned characters as well. Without the tester, an owned
// character can be skipped only in the case at the end.
bool CharacterNameEventManager::IsAbleToSkip() const {
    if (IsLastCharacterSelected()) {
        return false;
    }
    if (UsesEventTester()) {
        return true;
    }
    if (!_eventProgressData) {
        return false;
    }
    const CharacterId character = _eventProgressData->currentCharacter;
    if (!CharacterManager::IsCharacterOwned(character)) {
        return true;
    }
    const auto& characters = Characters::characterData();
    const auto model = characters.find(character);
    // Owned or not, the social network's character is of no use to a player who is signed out of it.
    return model != characters.end() && model->second.unlockType == PurchaseData::UnlockType::Facebook &&
           !SocialManager::instance()->facebookIsLoggedIn();
}

bool CharacterNameEventManager::CanAffordToSkip() const {
    return InventorySave::keys() - GetNumberOfKeysToSkip() >= 0;
}

// Rises with skipped characters and not with completed ones: after two skips the next costs 5
// keys.
int CharacterNameEventManager::GetNumberOfKeysToSkip() const {
    return _eventProgressData ? _eventProgressData->skippedCharacters + FIRST_SKIP_PRICE : PRICE_WITHOUT_PROGRESS;
}

// Finds the key by the character's position in the event's list. Without keys, for a character
// outside the list, for a key list that is too short and for an emptied key, the character's own
// name is used.
std::string CharacterNameEventManager::GetWordForCharacter(CharacterId character) const {
    if (_eventProgressData && _eventProgressData->categoryWordsList) {
        const std::vector<CharacterId>& characters = _eventProgressData->charactersList;
        const std::vector<std::string>& words = *_eventProgressData->categoryWordsList;
        const auto found = std::ranges::find(characters, character);
        const auto index = static_cast<std::size_t>(found - characters.begin());
        if (found != characters.end() && index < words.size() && !words[index].empty()) {
            return Strings::Get(words[index]);
        }
    }
    return CharacterName(character);
}

// Meant for showing, so it keeps the characters that FilterCharacterName drops. Its length can
// therefore differ from the number of letters to collect.
std::string CharacterNameEventManager::GetCharacterDisplayName(CharacterId character) const {
    return Text::ToUpper(Text::Trimmed(GetWordForCharacter(character)));
}

// The sequence that collectedLetterIndex points into. It follows the present text, so its length
// can change with the language.
std::u16string CharacterNameEventManager::GetCharacterNameArray(CharacterId character) const {
    return FilterCharacterName(Text::ToUpper(GetWordForCharacter(character)));
}

// Filters after the conversion to UTF-16, the units in which letters are collected and compared.
std::u16string CharacterNameEventManager::FilterCharacterName(std::string_view text) {
    std::u16string letters = Unicode::ToUtf16(text);
    std::erase_if(letters,
                  [](char16_t letter) { return FILTERED_CHARACTERS.find(letter) != FILTERED_CHARACTERS.npos; });
    return letters;
}

int CharacterNameEventManager::GetLastSelectedThemeForCharacterType(CharacterId character) const {
    const int outfit = CharacterManager::GetOutfitIndex(character);
    // An outfit index without an outfit for this character falls back to 0.
    return Outfits::GetOutfitForCharacter(character, outfit) ? outfit : 0;
}

// Uses the category saved with the event, so a setting that changes meanwhile does not alter a
// running event's texts. The tester still takes precedence.
ZTEventCategory CharacterNameEventManager::GetEventCategory() const {
    ZTEventCategory category = ZTEventCategory::None;
    if (UsesEventTester()) {
        category = EventTesterManager::Instance().GetEventCategory();
    } else if (_eventProgressData) {
        category = _eventProgressData->eventCategory;
    }
    return IsSupportedCategory(category) ? category : ZTEventCategory::None;
}

// Asks the controller for the active manager, which need not be this one. If there is none, the
// plain title is used.
std::string CharacterNameEventManager::GetDescriptionTitleForCharacterNotOwned() const {
    const Shared<CharacterNameEventManager> active =
        ZTEventsManagerController::instance().GetTypeOfActiveEventManager<CharacterNameEventManager>();
    switch (active ? active->GetEventCategory() : ZTEventCategory::None) {
        case ZTEventCategory::Cat1:
            return Strings::Get(StringID::EVENTS_POPUP_DESCRIPTION_TITLE_UNLOCK_CHARACTER_NAME_CATEGORY1);
        case ZTEventCategory::Cat2:
            return Strings::Get(StringID::EVENTS_POPUP_DESCRIPTION_TITLE_UNLOCK_CHARACTER_NAME_CATEGORY2);
        case ZTEventCategory::Cat3:
            return Strings::Get(StringID::EVENTS_POPUP_DESCRIPTION_TITLE_UNLOCK_CHARACTER_NAME_CATEGORY3);
        default:
            return Strings::Get(StringID::EVENTS_POPUP_DESCRIPTION_TITLE_UNLOCK_CHARACTER_NAME);
    }
}

// Skipping does not end the event. It stays active until the word of the last character in the
// list is complete.
bool CharacterNameEventManager::IsEventActive() const {
    return _eventID > 0 && _eventProgressData && !_eventProgressData->charactersList.empty() &&
           !HasLastCharacterBeenCompleted();
}

void CharacterNameEventManager::GetPopupTitle(std::string& firstLine, std::string& secondLine) const {
    switch (GetEventCategory()) {
        case ZTEventCategory::Cat1:
            firstLine = Strings::Get(StringID::WEEKEND_EVENT_CATEGORY_MUSIC);
            break;
        case ZTEventCategory::Cat2:
            firstLine = Strings::Get(StringID::WEEKEND_EVENT_CATEGORY_MOVIE);
            break;
        case ZTEventCategory::Cat3:
            firstLine = Strings::Get(StringID::WEEKEND_EVENT_CATEGORY_DANCE);
            break;
        default:
            firstLine = Strings::Get(StringID::EVENTS_POPUP_WEEKEND_EVENT_TITLE_LINE_1);
            break;
    }
    secondLine = Strings::Get(StringID::EVENTS_POPUP_WEEKEND_EVENT_TITLE_LINE_2);
    // Comes after both lines are set, since it is given them to override.
    OverrideTitleTexts(firstLine, secondLine);
}

// Has one pair of texts for a player who already uses the wanted character and another for one who
// does not, each with its own pair of override settings.
void CharacterNameEventManager::GetPopupDescription(std::string& firstTitle, std::string& secondTitle) const {
    if (SelectedCharacterMatchesFocusedCharacter()) {
        firstTitle = Strings::Get(StringID::EVENTS_POPUP_DESCRIPTION_TITLE_SELECT_CHARACTER_NAME);
        secondTitle = GetCharacterDisplayName(_eventProgressData->currentCharacter);
        OverridePopupTexts(firstTitle, secondTitle, ONLINE_SETTING_DESCRIPTION_FIRST_SELECT_CHARACTER_NAME,
                           ONLINE_SETTING_DESCRIPTION_SECOND_SELECT_CHARACTER_NAME);
        return;
    }
    firstTitle = GetDescriptionTitleForCharacterNotOwned();
    // The character's own name, also in a category event.
    const std::string name = _eventProgressData ? CharacterName(_eventProgressData->currentCharacter) : std::string();
    secondTitle = Format(Strings::Get(StringID::EVENTS_POPUP_DESCRIPTION_SECOND_TITLE_UNLOCK_CHARACTER_NAME), name);
    OverridePopupTexts(firstTitle, secondTitle, ONLINE_SETTING_DESCRIPTION_FIRST_UNLOCK_CHARATER_NAME,
                       ONLINE_SETTING_DESCRIPTION_SECOND_UNLOCK_CHARACTER_NAME);
}

void CharacterNameEventManager::GetRibbonDescription(std::string& firstLine, std::string& secondLine,
                                                     std::string& thirdLine) const {
    // Emptied so that the caller is not left showing lines from before the call.
    firstLine.clear();
    secondLine.clear();
    thirdLine.clear();
    QuexDebug::LogError("The Character Name Event does not contain information for a ribbon description");
}

std::optional<int> CharacterNameEventManager::ReadEnumEventValue(const EnumTable& type) const {
    QuexDebug::LogError("The current event does not contain a value of the specified type: " +
                        std::string(type.Name()) + ", stack trace: " + Utils::stackTrace());
    return std::nullopt;
}

// The text 3;10 gives the numbers 3 and 10. One part that is not a 32-bit number rejects the whole
// text, so a half-read selection cannot pick a row. An empty text gives nothing either, but is not
// logged as an error.
std::optional<IEventManager::ValueList> CharacterNameEventManager::ReadListEventValue() const {
    const std::string text = GetEventValueText();
    if (text.empty()) {
        return std::nullopt;
    }
    ValueList numbers;
    for (const std::string& part : Text::Split(text, ';')) {
        const std::optional<std::int32_t> number = TryParseNumber<std::int32_t>(part);
        if (!number) {
            QuexDebug::LogError("The current event does not contain a value of the specified type: " +
                                std::string(LIST_TYPE_NAME) + ", stack trace: " + Utils::stackTrace());
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace zemlin
