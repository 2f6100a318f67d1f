/*
 * Builds the character list for a new character-name event and, in a category event, the text keys
 * that go with it. The event tester or the online settings give a category, which decides between
 * twelve hand-written rows and the single row drawn from a word table. CreateNewCharacterList
 * walks the chosen row and puts limited characters into its gaps; CreateNewCategoryWordsDict then
 * finds a key for each character of the finished list, so the list has to be made first. The
 * tables are constant, but the settings are read again on each call, so the two lists belong
 * together only if made in one go.
 */
#include <array>

#include "data/catalogues/Characters.h"
#include "data/options/AgeRestriction.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/StringID.h"
#include "debug/tools/EventTesterManager.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/events/names/CharacterNameEventManager.h"
#include "save/ownership/CharacterManager.h"
#include "storage/logging/QuexDebug.h"

// The lists that the server chooses among when a character-name event begins: "event_category" picks plain names or
// a category of words, "event_value" a row and, for plain names, where the gaps start taking limited characters.

namespace zemlin {

namespace {

using Slot = CharacterNameEventManager::Slot;
using Row = CharacterNameEventManager::Row;
using enum CharacterId;

// A slot without a character of its own, filled with the next limited character when the list is
// made. With start index 0, ROW_0 begins slick, arabiaCharacter01, facebookRewardCharacter01,
// tasha, losangelesCharacter01.
constexpr Slot gap = std::nullopt;

// clang-format off
constexpr Slot ROW_0[] = {slick, gap, facebookRewardCharacter01, tasha, gap, gap, fresh, frizzy, gap, gap, spike, lucy, brody, tricky, gap, gap, king, zoe, gap, gap, frank, zivudo, gap, gap, princek, ninja, gap, gap, tag, gap, gap, gap, gap, gap, gap, gap};
// A row must name a character at most once, and none that LIMITED_CHARACTERS also holds. Progress
// keeps the character, not its place, and the place is found by the first match, so a second copy
// would send the event back to the first.
constexpr Slot ROW_1[] = {lucy, facebookRewardCharacter01, gap, spike, frizzy, gap, zoe, fresh, gap, princek, tricky, ninja, tasha, gap, zivudo, tag, gap, slick, gap, king, gap, brody, gap, frank, gap, gap, gap, gap, gap, gap, gap, gap, gap, gap, gap, gap};
constexpr Slot ROW_2[] = {ninja, gap, facebookRewardCharacter01, tasha, gap, zivudo, brody, gap, fresh, zoe, gap, gap, princek, frizzy, gap, tricky, frank, gap, spike, lucy, gap, gap, slick, tag, gap, gap, king, gap, gap, gap, gap, gap, gap, gap, gap, gap};
constexpr Slot ROW_3[] = {tag, gap, gap, tricky, facebookRewardCharacter01, gap, gap, lucy, spike, gap, princek, tasha, gap, zoe, fresh, gap, slick, frizzy, gap, gap, brody, zivudo, gap, gap, king, frank, gap, gap, ninja, gap, gap, gap, gap, gap, gap, gap};
constexpr Slot ROW_4[] = {king, gap, facebookRewardCharacter01, frizzy, gap, gap, spike, zoe, gap, gap, gap, zivudo, princek, gap, gap, lucy, frank, gap, gap, tricky, ninja, gap, fresh, tag, gap, gap, brody, gap, gap, slick, gap, tasha, gap, gap, gap, gap, gap};
constexpr Slot ROW_5[] = {tricky, princek, gap, facebookRewardCharacter01, zoe, gap, gap, gap, zivudo, slick, gap, king, tasha, gap, gap, gap, frizzy, fresh, gap, gap, gap, frank, lucy, gap, gap, spike, gap, gap, tag, gap, ninja, gap, brody, gap, gap, gap, gap};
constexpr Slot ROW_6[] = {tasha, facebookRewardCharacter01, gap, gap, zivudo, tag, gap, gap, gap, frank, tricky, gap, gap, brody, frizzy, spike, zoe, gap, gap, gap, gap, fresh, lucy, king, ninja, gap, gap, princek, gap, gap, slick, gap, gap, gap, gap, gap, gap};
// When this row's first character is left out, its first gap opens the list and becomes the
// character that the event starts with. With start index 0 that is arabiaCharacter01, followed by
// slick.
constexpr Slot ROW_7[] = {facebookRewardCharacter01, gap, slick, zoe, gap, gap, fresh, ninja, gap, gap, spike, tasha, gap, gap, gap, gap, princek, zivudo, gap, gap, frank, tag, gap, gap, king, tricky, gap, gap, brody, frizzy, gap, lucy, gap, gap, gap, gap, gap};
constexpr Slot ROW_8[] = {zoe, zombiezadi, zivudo, facebookRewardCharacter01, gap, ninja, tasha, gap, tricky, princek, gap, gap, lucy, tag, gap, gap, frizzy, spike, gap, gap, gap, fresh, frank, gap, gap, king, gap, gap, brody, gap, gap, slick, gap, gap, gap, gap, gap, gap};
constexpr Slot ROW_9[] = {zombiezadi, gap, gap, zoe, facebookRewardCharacter01, gap, gap, zivudo, frank, gap, gap, ninja, fresh, gap, gap, frizzy, slick, gap, gap, tricky, princek, gap, gap, lucy, king, gap, gap, tasha, brody, gap, gap, tag, spike, gap, gap, gap, gap, gap};
// The 21 gaps here can run past the end of the limited characters. With start index 30, the first
// 15 gaps take indices 30 to 44 and the other six take 0 to 5.
constexpr Slot ROW_10[] = {elftricky, facebookRewardCharacter01, gap, gap, gap, londonCharacter02, frizzy, gap, gap, spike, lucy, gap, zivudo, slick, gap, gap, gap, princek, tricky, gap, gap, brody, zoe, gap, gap, fresh, tasha, gap, gap, ninja, gap, frank, gap, gap, tag, gap, gap, king, gap};
// This is list number 11, the highest one accepted. New rows belong after it, as the number is a
// position in NORMAL_CHARACTERS and an insertion would shift the meaning of those in use.
constexpr Slot ROW_11[] = {slick, elftricky, londonCharacter02, gap, gap, zivudo, facebookRewardCharacter01, gap, gap, tasha, fresh, gap, gap, zoe, spike, gap, gap, frizzy, king, gap, gap, lucy, princek, gap, gap, tricky, frank, gap, gap, brody, tag, gap, ninja, gap, gap, gap, gap, gap, gap};
// clang-format on

constexpr std::array<Row, 12> NORMAL_CHARACTERS = {
    ROW_0, ROW_1, ROW_2, ROW_3, ROW_4, ROW_5, ROW_6, ROW_7, ROW_8, ROW_9, ROW_10, ROW_11,
};

/// What fills the gaps, in order from the start that the server gives.
constexpr CharacterId LIMITED_CHARACTERS[] = {arabiaCharacter01,
                                              losangelesCharacter01,
                                              carmen,
                                              roberto,
                                              kim,
                                              hawaiiCharacter01,
                                              vancouverCharacter01,
                                              tony,
                                              bangkokCharacter01,
                                              nick,
                                              cairoCharacter01,
                                              halloweenCharacter01,
                                              seoulCharacter01,
                                              saopauloCharacter01,
                                              mexicoCharacter01,
                                              lasVegasCharacter01,
                                              harumi,
                                              monkeyking,
                                              coco,
                                              mumbaiCharacter01,
                                              moscowCharacter01,
                                              veniceCharacter01,
                                              kenyaCharacter01,
                                              greeceCharacter01,
                                              sanfranciscoCharacter01,
                                              transylvaniaCharacter01,
                                              madagascarCharacter01,
                                              pragueCharacter01,
                                              singaporeCharacter01,
                                              peruCharacter01,
                                              havanaCharacter01,
                                              icelandCharacter01,
                                              washingtonCharacter01,
                                              holidayCharacter2016,
                                              amsterdamCharacter01,
                                              copenhagenCharacter01,
                                              marrakeshCharacter01,
                                              shanghaiCharacter01,
                                              barcelonaCharacter01,
                                              chicagoCharacter01,
                                              buenosAiresCharacter01,
                                              veniceBeachCharacter01,
                                              berlinCharacter01,
                                              hongKongCharacter01,
                                              atlantaCharacter01};

/// A category's one row, each character with the word it spells.
struct CategoryWord {
    // Must be unique within its table, since the word is looked up by it. Words may repeat, as the
    // punk one does for lucy and spike.
    CharacterId character;
    const char* word;
};

// The order of the entries is the order of the event. There are no gaps, so the start index has no
// effect, and limited characters such as lasVegasCharacter01 are named directly.
constexpr CategoryWord MUSIC_WORDS[] = {
    {lucy, StringID::WEEKEND_EVENT_WORD_MUSIC_PUNK},
    {lasVegasCharacter01, StringID::WEEKEND_EVENT_WORD_MUSIC_ROCK},
    {tasha, StringID::WEEKEND_EVENT_WORD_MUSIC_POP},
    {fresh, StringID::WEEKEND_EVENT_WORD_MUSIC_HIPHOP},
    {singaporeCharacter01, StringID::WEEKEND_EVENT_WORD_MUSIC_INDIE},
    {pragueCharacter01, StringID::WEEKEND_EVENT_WORD_MUSIC_CLASSIC},
    {zoe, StringID::WEEKEND_EVENT_WORD_MUSIC_COUNTRY},
    {transylvaniaCharacter01, StringID::WEEKEND_EVENT_WORD_MUSIC_POP},
    {frizzy, StringID::WEEKEND_EVENT_WORD_MUSIC_REGGAE},
    {spike, StringID::WEEKEND_EVENT_WORD_MUSIC_PUNK},
    {havanaCharacter01, StringID::WEEKEND_EVENT_WORD_MUSIC_LATIN},
    {tony, StringID::WEEKEND_EVENT_WORD_MUSIC_RAP},
    {kim, StringID::WEEKEND_EVENT_WORD_MUSIC_INDIE},
    {tag, StringID::WEEKEND_EVENT_WORD_MUSIC_DANCE},
    {sanfranciscoCharacter01, StringID::WEEKEND_EVENT_WORD_MUSIC_ROCK},
    {washingtonCharacter01, StringID::WEEKEND_EVENT_WORD_MUSIC_RAP},
    {amsterdamCharacter01, StringID::WEEKEND_EVENT_WORD_MUSIC_DANCE},
    {mexicoCharacter01, StringID::WEEKEND_EVENT_WORD_MUSIC_LATIN},
    {tricky, StringID::WEEKEND_EVENT_WORD_MUSIC_HIPHOP},
};

// Has the one category entry that may be left out, facebookRewardCharacter01. The list then holds
// 18 characters instead of 19, which is why words are matched by character and not by position in
// the table.
constexpr CategoryWord MOVIE_WORDS[] = {
    {ninja, StringID::WEEKEND_EVENT_WORD_MOVIE_ACTION},
    {zoe, StringID::WEEKEND_EVENT_WORD_MOVIE_HORROR},
    {saopauloCharacter01, StringID::WEEKEND_EVENT_WORD_MOVIE_SPORTS},
    {seoulCharacter01, StringID::WEEKEND_EVENT_WORD_MOVIE_SCIFI},
    {losangelesCharacter01, StringID::WEEKEND_EVENT_WORD_MOVIE_ACTION},
    {arabiaCharacter01, StringID::WEEKEND_EVENT_WORD_MOVIE_HISTORY},
    {lasVegasCharacter01, StringID::WEEKEND_EVENT_WORD_MOVIE_ROMANCE},
    {facebookRewardCharacter01, StringID::WEEKEND_EVENT_WORD_MOVIE_MONSTER},
    {kim, StringID::WEEKEND_EVENT_WORD_MOVIE_SPORTS},
    {londonCharacter02, StringID::WEEKEND_EVENT_WORD_MOVIE_FANTASY},
    {mexicoCharacter01, StringID::WEEKEND_EVENT_WORD_MOVIE_ACTION},
    {halloweenCharacter01, StringID::WEEKEND_EVENT_WORD_MOVIE_HORROR},
    {tag, StringID::WEEKEND_EVENT_WORD_MOVIE_SCIFI},
    {sanfranciscoCharacter01, StringID::WEEKEND_EVENT_WORD_MOVIE_HISTORY},
    {peruCharacter01, StringID::WEEKEND_EVENT_WORD_MOVIE_SPORTS},
    {amsterdamCharacter01, StringID::WEEKEND_EVENT_WORD_MOVIE_ROMANCE},
    {frank, StringID::WEEKEND_EVENT_WORD_MOVIE_ACTION},
    {bangkokCharacter01, StringID::WEEKEND_EVENT_WORD_MOVIE_SPORTS},
    {transylvaniaCharacter01, StringID::WEEKEND_EVENT_WORD_MOVIE_HORROR},
};

constexpr CategoryWord DANCE_WORDS[] = {
    {lasVegasCharacter01, StringID::WEEKEND_EVENT_WORD_DANCE_SWING},
    {mexicoCharacter01, StringID::WEEKEND_EVENT_WORD_DANCE_TANGO},
    {hawaiiCharacter01, StringID::WEEKEND_EVENT_WORD_DANCE_HULA},
    {arabiaCharacter01, StringID::WEEKEND_EVENT_WORD_DANCE_BELLY},
    {halloweenCharacter01, StringID::WEEKEND_EVENT_WORD_DANCE_WALTZ},
    {lucy, StringID::WEEKEND_EVENT_WORD_DANCE_MOSH},
    {transylvaniaCharacter01, StringID::WEEKEND_EVENT_WORD_DANCE_DISCO},
    {coco, StringID::WEEKEND_EVENT_WORD_DANCE_BALLET},
    {losangelesCharacter01, StringID::WEEKEND_EVENT_WORD_DANCE_LINE},
    {havanaCharacter01, StringID::WEEKEND_EVENT_WORD_DANCE_SALSA},
    {frank, StringID::WEEKEND_EVENT_WORD_DANCE_TAP},
    {tricky, StringID::WEEKEND_EVENT_WORD_DANCE_BREAK},
    {tag, StringID::WEEKEND_EVENT_WORD_DANCE_LOCK},
    {seoulCharacter01, StringID::WEEKEND_EVENT_WORD_DANCE_ZUMBA},
    {tony, StringID::WEEKEND_EVENT_WORD_DANCE_BREAK},
    {amsterdamCharacter01, StringID::WEEKEND_EVENT_WORD_DANCE_WALTZ},
    {frizzy, StringID::WEEKEND_EVENT_WORD_DANCE_RAGGAE},
    {fresh, StringID::WEEKEND_EVENT_WORD_DANCE_BREAK},
    {carmen, StringID::WEEKEND_EVENT_WORD_DANCE_SAMBA},
};

// A category outside this list is treated as None, which makes a plain event. A further category
// needs an entry here, a table, and a case in both WordsOf and GetCurrentCharacterCollection;
// without the cases it would get the plain rows and no words.
constexpr ZTEventCategory SUPPORTED_CATEGORIES[] = {ZTEventCategory::None, ZTEventCategory::Cat1, ZTEventCategory::Cat2,
                                                    ZTEventCategory::Cat3};

/// The category rows as rows of slots, made once.
template <const auto& words>
Row CategoryRow() {
    // Static, with one array for each table, so that a Row which only refers to the slots still
    // has them after the return.
    static const auto row = [] {
        std::array<Slot, std::size(words)> slots;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            slots[i] = words[i].character;
        }
        return slots;
    }();
    return row;
}

// An empty result means that the category has no words, and CreateNewCategoryWordsDict relies on
// that to recognise a plain event.
std::span<const CategoryWord> WordsOf(ZTEventCategory category) {
    switch (category) {
        case ZTEventCategory::Cat1:
            return MUSIC_WORDS;
        case ZTEventCategory::Cat2:
            return MOVIE_WORDS;
        case ZTEventCategory::Cat3:
            return DANCE_WORDS;
        default:
            return {};
    }
}

}  // namespace

