/*
 * Builds the fixed list of hoverboards from two tables and hands it out read-only, next to a
 * separate hand-written display order. One table holds the boards without a date limit, the other
 * those on offer between two dates; both send their shared columns through one helper and then
 * fill in their own fields. A last step sets fields that the second table has no column for. The
 * result sits in one file-wide object behind the accessors. A new board needs an enum value, a row
 * in one table and a place in the display order, and nothing here checks that these agree.
 */
#include "data/catalogues/Boards.h"

#include "engine/runtime/FirstUse.h"

namespace zemlin {

namespace {

using enum BoardId;
using enum PurchaseData::UnlockType;

/// The columns that both tables begin with.
struct Basics {
    // Becomes the key in the map, so it has to be unique across both tables: a second row with the
    // same id would write over the first entry and not add a board.
    BoardId id;
    // It cannot be worked out from the id: `theoriginal`, for one, goes with
    // HOVERBOARDS_SUPERHERO.
    const char* name;
    // Written out in each row because it may differ from the id: `kitty` uses the model Fortune
    // and `toucan` uses RioBoard.
    const char* modelName;
    // Has to be read together with the price, since it gives the unit: `Coins` with 8000 makes
    // `theoriginal` cost 8000 coins.
    PurchaseData::UnlockType unlockType;
    // Zero is a real entry and not a gap: `normal` has it as `AlwaysUnlocked`, `starboard` as
    // `Coins`.
    int price;
};

// Holds the map and the steps that fill it. All the filling happens in the constructor, so code
// that gets a finished instance sees the whole list.
struct Catalogue {
    Catalogue();

    // Creates or reuses the entry for the id and returns it by reference, so that each table can
    // go on to set the fields that only it has.
    Boards::Board& Add(const Basics& basics);
    void AddPermanentBoards();
    void AddLimitedBoards();
    void AddPeculiarities();

