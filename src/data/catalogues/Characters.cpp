/*
 * Builds the fixed list of playable characters from two tables and offers it as a read-only map,
 * as a display order and through a search by shown name. One table holds the characters that are
 * not tied to dates, with their tokens and mission targets; the other holds those with a tag,
 * nearly all of them with a period on offer. Both go through one helper for the common fields. The
 * map and the display order are kept by hand in separate places, so a new character has to be
 * entered in both.
 */
#include "data/catalogues/Characters.h"

#include "data/texts/Strings.h"
#include "engine/runtime/FirstUse.h"

namespace zemlin {

namespace {

using enum CharacterId;
using enum PurchaseData::UnlockType;

// Fills its map in the constructor and changes nothing afterwards, so the accessors can share a
// single instance.
struct Catalogue {
    Catalogue();

    // Takes the common columns one by one, as the two tables do not share a row type. The
    // reference it returns is there for the fields that only one table knows.
    Characters::Model& Add(CharacterId id, const char* name, PurchaseData::UnlockType unlockType, int price);
    void AddPermanentCharacters();
    void AddSpecialCharacters();

    // Holds the characters of both tables under their ids, with no mark of which table an entry
    // came from.
    OrderedMap<CharacterId, Characters::Model> models;
};

// `constinit` demands initialisation at compile time, which the constructor of `Catalogue` cannot
// offer. So the wrapper starts out without the tables, and they are built when it is used, free of
// any dependence on the order of static initialisation.
constinit FirstUse<Catalogue> catalogue;

// No id stands in both tables and neither step reads what the other wrote, so their order decides
// only which entries are added first.
Catalogue::Catalogue() {
    AddPermanentCharacters();
    AddSpecialCharacters();
}

// Sets name, model, price and unlock type and touches nothing else. If an id came twice, the later
// row would replace these four values, while fields set by the earlier row alone would remain.
Characters::Model& Catalogue::Add(CharacterId id, const char* name, PurchaseData::UnlockType unlockType, int price) {
    // Creates the entry for an id that is not in the map yet. Both loops are done with this
    // reference before they ask for the next one.
    Characters::Model& model = models[id];
    model.name = name;
    // The model is found by the name of the enumerator, so renaming an id also changes the model
    // that is asked for. This name can be far from the text key: `slick` has the model name slick
    // but the key CHARACTERS_ZADI.
    model.modelName = EnumName(id);
    // The number means nothing without the unlock type: `zivudo` has 500 with `Tokens`, `brody`
    // has 350000 with `Coins`.
    model.Price = price;
    model.unlockType = unlockType;
    return model;
}

// Adds the characters that have no dates. The fields for tag, dates and novelty are not set here
// and keep the defaults of `Characters::Model`.
void Catalogue::AddPermanentCharacters() {
    const struct {
        CharacterId id;
        const char* name;
        PurchaseData::UnlockType unlockType;
        int price;
        // Has no default on purpose of clarity: each row states it, and `none` marks a character
        // without a mission target, as with `slick`, `tricky`, `fresh` and `spike`.
        MissionTarget missionTarget;
        // The token columns are filled for the first five rows only. The characters sold for
        // `Coins` leave both out and get the empty literals, so the assignments in the loop never
        // see a null pointer.
        const char* tokenName = "";
        const char* tokenSprite = "";
    } rows[] = {
        // clang-format off
        {slick, "CHARACTERS_ZADI", AlwaysUnlocked, 0, MissionTarget::none, "CHARACTER_TOKEN_NAME_ZADI", "trophy_zadi_token"},
        {tricky, "CHARACTERS_TRICKY", Tokens, 3, MissionTarget::none, "CHARACTER_TOKEN_NAME_TRICKY", "trophy_tricky_token"},
        {fresh, "CHARACTERS_FRESH", Tokens, 50, MissionTarget::none, "CHARACTER_TOKEN_NAME_FRESH", "trophy_fresh_token"},
        {spike, "CHARACTERS_SPIKE", Tokens, 200, MissionTarget::none, "CHARACTER_TOKEN_NAME_SPIKE", "trophy_spike_token"},
        {zivudo, "CHARACTERS_ZIVUDO", Tokens, 500, MissionTarget::HaveZivudo, "CHARACTER_TOKEN_NAME_ZIVUDO", "trophy_zivudo_token"},
        {lucy, "CHARACTERS_LUCY", Coins, 7000, MissionTarget::HaveLucy},
        {ninja, "CHARACTERS_NINJA", Coins, 20000, MissionTarget::HaveNinja},
        {frank, "CHARACTERS_FRANK", Coins, 40000, MissionTarget::HaveFrank},
        {king, "CHARACTERS_KING", Coins, 80000, MissionTarget::HaveKing},
        {frizzy, "CHARACTERS_FRIZZY", Coins, 150000, MissionTarget::HaveFrizzy},
        {tag, "CHARACTERS_TAGBOT", Coins, 12000, MissionTarget::HaveTag},
        {tasha, "CHARACTERS_TASHA", Coins, 30000, MissionTarget::HaveTasha},
        {zoe, "CHARACTERS_ZOE", Coins, 120000, MissionTarget::HaveZoe},
        {brody, "CHARACTERS_BRODY", Coins, 350000, MissionTarget::HaveBrody},
        {princek, "CHARACTERS_PRINCE_K", Coins, 980000, MissionTarget::HavePrinceK},
        // clang-format on
    };
    for (const auto& row : rows) {
        Characters::Model& model = Add(row.id, row.name, row.unlockType, row.price);
        // Only this table sets a mission target. Characters from the other one keep whatever
        // default the model has.
        model.missionTargetKey = row.missionTarget;
        model.tokenName = row.tokenName;
        model.tokenSprite2dName = row.tokenSprite;
    }
}

// Adds the characters that carry a tag or a period on offer. It sets neither token fields nor a
// mission target, so a character that needs one of these would need a new column here.
void Catalogue::AddSpecialCharacters() {
    // Names the last column in the rows that use it; the others leave it out and get false.
    constexpr bool NEW = true;
    const struct {
        CharacterId id;
        const char* name;
        PurchaseData::UnlockType unlockType;
        int price;
        // The key of the tag text. Each row has to give it, with an empty string for no tag, as
        // `graffitiGirl` does.
        const char* limitedTag;
        DateTime start;  ///< Empty for a character that is always on offer.
        // Given as a day without a time, like the start. For `monkeyking` the two are 4 and 5
        // February 2019, so the period between them lasts a single day.
        DateTime expiry;
        // Independent of the dates: `lasVegasCharacter01` has the same period as `tony`, 29 May to
        // 18 July 2019, but only `tony` is marked.
        bool isNew = false;
    } rows[] = {
        // clang-format off
        {zombiezadi, "CHARACTERS_ZOMBIE_ZADI", Coins, 95000, "UPDATE_SPECIAL_TAG_HALLOWEEN", {2018, 9, 13}, {2018, 11, 1}},
        {elftricky, "CHARACTERS_ELF_TRICHY", Coins, 95000, "UPDATE_SPECIAL_TAG_HOLIDAY", {2018, 11, 2}, {2018, 12, 12}},
        {tony, "CHARACTERS_TONY", Keys, 40, "UPDATE_SPECIAL_TAG_NEW_YORK", {2019, 5, 29}, {2019, 7, 18}, NEW},
        {carmen, "CHARACTERS_CARMEN", Coins, 95000, "UPDATE_SPECIAL_TAG_RIO", {2018, 11, 27}, {2018, 12, 12}},
        {roberto, "CHARACTERS_ROBERTO", Coins, 95000, "UPDATE_SPECIAL_TAG_ROME", {2014, 3, 20}, {2014, 5, 8}},
        {kim, "CHARACTERS_KIM", Coins, 95000, "UPDATE_SPECIAL_TAG_SYDNEY", {2016, 3, 30}, {2016, 5, 12}},
        {harumi, "CHARACTERS_HARUMI", Coins, 95000, "UPDATE_SPECIAL_TAG_TOKYO", {2018, 1, 31}, {2018, 3, 22}},
        {nick, "CHARACTERS_NICK", Coins, 95000, "UPDATE_SPECIAL_TAG_MIAMI", {2019, 5, 29}, {2019, 7, 18}, NEW},
        {coco, "CHARACTERS_COCO", Coins, 95000, "UPDATE_SPECIAL_TAG_PARIS", {2019, 1, 14}, {2019, 1, 31}},
        {monkeyking, "CHARACTERS_MONKEYKING", Coins, 95000, "UPDATE_SPECIAL_TAG_BEIJING", {2019, 2, 4}, {2019, 2, 5}},
        {moscowCharacter01, "CHARACTERS_MOSCOWCHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_MOSCOW", {2013, 9, 4}, {2013, 10, 10}},
        {halloweenCharacter01, "CHARACTERS_HALLOWEENCHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_NEW_ORLEANS", {2018, 9, 13}, {2018, 11, 1}},
        {londonCharacter01, "CHARACTERS_LONDON_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_LONDON", {2018, 11, 2}, {2018, 12, 12}},
        {mumbaiCharacter01, "CHARACTERS_MUMBAI_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_MUMBAI", {2018, 5, 28}, {2018, 7, 12}},
        {seoulCharacter01, "CHARACTERS_SEOUL_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_SEOUL", {2019, 4, 9}, {2019, 5, 7}},
        {mexicoCharacter01, "CHARACTERS_MEXICO_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_MEXICO_CITY", {2019, 1, 14}, {2019, 1, 31}},
        {vancouverCharacter01, "CHARACTERS_VANCOUVER_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_VANCOUVER", {2018, 12, 13}, {2019, 1, 3}},
        {saopauloCharacter01, "CHARACTERS_SAOPAULO_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_SAOPAULO", {2018, 12, 13}, {2019, 1, 3}},
        {losangelesCharacter01, "CHARACTERS_LOSANGELES_CHARACTER01", Keys, 40, "UPDATE_SPECIAL_TAG_LOSANGELES", {2019, 5, 29}, {2019, 7, 18}, NEW},
        {cairoCharacter01, "CHARACTERS_CAIRO_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_CAIRO", {2019, 1, 14}, {2019, 1, 31}},
        {bangkokCharacter01, "CHARACTERS_BANGKOK_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_BANGKOK", {2019, 3, 22}, {2019, 4, 8}},
        {facebookRewardCharacter01, "CHARACTERS_FACEBOOK_REWARD_CHARACTER01", Facebook, 1, "UPDATE_SPECIAL_TAG_FACEBOOK", {}, {}},
        {londonCharacter02, "CHARACTERS_LONDON_CHARACTER02", Coins, 95000, "UPDATE_SPECIAL_TAG_HOLIDAY", {2018, 11, 2}, {2018, 12, 12}},
        {lasVegasCharacter01, "CHARACTERS_LAS_VEGAS_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_LAS_VEGAS", {2019, 5, 29}, {2019, 7, 18}},
        {hawaiiCharacter01, "CHARACTERS_HAWAII_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_HAWAII", {2018, 6, 29}, {2018, 7, 6}},
        {arabiaCharacter01, "CHARACTERS_ARABIA_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_ARABIA", {2017, 1, 5}, {2017, 3, 2}},
        {veniceCharacter01, "CHARACTERS_VENICE_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_VENICE", {2019, 1, 14}, {2019, 1, 31}},
        {greeceCharacter01, "CHARACTERS_GREECE_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_GREECE", {2019, 1, 14}, {2019, 1, 31}},
        {kenyaCharacter01, "CHARACTERS_KENYA_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_KENYA", {2015, 9, 3}, {2015, 10, 15}},
        {transylvaniaCharacter01, "CHARACTERS_TRANSYLVANIA_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_TRANSYLVANIA", {2018, 9, 13}, {2018, 11, 1}},
        {sanfranciscoCharacter01, "CHARACTERS_SANFRANCISCO_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_SAN_FRANCISCO", {2019, 5, 29}, {2019, 7, 18}, NEW},
        {pragueCharacter01, "CHARACTERS_PRAGUE_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_PRAGUE", {2019, 1, 14}, {2019, 1, 31}},
        {madagascarCharacter01, "CHARACTERS_MADAGASCAR_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_MADAGASCAR", {2019, 3, 3}, {2019, 3, 21}},
        {peruCharacter01, "CHARACTERS_PERU_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_PERU", {2017, 5, 4}, {2017, 6, 22}},
        {singaporeCharacter01, "CHARACTERS_SINGAPORE_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_SINGAPORE", {2019, 1, 14}, {2019, 1, 31}},
        {icelandCharacter01, "CHARACTERS_ICELAND_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_ICELAND", {2018, 2, 21}, {2018, 4, 12}},
        {havanaCharacter01, "CHARACTERS_HAVANA_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_HAVANA", {2018, 6, 18}, {2018, 8, 9}},
        {washingtonCharacter01, "CHARACTERS_WASHINGTON_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_WASHINGTON", {2019, 5, 29}, {2019, 7, 18}, NEW},
        {holidayCharacter2016, "CHARACTERS_WINTER_HOLIDAY_CHARACTER_2016", Coins, 95000, "UPDATE_SPECIAL_TAG_WINTER_HOLIDAY", {2018, 11, 2}, {2018, 12, 12}},
        {amsterdamCharacter01, "CHARACTERS_AMSTERDAM_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_AMSTERDAM", {2016, 11, 7}, {2017, 1, 19}},
        {monacoCharacter01, "CHARACTERS_MONACO_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_MONACO", {2017, 4, 6}, {2018, 5, 31}},
        {copenhagenCharacter01, "CHARACTERS_COPENHAGEN_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_COPENHAGEN", {2019, 4, 9}, {2019, 5, 7}},
        {marrakeshCharacter01, "CHARACTERS_MARRAKESH_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_MARRAKESH", {2018, 10, 8}, {2018, 11, 29}},
        {shanghaiCharacter01, "CHARACTERS_SHANGHAI_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_SHANGHAI", {2019, 2, 4}, {2019, 2, 5}},
        {barcelonaCharacter01, "CHARACTERS_BARCELONA_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_BARCELONA", {2017, 8, 31}, {2017, 9, 21}},
        {mexicoCharacter02, "CHARACTERS_MEXICO_CHARACTER02", Coins, 95000, "UPDATE_SPECIAL_TAG_MEXICO", {2018, 9, 13}, {2018, 11, 1}},
        {stPetersburgCharacter01, "CHARACTERS_ST_PETERSBURG_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_ST_PETERSBURG", {2018, 11, 2}, {2018, 12, 12}},
        {chicagoCharacter01, "CHARACTERS_CHICAGO_CHARACTER01", Keys, 40, "UPDATE_SPECIAL_TAG_CHICAGO", {2019, 5, 29}, {2019, 7, 18}, NEW},
        {buenosAiresCharacter01, "CHARACTERS_BUENOS_AIRES_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_BUENOS_AIRES", {2018, 3, 14}, {2018, 5, 3}},
        {veniceBeachCharacter01, "CHARACTERS_VENICE_BEACH_CHARACTER01", InApp, 95000, "UPDATE_SPECIAL_TAG_VENICE_BEACH", {2019, 5, 29}, {2019, 7, 18}, NEW},
        {firstPurchaseBonusCharacter01, "CHARACTERS_FIRST_PURCHASE_BONUS_CHARACTER01", RewardForInApp, 1, "UPDATE_SPECIAL_TAG_FIRSTPURCHASEBONUS", {}, {}},
        {berlinCharacter01, "CHARACTERS_BERLIN_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_BERLIN", {2019, 2, 1}, {2019, 3, 3}},
        {hongKongCharacter01, "CHARACTERS_HONG_KONG_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_HONG_KONG", {2019, 2, 4}, {2019, 2, 5}},
        {newOrleansCharacter01, "CHARACTERS_NEW_ORLEANS_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_HALLOWEEN", {2018, 9, 13}, {2018, 10, 7}},
        {atlantaCharacter01, "CHARACTERS_ATLANTA_CHARACTER01", InApp, 95000, "UPDATE_SPECIAL_TAG_ATLANTA", {2019, 5, 29}, {2019, 7, 18}, NEW},
        {graffitiGirl, "CHARACTERS_GRAFFITI_GIRL", Keys, 100, "", {}, {}},
        {zurichCharacter01, "CHARACTERS_ZURICH_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_ZURICH", {2019, 3, 3}, {2019, 3, 21}},
        {easterSpecialCharacter01, "CHARACTERS_EASTER_SPECIAL", Coins, 95000, "UPDATE_SPECIAL_TAG_EASTER", {2019, 3, 3}, {2019, 3, 21}},
        {guangzhouCharacter01, "CHARACTERS_GUANGZHOU_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_EVENT", {2019, 4, 9}, {2019, 5, 7}},
        {dubaiCharacter01, "CHARACTERS_DUBAI_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_DUBAI", {2019, 5, 8}, {2019, 5, 28}},
        {macauCharacter01, "CHARACTERS_MACAU_CHARACTER01", Coins, 95000, "UPDATE_SPECIAL_TAG_EVENT", {2019, 5, 8}, {2019, 5, 28}},
        // clang-format on
    };
    for (const auto& row : rows) {
        Characters::Model& model = Add(row.id, row.name, row.unlockType, row.price);
        model.characterLimitedDescription = row.limitedTag;
        model.isNewInThisUpdate = row.isNew;
        // Derived from the start date so that the rows need no extra flag. Empty braces give the
        // minimum date, so `graffitiGirl`, `facebookRewardCharacter01` and
        // `firstPurchaseBonusCharacter01` get false; `tony`, starting on 29 May 2019, gets true. A
        // row with an expiry but an empty start would also count as having no period.
        model.hasOnlineSettings = row.start != DateTime::Min();
        // Both dates are stored even when they are empty, so code that reads them has to check
        // `hasOnlineSettings` first; otherwise the minimum date would pass for a real expiry.
        model.defaultStartDate = row.start;
        model.defaultExpirationDate = row.expiry;
    }
}

}  // namespace

// Returns the shared map itself. It holds text keys and default dates, so a caller still has to
// look up the texts.
const OrderedMap<CharacterId, Characters::Model>& Characters::characterData() {
    return catalogue->models;
}

// Gives the order for display, which follows neither the tables nor the prices: it opens with the
// token characters and `slick`, goes on with the special ones and ends with those sold for coins
// without a date, from `frank` to `princek`. Each of the 76 ids in the tables stands here once,
// and a new one has to be placed by hand.
std::span<const CharacterId> Characters::characterOrder() {
    // Static storage keeps the array alive after the return, which the span needs because it does
    // not own its elements.
    static constexpr CharacterId ORDER[] = {
        // clang-format off
        zivudo, spike, fresh, tricky, slick, graffitiGirl, firstPurchaseBonusCharacter01, facebookRewardCharacter01,
        nick, veniceBeachCharacter01, tony, chicagoCharacter01, losangelesCharacter01, washingtonCharacter01,
        sanfranciscoCharacter01, atlantaCharacter01, lasVegasCharacter01, dubaiCharacter01, macauCharacter01,
        guangzhouCharacter01, seoulCharacter01, copenhagenCharacter01, bangkokCharacter01, zurichCharacter01,
        easterSpecialCharacter01, madagascarCharacter01, monkeyking, shanghaiCharacter01, hongKongCharacter01,
        vancouverCharacter01, saopauloCharacter01, carmen, londonCharacter01, elftricky, londonCharacter02,
        holidayCharacter2016, stPetersburgCharacter01, marrakeshCharacter01, newOrleansCharacter01,
        halloweenCharacter01, zombiezadi, mexicoCharacter02, transylvaniaCharacter01, berlinCharacter01,
        havanaCharacter01, mumbaiCharacter01, hawaiiCharacter01, monacoCharacter01, buenosAiresCharacter01,
        icelandCharacter01, cairoCharacter01, harumi, coco, singaporeCharacter01, barcelonaCharacter01, peruCharacter01,
        arabiaCharacter01, amsterdamCharacter01, veniceCharacter01, kim, pragueCharacter01, kenyaCharacter01,
        greeceCharacter01, mexicoCharacter01, moscowCharacter01, roberto, frank, frizzy, king, lucy, ninja, tag, tasha,
        zoe, brody, princek,
        // clang-format on
    };
    return ORDER;
}

// Finds the id for a name as the player sees it, not for a text key or an enumerator name. It
// walks through all characters until one fits, so the cost grows with the list; for repeated
// lookups it is better to keep the id.
std::optional<CharacterId> Characters::GetCharacterTypeForName(std::string_view name) {
    for (const auto& [id, model] : characterData()) {
        // The key is turned into its text on each pass, so the answer depends on the texts that
        // `Strings` supplies at the time of the call. A name saved earlier may no longer match if
        // those texts have changed. The whole text has to be equal; nothing is trimmed or
        // shortened here.
        if (Strings::Get(model.name) == name) {
            // The first match wins, so if two characters had the same text, the later one could
            // not be found this way.
            return id;
        }
    }
    // An unknown name is an ordinary outcome and not an error; the caller has to test the result
    // before using it as an id.
    return std::nullopt;
}

}  // namespace zemlin