bool CharacterNameEventManager::IsSupportedCategory(ZTEventCategory category) {
    return std::ranges::find(SUPPORTED_CATEGORIES, category) != std::end(SUPPORTED_CATEGORIES);
}

int CharacterNameEventManager::LimitedCharacterCount() {
    return static_cast<int>(std::size(LIMITED_CHARACTERS));
}

// Gives the category for an event about to be made; for one in progress, GetEventCategory reads
// the saved category. A missing setting, a text that is no enum value and an unsupported category
// all end as None.
ZTEventCategory CharacterNameEventManager::GetEventCategoryFromOnlineSetting() const {
    ZTEventCategory category = ZTEventCategory::None;
    if (UsesEventTester()) {
        category = EventTesterManager::Instance().GetEventCategory();
    } else if (std::string text; Info::OnlineSettings::instance().TryGetValue(
                   ZTEventsManagerController::ONLINE_SETTING_EVENT_CATEGORY, text)) {
        category = TryParseEnum<ZTEventCategory>(text).value_or(ZTEventCategory::None);
    }
    return IsSupportedCategory(category) ? category : ZTEventCategory::None;
}

// The position in the result is the list number. A plain event offers 0 to 11 and a category only
// 0, so a number can be valid in one and out of range in the other.
std::vector<Row> CharacterNameEventManager::GetCurrentCharacterCollection() const {
    switch (GetEventCategoryFromOnlineSetting()) {
        case ZTEventCategory::Cat1:
            return {CategoryRow<MUSIC_WORDS>()};
        case ZTEventCategory::Cat2:
            return {CategoryRow<MOVIE_WORDS>()};
        case ZTEventCategory::Cat3:
            return {CategoryRow<DANCE_WORDS>()};
        default:
            return {NORMAL_CHARACTERS.begin(), NORMAL_CHARACTERS.end()};
    }
}