    // Written only while the constructor runs; after that it is reached through the const
    // reference that `boardData` returns.
    OrderedMap<BoardId, Boards::Board> boards;
};

// With `constinit` the compiler rejects this line unless the wrapper can be initialised at compile
// time. The `Catalogue` constructor is not constexpr, so the tables cannot be built at that point;
// they come into being later, when the wrapper is used. This keeps the catalogue out of the order
// in which static objects of different source files are initialised.
constinit FirstUse<Catalogue> catalogue;

// The two tables may trade places, as their ids do not overlap, but the peculiarities have to stay
// last: they look up boards that the limited table has added.
Catalogue::Catalogue() {
    AddPermanentBoards();
    AddLimitedBoards();
    AddPeculiarities();
}

// Sets the four columns that both tables share and leaves every other field as it was, which for a
// new entry means the defaults in `Boards::Board`. A field that neither table sets therefore stays
// false, zero or empty.
Boards::Board& Catalogue::Add(const Basics& basics) {
    // Indexing creates the entry when the id is not there yet. The callers finish with the
    // returned reference before they add the next board, so they do not depend on it staying valid
    // while the map grows.
    Boards::Board& board = boards[basics.id];
    board.name = basics.name;
    board.boardModelName = basics.modelName;
    board.price = basics.price;
    board.unlockType = basics.unlockType;
    return board;
}

// Adds the boards that are not bound to dates. `hasOnlineTimeLimit` keeps its default of false,
// and the two dates keep theirs.
void Catalogue::AddPermanentBoards() {
    // The rows are filled by position, with the inner braces for the shared columns. A new column
    // belongs at the end and needs a default; put in the middle, it would shift the values that
    // follow it in the longer rows.
    const struct {
        Basics basics;
        // The default is an empty literal and not null, because a `std::string` must not be
        // assigned from a null pointer. `snowboard` gives neither this column nor the next and so
        // ends up with two empty strings.
        const char* description = "";
        // To reach this column a row has to fill the one before it, so `starterPackBoard01` and
        // `jakBoard`, which have a tag but no ability, pass an empty string first.
        const char* limitedTag = "";
    } rows[] = {
        // clang-format off
        {{normal, "HOVERBOARD_TITLE", "Hoverboard", AlwaysUnlocked, 0}},
        {{bouncer, "HOVERBOARDS_BOUNCER", "Jumpboard", Coins, 280000}, "HOVERBOARD_ABILITY_SUPER_JUMP_DESCRIPTION"},
        {{lowrider, "HOVERBOARDS_LOWRIDER", "Lowrider", Coins, 320000}, "HOVERBOARD_ABILITY_STAY_LOW_DESCRIPTION"},
        {{snowboard, "HOVERBOARDS_FREESTYLER", "Snowboard", Coins, 45000}},
        {{surfboard, "HOVERBOARDS_BIG_KAHUNA", "Surfboard", Coins, 65000}},
        {{theoriginal, "HOVERBOARDS_SUPERHERO", "Bamboard", Coins, 8000}},
        {{starboard, "HOVERBOARDS_STARBOARD", "Starboard", Coins, 0}},
        {{miami, "HOVERBOARDS_MIAMI", "Miami", Coins, 12000}},
        {{monster, "HOVERBOARDS_MONSTER", "Monster", Coins, 30000}},
        {{skullfire, "HOVERBOARDS_SKULL_FIRE", "SkullFire", Coins, 75000}},
        {{speedboard, "HOVERBOARDS_DAREDEVIL", "Daredevil", Coins, 85000}, "HOVERBOARD_ABILITY_SPEED_UP_DESCRIPTION"},
        {{treehugger, "HOVERBOARDS_LUMBERJACK", "Treehugger", Coins, 4000}},
        {{rome, "HOVERBOARDS_SCOOT", "Rome", Coins, 35000}},
        {{greatWhiteWakeboard, "HOVERBOARDS_GREAT_WHITE", "GreatWhiteWakeboard", Coins, 20000}},
        {{hotrod, "HOVERBOARDS_HOTROD", "HotRod", Coins, 280000}, "HOVERBOARD_ABILITY_SPEED_UP_DESCRIPTION"},
        {{teleboard, "HOVERBOARDS_TELEBOARD", "teleboard", Coins, 220000}, "HOVERBOARD_ABILITY_ZAP_SIDEWAYS_DESCRIPTION"},
        {{gliderboard, "HOVERBOARDS_GLIDER", "gliderboard", Coins, 360000}, "HOVERBOARD_ABILITY_SMOOTH_DRIFT_DESCRIPTION"},
        {{starterPackBoard01, "HOVERBOARDS_STARTER_PACK_BOARD01", "starterPackBoard01", Redirect, 0}, "", "SPECIAL_TAG_STARTER_BOARD"},
        {{jakBoard, "HOVERBOARDS_JAK_BOARD", "jakBoard", Coins, 0}, "", "HOVERBOARDS_JAK_BOARD_DESC"},
        // clang-format on
    };
    for (const auto& row : rows) {
        Boards::Board& board = Add(row.basics);
        board.description = row.description;
        // The tag goes into `limitedDescription` here as well, so a text in that field does not
        // prove that a board has a time limit. Test `hasOnlineTimeLimit` for that.
        board.limitedDescription = row.limitedTag;
    }
}

// Adds the boards that come with a start and an expiry date. The table has no column for an
// ability, a token sprite or a bundle; the few boards that need one get it in `AddPeculiarities`.
void Catalogue::AddLimitedBoards() {
    // Lets a row end in a readable word where a bare `true` would say nothing.
    constexpr bool NEW = true;
    const struct {
        Basics basics;
        // There is no default here, so each row has to give a tag, if only an empty one as `chick`
        // does. Left out, it would be a null pointer, which a `std::string` cannot take.
        const char* limitedTag;
        // Year, month and day, with no time of day: {2019, 5, 29} is 29 May 2019 at midnight.
        DateTime start;
        // `chick` is such a case, with a start of 18 April 2019 and an expiry of 21 March 2019: no
        // moment lies after the first and before the second. The same holds for `dragon`,
        // `shanghaiBoard01` and `harbinBoard01`.
        DateTime expiry;  ///< Where this is before the start, only downloaded settings can put the board on offer.
        // Set by hand and not worked out from the dates. Only `flamingo` and `julyBoard` carry it,
        // so a later update has to move the mark itself.
        bool isNew = false;
    } rows[] = {
        // clang-format off
        {{liberty, "HOVERBOARDS_LIBERTY", "Liberty", Coins, 50000}, "UPDATE_SPECIAL_TAG_NEW_YORK", {2018, 7, 5}, {2018, 8, 30}},
        {{toucan, "HOVERBOARDS_TOUCAN", "RioBoard", Coins, 50000}, "UPDATE_SPECIAL_TAG_RIO", {2013, 1, 28}, {2013, 2, 28}},
        {{chick, "HOVERBOARDS_CHICKY", "Chick", WeeklyHunt, 50000}, "", {2019, 4, 18}, {2019, 3, 21}},
        {{soccer, "HOVERBOARDS_KICK_OFF", "Soccer", Coins, 50000}, "UPDATE_SPECIAL_TAG_ROME", {2014, 3, 20}, {2014, 5, 8}},
        {{theOutback, "HOVERBOARDS_OUTBACK", "TheOutback", Coins, 50000}, "UPDATE_SPECIAL_TAG_SYDNEY", {2013, 3, 20}, {2013, 5, 2}},
        {{cherry, "HOVERBOARDS_CHERRY", "Cherry", WeeklyHunt, 60}, "HUNT_SPECIAL_TAG", {2013, 5, 23}, {2013, 5, 30}},
        {{kitty, "HOVERBOARDS_KITTY", "Fortune", Coins, 50000}, "UPDATE_SPECIAL_TAG_TOKYO", {2018, 1, 31}, {2018, 3, 22}},
        {{flamingo, "HOVERBOARDS_FLAMINGO", "Flamingo", Coins, 50000}, "UPDATE_SPECIAL_TAG_MIAMI", {2019, 5, 29}, {2019, 7, 18}, NEW},
        {{rose, "HOVERBOARDS_ROSE", "Rose", Coins, 50000}, "UPDATE_SPECIAL_TAG_PARIS", {2019, 1, 14}, {2019, 1, 30}},
        {{panda, "HOVERBOARDS_PANDA", "Panda", Coins, 50000}, "UPDATE_SPECIAL_TAG_BEIJING", {2014, 7, 8}, {2014, 9, 18}},
        {{dragon, "HOVERBOARDS_DRAGON", "Dragon", Coins, 50000}, "SPECIAL_TAG_MOON_FESTIVAL", {2019, 2, 4}, {2019, 1, 3}},
        {{moscowBoard01, "HOVERBOARDS_MOSCOWBOARD01", "Teddy", Coins, 50000}, "UPDATE_SPECIAL_TAG_MOSCOW", {2013, 9, 4}, {2013, 10, 10}},
        {{halloweenBoard01, "HOVERBOARDS_HALLOWEENBOARD01", "Pumpkin", Coins, 50000}, "UPDATE_SPECIAL_TAG_NEW_ORLEANS", {2018, 9, 13}, {2018, 11, 1}},
        {{londonBoard01, "HOVERBOARDS_LONDONBOARD01", "londonBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_LONDON", {2018, 11, 2}, {2018, 12, 12}},
        {{londonBoard02, "HOVERBOARDS_LONDONBOARD02", "londonBoard02", Coins, 50000}, "UPDATE_SPECIAL_TAG_LONDON", {2018, 11, 2}, {2018, 12, 12}},
        {{mumbaiBoard01, "HOVERBOARDS_MUMBAIBOARD01", "mumbaiBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_MUMBAI", {2018, 5, 28}, {2018, 7, 12}},
        {{seoulBoard01, "HOVERBOARDS_SEOULBOARD01", "seoulBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_SEOUL", {2019, 4, 9}, {2019, 5, 7}},
        {{mexicoBoard01, "HOVERBOARDS_MEXICOBOARD01", "mexicoBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_MEXICO_CITY", {2014, 3, 20}, {2014, 4, 16}},
        {{vancouverBoard01, "HOVERBOARDS_VANCOUVERBOARD01", "vancouverBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_VANCOUVER", {2014, 4, 1}, {2014, 5, 28}},
        {{saopauloBoard01, "HOVERBOARDS_SAOPAULOBOARD01", "saopauloBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_SAOPAULO", {2014, 5, 2}, {2014, 7, 10}},
        {{losangelesBoard01, "HOVERBOARDS_LOSANGELESBOARD01", "losangelesBoard01", InApp, 50000}, "UPDATE_SPECIAL_TAG_LOSANGELES", {2019, 5, 8}, {2019, 5, 28}},
        {{cairoBoard01, "HOVERBOARDS_CAIROBOARD01", "cairoBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_CAIRO", {2019, 3, 22}, {2019, 4, 8}},
        {{bangkokBoard01, "HOVERBOARDS_BANGKOKBOARD01", "bangkokBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_BANGKOK", {2019, 3, 22}, {2019, 4, 8}},
        {{londonBoard03, "HOVERBOARDS_LONDONBOARD03", "londonBoard03", Coins, 50000}, "UPDATE_SPECIAL_TAG_LONDON", {2018, 11, 2}, {2018, 12, 12}},
        {{lasVegasBoard01, "HOVERBOARDS_LAS_VEGAS_BOARD01", "lasVegasBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_LAS_VEGAS", {2019, 5, 8}, {2019, 5, 28}},
        {{hawaiiBoard01, "HOVERBOARDS_HAWAII_BOARD01", "hawaiiBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_HAWAII", {2015, 11, 26}, {2016, 1, 21}},
        {{arabiaBoard01, "HOVERBOARDS_ARABIA_BOARD01", "arabiaBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_ARABIA", {2017, 1, 16}, {2017, 3, 2}},
        {{veniceBoard01, "HOVERBOARDS_VENICE_BOARD01", "veniceBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_VENICE", {2019, 1, 14}, {2019, 1, 30}},
        {{rioBoard01, "HOVERBOARDS_RIO_BOARD01", "rioBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_RIO", {2018, 11, 27}, {2018, 12, 12}},
        {{sydneyBoard01, "HOVERBOARDS_SYDNEY_BOARD01", "sydneyBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_SYDNEY", {2015, 6, 24}, {2015, 8, 13}},
        {{greeceBoard01, "HOVERBOARDS_GREECE_BOARD01", "greeceBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_GREECE", {2015, 7, 15}, {2015, 9, 3}},
        {{kenyaBoard01, "HOVERBOARDS_KENYA_BOARD01", "kenyaBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_KENYA", {2015, 9, 3}, {2015, 10, 15}},
        {{transylvaniaBoard01, "HOVERBOARDS_TRANSYLVANIA_BOARD01", "transylvaniaBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_TRANSYLVANIA", {2018, 9, 13}, {2018, 11, 1}},
        {{northpoleBoard01, "HOVERBOARDS_NORTHPOLE_BOARD01", "northpoleBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_HOLIDAY", {2018, 11, 2}, {2018, 12, 12}},
        {{sanfranciscoBoard01, "HOVERBOARDS_SANFRANCISCO_BOARD01", "sanfranciscoBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_SAN_FRANCISCO", {2019, 1, 31}, {2019, 2, 7}},
        {{pragueBoard01, "HOVERBOARDS_PRAGUE_BOARD01", "pragueBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_PRAGUE", {2016, 1, 22}, {2016, 3, 31}},
        {{sydneyBoard02, "HOVERBOARDS_SYDNEY_BOARD02", "sydneyBoard02", Coins, 50000}, "UPDATE_SPECIAL_TAG_SYDNEY", {2019, 3, 22}, {2019, 4, 8}},
        {{madagascarBoard01, "HOVERBOARDS_MADAGASCAR_BOARD01", "madagascarBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_MADAGASCAR", {2019, 1, 31}, {2019, 2, 7}},
        {{peruBoard01, "HOVERBOARDS_PERU_BOARD01", "peruBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_PERU", {2017, 5, 4}, {2017, 6, 22}},
        {{singaporeBoard01, "HOVERBOARDS_SINGAPORE_BOARD01", "singaporeBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_SINGAPORE", {2017, 9, 4}, {2017, 10, 12}},
        {{veniceBoard02, "HOVERBOARDS_VENICE_BOARD02", "veniceBoard02", Coins, 50000}, "UPDATE_SPECIAL_TAG_VENICE", {2019, 1, 14}, {2019, 1, 30}},
        {{rioBoard02, "HOVERBOARDS_RIO_BOARD02", "rioBoard02", Coins, 50000}, "UPDATE_SPECIAL_TAG_RIO", {2018, 12, 13}, {2019, 1, 3}},
        {{icelandBoard01, "HOVERBOARDS_ICELAND_BOARD01", "icelandBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_ICELAND", {2018, 2, 21}, {2018, 4, 12}},
        {{havanaBoard01, "HOVERBOARDS_HAVANA_BOARD01", "havanaBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_HAVANA", {2019, 1, 31}, {2019, 2, 7}},
        {{halloweenBoard02, "HOVERBOARDS_HALLOWEEN_BOARD02", "halloweenBoard02", Coins, 50000}, "UPDATE_SPECIAL_TAG_HALLOWEEN", {2018, 9, 13}, {2018, 11, 1}},
        {{washingtonBoard01, "HOVERBOARDS_WASHINGTON_BOARD01", "washingtonBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_WASHINGTON", {2017, 10, 8}, {2017, 11, 30}},
        {{northpoleBoard02, "HOVERBOARDS_NORTHPOLE_BOARD02", "northpoleBoard02", Coins, 50000}, "UPDATE_SPECIAL_TAG_WINTER_HOLIDAY", {2018, 11, 2}, {2018, 12, 12}},
        {{amsterdamBoard01, "HOVERBOARDS_AMSTERDAM_BOARD01", "amsterdamBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_AMSTERDAM", {2019, 3, 3}, {2019, 3, 21}},
        {{arabiaBoard02, "HOVERBOARDS_ARABIA_BOARD02", "arabiaBoard02", Coins, 50000}, "UPDATE_SPECIAL_TAG_ARABIA", {2017, 1, 5}, {2017, 3, 2}},
        {{monacoBoard01, "HOVERBOARDS_MONACO_BOARD01", "monacoBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_MONACO", {2019, 5, 8}, {2019, 5, 28}},
        {{copenhagenBoard01, "HOVERBOARDS_COPENHAGEN_BOARD01", "copenhagenBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_COPENHAGEN", {2017, 4, 6}, {2017, 6, 1}},
        {{hawaiiBoard02, "HOVERBOARDS_HAWAII_BOARD02", "hawaiiBoard02", Coins, 50000}, "UPDATE_SPECIAL_TAG_HAWAII", {2017, 3, 29}, {2017, 5, 11}},
        {{birthdayBoard01, "HOVERBOARDS_BIRTHDAY_BOARD01", "birthdayBoard01", WatchVideo, 50000}, "UPDATE_SPECIAL_TAG_ANNIVERSARY", {2019, 4, 9}, {2019, 5, 7}},
        {{marrakeshBoard01, "HOVERBOARDS_MARRAKESH_BOARD01", "marrakeshBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_MARRAKESH", {2018, 10, 8}, {2018, 11, 29}},
        {{shanghaiBoard01, "HOVERBOARDS_SHANGHAI_BOARD01", "shanghaiBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_SHANGHAI", {2019, 2, 4}, {2019, 1, 3}},
        {{barcelonaBoard01, "HOVERBOARDS_BARCELONA_BOARD01", "barcelonaBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_BARCELONA", {2017, 8, 31}, {2017, 9, 21}},
        {{mexicoBoard02, "HOVERBOARDS_MEXICO_BOARD02", "mexicoBoard02", Coins, 50000}, "UPDATE_SPECIAL_TAG_MEXICO", {2018, 9, 13}, {2018, 11, 1}},
        {{stPetersburgBoard01, "HOVERBOARDS_ST_PETERSBURG_BOARD01", "stPetersburgBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_ST_PETERSBURG", {2018, 11, 2}, {2018, 12, 12}},
        {{cairoBoard02, "HOVERBOARDS_CAIRO_BOARD02", "cairoBoard02", Coins, 50000}, "UPDATE_SPECIAL_TAG_CAIRO", {2017, 11, 22}, {2018, 1, 18}},
        {{chicagoBoard01, "HOVERBOARDS_CHICAGO_BOARD01", "chicagoBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_CHICAGO", {2018, 12, 13}, {2019, 1, 3}},
        {{parisBoard01, "HOVERBOARDS_PARIS_BOARD01", "parisBoard01", Coins, 50000}, "SPECIAL_TAG_VALENTINES", {2019, 1, 14}, {2019, 1, 30}},
        {{buenosAiresBoard01, "HOVERBOARDS_BUENOS_AIRES_BOARD01", "buenosAiresBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_BUENOS_AIRES", {2018, 3, 14}, {2018, 5, 3}},
        {{veniceBeachBoard01, "HOVERBOARDS_VENICE_BEACH_BOARD01", "veniceBeachBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_VENICE_BEACH", {2018, 5, 1}, {2018, 6, 21}},
        {{mumbaiBoard02, "HOVERBOARDS_MUMBAI_BOARD02", "mumbaiBoard02", Coins, 50000}, "UPDATE_SPECIAL_TAG_COLOR_BLAST", {2018, 5, 28}, {2018, 7, 12}},
        {{newYorkBoard01, "HOVERBOARDS_NEWYORK_BOARD01", "newYorkBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_NEW_YORK", {2018, 7, 5}, {2018, 8, 30}},
        {{berlinBoard01, "HOVERBOARDS_BERLIN_BOARD01", "berlinBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_BERLIN", {2018, 8, 8}, {2018, 9, 20}},
        {{hongKongBoard01, "HOVERBOARDS_HONG_KONG_BOARD01", "hongKongBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_HONG_KONG", {2018, 8, 8}, {2018, 10, 11}},
        {{marrakeshBoard02, "HOVERBOARDS_MARRAKESH_BOARD02", "marrakeshBoard02", Coins, 50000}, "UPDATE_SPECIAL_TAG_MARRAKESH", {2018, 10, 8}, {2018, 11, 29}},
        {{rioBoard03, "HOVERBOARDS_RIO_BOARD03", "rioBoard03", Coins, 50000}, "UPDATE_SPECIAL_TAG_NEW_YEAR", {2018, 11, 27}, {2018, 12, 12}},
        {{atlantaBoard01, "HOVERBOARDS_ATLANTA_BOARD01", "atlantaBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_ATLANTA", {2018, 12, 13}, {2019, 1, 3}},
        {{harbinBoard01, "HOVERBOARDS_HARBIN_BOARD01", "harbinBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_HARBIN", {2019, 2, 4}, {2019, 1, 3}},
        {{sanfranciscoBoard02, "HOVERBOARDS_SANFRANCISCO_BOARD02", "sanfranciscoBoard02", Coins, 50000}, "UPDATE_SPECIAL_TAG_GAME_EXPO", {2019, 1, 31}, {2019, 2, 7}},
        {{zurichBoard01, "HOVERBOARDS_ZURICH_BOARD01", "zurichBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_ZURICH", {2019, 3, 3}, {2019, 3, 21}},
        {{dubaiBoard01, "HOVERBOARDS_DUBAI_BOARD01", "dubaiBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_DUBAI", {2019, 5, 8}, {2019, 5, 28}},
        {{macauBoard01, "HOVERBOARDS_MACAU_BOARD01", "macauBoard01", Coins, 50000}, "UPDATE_SPECIAL_TAG_EVENT", {2019, 5, 8}, {2019, 5, 28}},
        {{julyBoard, "HOVERBOARDS_JULY_BOARD", "julyBoard", Coins, 50000}, "UPDATE_SPECIAL_TAG_JULY", {2019, 5, 29}, {2019, 7, 18}, NEW},
        // clang-format on
    };
    for (const auto& row : rows) {
        Boards::Board& board = Add(row.basics);
        board.limitedDescription = row.limitedTag;
        board.isNewInThisUpdate = row.isNew;
        // Applies to the whole table, whatever the unlock type: `birthdayBoard01`, unlocked by
        // `WatchVideo`, is bound to its dates just like a board sold for coins.
        board.hasOnlineTimeLimit = true;
        // These two are the values to fall back on. For `julyBoard` they span 29 May to 18 July
        // 2019, which is 50 days, while the downloaded settings that may replace them are named
        // hoverboard_starttime_julyBoard and hoverboard_expiretime_julyBoard.
        board.defaultStartDate = row.start;
        board.defaultExpirationTime = row.expiry;
    }
}

/// What too few boards have to earn a column.
void Catalogue::AddPeculiarities() {
    // Each lookup here expects the board to exist already. Whoever removes one of these boards
    // from the limited table has to remove its line here too.
    boards.at(chick).tokenSprite2dName = "icon_hunt_item_big";
    boards.at(dragon).tokenSprite2dName = "icon_hunt_item_big";
    // The sprite does not follow from the unlock type: `cherry` is a `WeeklyHunt` board and
    // `londonBoard01` is sold for `Coins`, yet they share this one.
    boards.at(cherry).tokenSprite2dName = "icon_doll_medium";
    boards.at(londonBoard01).tokenSprite2dName = "icon_doll_medium";
    // The only limited board with an ability text. It uses the same key as `speedboard` and
    // `hotrod` in the permanent table.
    boards.at(monacoBoard01).description = "HOVERBOARD_ABILITY_SPEED_UP_DESCRIPTION";
    // The price in its row stays set, so code that offers boards has to look at this flag and not
    // take a price as a sign that the board is sold alone.
    boards.at(julyBoard).isPartOfBundle = true;
}

}  // namespace

// Goes through the wrapper on each call, so no caller has to set the catalogue up first. The
// reference is const because all callers share the one map.
const OrderedMap<BoardId, Boards::Board>& Boards::boardData() {
    return catalogue->boards;
}

// Kept apart from the tables because it mixes the two groups: `jakBoard`, which is permanent,
// stands right before the limited `julyBoard`. At present each id from the tables occurs here
// exactly once, 95 in all. An id left out would be missing from any list made from this order,
// although `boardData` still has it.
std::span<const BoardId> Boards::boardOrder() {
    // Has to be static: the span returned below only points at these elements, and a plain local
    // array would be gone once the function returns.
    static constexpr BoardId ORDER[] = {
        // clang-format off
        snowboard, bouncer, hotrod, teleboard, skullfire, starterPackBoard01, normal, jakBoard, julyBoard, flamingo,
        washingtonBoard01, dubaiBoard01, macauBoard01, monacoBoard01, lasVegasBoard01, losangelesBoard01, seoulBoard01,
        birthdayBoard01, bangkokBoard01, cairoBoard01, sydneyBoard02, chick, zurichBoard01, amsterdamBoard01,
        sanfranciscoBoard02, sanfranciscoBoard01, madagascarBoard01, havanaBoard01, parisBoard01, veniceBoard01,
        veniceBoard02, atlantaBoard01, rose, harbinBoard01, shanghaiBoard01, dragon, chicagoBoard01, rioBoard02,
        rioBoard03, rioBoard01, northpoleBoard01, londonBoard01, northpoleBoard02, londonBoard03, londonBoard02,
        stPetersburgBoard01, marrakeshBoard02, marrakeshBoard01, halloweenBoard02, mexicoBoard02, transylvaniaBoard01,
        halloweenBoard01, hongKongBoard01, berlinBoard01, newYorkBoard01, liberty, mumbaiBoard02, mumbaiBoard01,
        veniceBeachBoard01, buenosAiresBoard01, icelandBoard01, kitty, cairoBoard02, singaporeBoard01, barcelonaBoard01,
        peruBoard01, copenhagenBoard01, hawaiiBoard02, arabiaBoard02, arabiaBoard01, pragueBoard01, hawaiiBoard01,
        kenyaBoard01, greeceBoard01, sydneyBoard01, saopauloBoard01, vancouverBoard01, mexicoBoard01, moscowBoard01,
        panda, toucan, soccer, cherry, theOutback, lowrider, starboard, speedboard, greatWhiteWakeboard, gliderboard,
        rome, treehugger, theoriginal, surfboard, miami, monster,
        // clang-format on
    };
    return ORDER;
}

// Reads the enum and not the catalogue, so it does not cause the tables to be built, and a value
// without a row in them would still be listed. The result is a new vector on each call, which the
// caller owns.
std::vector<std::string> Boards::GetAllBoardNames() {
    std::vector<std::string> names;
    for (const BoardId id : EnumValues<BoardId>()) {
        // These are the names of the enumerators, such as `kitty`, and not the text keys or the
        // model names. Renaming an enumerator changes the result.
        names.push_back(EnumName(id));
    }
    return names;
}

}  // namespace zemlin