// Turns the server's numbers into a row and a start index, both in range whenever the result is
// true. With 3 and 10 the list begins tag, cairoCharacter01, halloweenCharacter01, tricky.
bool CharacterNameEventManager::TryGetListNumberAndIndexInExtrasList(int& listNumber, int& indexInExtras) const {
    listNumber = 0;
    indexInExtras = 0;
    const std::optional<ValueList> selection = GetEventValue<ValueList>();
    if (!selection || selection->empty()) {
        // A category has a single row and needs no numbers. A plain event without them gets no
        // list.
        return GetEventCategoryFromOnlineSetting() != ZTEventCategory::None;
    }
    listNumber = (*selection)[0];
    if (listNumber < 0 || listNumber >= static_cast<int>(GetCurrentCharacterCollection().size())) {
        // A number out of range still gives a running event, on row 0; only a missing selection
        // prevents one.
        listNumber = 0;
        QuexDebug::LogError(
            "CharacterEventManager - Specified list was negative or does not exist! Reverting to default.");
    }
    // The second number is optional, and without it the gaps start from the first limited
    // character. With 45 of those, 44 is the highest index accepted.
    if (selection->size() > 1) {
        indexInExtras = (*selection)[1];
        if (indexInExtras < 0 || indexInExtras >= LimitedCharacterCount()) {
            indexInExtras = 0;
            QuexDebug::LogError(
                "CharacterEventManager - LimitedCharacters list index number was negative or does not exist! Reverting "
                "to start.");
        }
    }
    return true;
}

// Follows the chosen row slot by slot, in order. Without a selection the list is empty, and
// Initialize makes it again the next time it runs.
std::vector<CharacterId> CharacterNameEventManager::CreateNewCharacterList() const {
    std::vector<CharacterId> list;
    int listNumber = 0;
    int cursor = 0;
    if (!TryGetListNumberAndIndexInExtrasList(listNumber, cursor)) {
        return list;
    }
    // Only a player who may sign in to the social network, or already has its character, is offered that character.
    const bool skipSocialCharacter =
        AgeRestriction::isRestricted() && !CharacterManager::IsCharacterOwned(facebookRewardCharacter01);
    // Copied out, because the vector is a temporary that is gone after this statement. The number
    // was checked against the rows of the same category.
    const Row row = GetCurrentCharacterCollection()[listNumber];
    for (const Slot& slot : row) {
        if (slot) {
            if (!(*slot == facebookRewardCharacter01 && skipSocialCharacter)) {
                list.push_back(*slot);
            }
            // A fixed slot does not move the cursor, so leaving its character out does not change
            // which limited characters follow.
            continue;
        }
        if (cursor < LimitedCharacterCount()) {
            list.push_back(LIMITED_CHARACTERS[cursor]);
        } else {
            // Past the end the first limited character is taken, and the increment below moves on
            // to index 1. From a start of 44, three gaps get indices 44, 0 and 1.
            list.push_back(LIMITED_CHARACTERS[0]);
            cursor = 0;
        }
        ++cursor;
    }
    return list;
}

// Makes one entry for each character, in the order given, because GetWordForCharacter uses a
// character's position in its list as the index into this one.
std::optional<std::vector<std::string>> CharacterNameEventManager::CreateNewCategoryWordsDict(
    const std::vector<CharacterId>& characters) const {
    const std::span<const CategoryWord> words = WordsOf(GetEventCategoryFromOnlineSetting());
    if (words.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> list;
    for (const CharacterId character : characters) {
        const auto found = std::ranges::find(words, character, &CategoryWord::character);
        if (found != words.end()) {
            list.emplace_back(found->word);
        } else {
            // A character that the table lacks still adds an entry, as passing over it would shift
            // the words of all that follow.
            list.push_back(Characters::characterData().at(character).name);
        }
    }
    return list;
}

}  // namespace zemlin
