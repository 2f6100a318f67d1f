/*
 * Exercises the rows that pay coins for friends' games, together with the screen that lists them.
 * Crew provides the interface, the scene and the texts, and must exist before a row is spawned or
 * a screen pushed. Row tests bind one cell to a friend or a saved placeholder, act on it, and then
 * compare its labels and buttons with the save, the coins and the statistics. Screen tests push
 * the friends screen, let the scene step so that it fills, and compare its entries, lock and
 * promotion for each login state. Every test case runs in a fresh process, since all of this state
 * is shared.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/input/Slider.h"
#include "foundation/time/CDateTime.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/UserSave.h"
#include "save/stats/StatTools.h"
#include "social/SocialManager.h"
#include "social/friends/CollectCoinsDummy.h"
#include "social/friends/Friend.h"
#include "support/FreshProcess.h"
#include "ui/GameInterface.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/social/crew/FriendCrewPokeHelper.h"
#include "ui/social/crew/FriendHelperCrew.h"
#include "ui/social/crew/FriendsOnlineScreen.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAreArray;
using State = CollectCoinsScreenManager::CollectCoinsScreenState;

struct Crew : GameInterface {
    // The base class is complete before this body runs. The strings are loaded first and the
    // language is chosen after that; the tests compare English texts, so they count on English
    // being the result.
    Crew() {
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::DetermineBestLanguage());
    }

    Ref<FriendHelperCrew> Row() {
        const Ref<SceneObject> row = scene.Spawn("Prefabs/Screens/Parts/CrewFriendCell");
        // The row is hung under the interface but keeps the local placement it has in the prefab.
        row->Node().SetParent(Ref<Transform>(&Interface().Node()), Keep::LocalPlacement);
        return row->Get<FriendHelperCrew>();
    }
};

// This helper and the two after it use the result of Find without a check, so the path must exist
// in the row.
std::string TextOf(const FriendHelperCrew& row, std::string_view path) {
    return row.Node().Find(path)->Owner().Get<Label>()->Text();
}

bool Shown(const FriendHelperCrew& row, std::string_view path) {
    return row.Node().Find(path)->Owner().IsActive();
}

float Bar(const FriendHelperCrew& row) {
    return row.Node().Find("Progress/Bar")->Owner().Get<Slider>()->GetValue();
}

// The second number is how many games have already been paid for. At its default of 0 all of the
// friend's games count towards the pouch.
Shared<Friend> FriendWithGames(int games, int cashedIn = 0) {
    const Shared<Friend> each = MakeShared<Friend>();
    each->SetName("Ada");
    each->games = games;
    each->status->gamesCashedIn = cashedIn;
    return each;
}

TEST(HelperCrew, AFriendsPouchFillsWithTheirGamesAndCanBeCollectedAtTwentyFive) {
    // The bar is the share of 25 games, so 24 games give 24 / 25 = 0.96. From 25 on the row offers
    // the reward instead, and the progress text and bar given here are not compared.
    const struct {
        int games;
        bool collect;
        const char* progress;
        float bar;
    } cases[] = {{0, false, "0/25 runs", 0}, {24, false, "24/25 runs", 0.96f}, {25, true, "", 0}, {40, true, "", 0}};
    for (const auto& row : cases) {
        InFreshProcess([&] {
            Crew crew;
            const auto cell = crew.Row();
            const Shared<Friend> friendToShow = FriendWithGames(row.games);
            cell->InitFriend(friendToShow, true);
            EXPECT_EQ(TextOf(*cell, "Name"), "Ada");
            EXPECT_EQ(Shown(*cell, "Collect"), row.collect) << row.games;
            EXPECT_EQ(Shown(*cell, "Progress"), !row.collect);
            if (row.collect) {
                EXPECT_EQ(TextOf(*cell, "Collect/Face/Label"), "Collect");
                EXPECT_FALSE(Shown(*cell, "Poke"));
                const int coins = InventorySave::coins();
                cell->CollectReward();
                // All open games are used up at once: a friend with 40 ends at 0, and the 15
                // beyond the needed 25 are not carried over.
                EXPECT_EQ(friendToShow->gamesToCashIn(), 0);
                EXPECT_TRUE(Shown(*cell, "Progress"));
                EXPECT_EQ(TextOf(*cell, "Progress/Label"), "0/25 runs");
                EXPECT_FLOAT_EQ(Bar(*cell), 0);
                // The amount is drawn at random, so only its lower bound is checked here.
                EXPECT_GE(InventorySave::coins() - coins, FriendHelperCrew::REWARD_MIN);
                EXPECT_TRUE(OnboardingSave::hasCollectedFromFriends());
            } else {
                EXPECT_EQ(TextOf(*cell, "Progress/Label"), row.progress);
                EXPECT_FLOAT_EQ(Bar(*cell), row.bar);
            }
        });
    }
}

// A friend never poked gets a first time stamped when first shown, so that the button appears a day later.
TEST(HelperCrew, TheFirstPokeFallsDueADayAfterTheFriendFirstShows) {
    InFreshProcess([] {
        Crew crew;
        const auto cell = crew.Row();
        const Shared<Friend> friendToShow = FriendWithGames(3);
        cell->InitFriend(friendToShow, false);
        EXPECT_FALSE(Shown(*cell, "Poke"));
        // Merely showing the friend has replaced the minimum time that stands for never poked.
        EXPECT_NE(friendToShow->status->lastPokeTime, DateTime::Min());

        // The two times lie six minutes to either side of the 24-hour limit, wide enough that the
        // test's own running time cannot tip the result. The row is bound again after each change,
        // so that it reads the new time.
        friendToShow->status->lastPokeTime = CDateTime::UtcNow() - Duration::Hours(23.9);
        cell->InitFriend(friendToShow, false);
        EXPECT_FALSE(Shown(*cell, "Poke"));
        friendToShow->status->lastPokeTime = CDateTime::UtcNow() - Duration::Hours(24.1);
        cell->InitFriend(friendToShow, false);
        ASSERT_TRUE(Shown(*cell, "Poke"));

        const int pokes = StatTools::GetValue(Stat::PokeFriend);
        // The click is delivered through the PointerListener interface of the helper on the
        // button.
        static_cast<PointerListener&>(*cell->Node().Find("Poke")->Owner().Get<FriendCrewPokeHelper>()).OnClick();
        EXPECT_FALSE(Shown(*cell, "Poke"));
        EXPECT_EQ(StatTools::GetValue(Stat::PokeFriend), pokes + 1);
        EXPECT_FALSE(friendToShow->shouldBePoked()) << "poked just now";
    });
}

TEST(HelperCrew, APlaceholderIsCollectedOnceAndKeepsItsProgressUnderTwentyFive) {
    InFreshProcess([] {
        Crew crew;
        // This is a reference to the saved list itself, so the assignment below replaces the
        // placeholders that the row will read. The entries are one not yet collected, one
        // collected with progress above 25, and one whose name is not a known text key.
        std::vector<CollectCoinsDummy>& dummies = UserSave::collectCoinsDummyData();
        dummies = {{"DUMMY_FRIEND_NAME_2", false, 0}, {"DUMMY_FRIEND_NAME_5", true, 30}, {"OLD_NAME", true, 3}};
        const auto cell = crew.Row();
        cell->InitDummyFriend(0, true);
        EXPECT_EQ(TextOf(*cell, "Name"), "Hazel");
        EXPECT_EQ(cell->Node().Find("Progress/Pouch")->Owner().Get<Sprite>()->SpriteName(), "ic_lock")
            << "the logged-out player's placeholders are locked";
        // A placeholder that was never collected offers its reward even at progress 0, unlike a
        // real friend.
        ASSERT_TRUE(Shown(*cell, "Collect"));
        const int coins = InventorySave::coins();
        cell->CollectReward();
        EXPECT_TRUE(UserSave::collectCoinsDummyData()[0].hasBeenCollected);
        EXPECT_EQ(TextOf(*cell, "Progress/Label"), "0/25 runs");
        const int paid = InventorySave::coins() - coins;
        EXPECT_GE(paid, FriendHelperCrew::REWARD_MIN);
        // The upper bound is exclusive, so REWARD_MAX itself is never paid.
        EXPECT_LT(paid, FriendHelperCrew::REWARD_MAX);

        // Progress of 30 is brought under the limit as 30 - 25 = 5, and the result is written back
        // to the save. Binding the same entry again finds 5 and leaves it alone.
        cell->InitDummyFriend(1, false);
        EXPECT_EQ(TextOf(*cell, "Progress/Label"), "5/25 runs");
        EXPECT_EQ(UserSave::collectCoinsDummyData()[1].fakeProgress, 5);
        cell->InitDummyFriend(1, false);
        EXPECT_EQ(UserSave::collectCoinsDummyData()[1].fakeProgress, 5) << "taken off once";

        // The outdated name is replaced in the save by one of the current keys; which one is left
        // open, so only the prefix is checked.
        cell->InitDummyFriend(2, false);
        EXPECT_THAT(UserSave::collectCoinsDummyData()[2].name, testing::StartsWith("DUMMY_FRIEND_NAME_"));
        cell->InitDummyFriend(7, false);  // Past the end of a list that a reload shortened: nothing to show.
    });
}

TEST(HelperCrew, APayoutIsNeverBelowTwoHundredAndFiftyNorAboveThreeHundredAndFortyNine) {
    InFreshProcess([] {
        Crew crew;
        const auto cell = crew.Row();
        std::vector<int> heard;
        // The listener has no owner to end it and writes into a local vector, which has to outlive
        // the draws.
        FriendHelperCrew::OnFriendCoinsReceived.Add(Unowned([&heard](int amount) { heard.push_back(amount); }));
        // Both starting values lie outside the range of payouts, so the first draw replaces them.
        int least = 1000;
        int most = 0;
        // There are 100 possible amounts, from 250 to 349. If the draws are even, the chance that
        // 2000 of them miss a given end is 0.99 to the power of 2000, about two in a billion.
        for (int draw = 0; draw < 2000; ++draw) {
            const int amount = cell->PayoutAndReturnReward();
            least = std::min(least, amount);
            most = std::max(most, amount);
        }
        EXPECT_EQ(least, 250);
        EXPECT_EQ(most, 349);
        EXPECT_EQ(heard.size(), 2000u);
        // The player starts without coins and gets them only from these payouts, so the statistic
        // must equal the whole balance.
        EXPECT_EQ(StatTools::GetValue(Stat::CoinsFriends), InventorySave::coins());
    });
}

/// Each entry as its kind, and a placeholder's saved place, with "*" for a dark row.
std::vector<std::string> Entries(const FriendsOnlineScreen& screen) {
    std::vector<std::string> entries;
    for (const CollectCoinsCell& cell : screen.contentList()) {
        std::string entry(EnumName(cell.cellType));
        // The place is read only for placeholders. The third one on a dark row becomes
        // "DUMMYFRIEND 2*".
        if (cell.cellType == CollectCoinsCellType::DUMMYFRIEND) {
            entry += " " + std::to_string(cell.dummyFriend);
        }
        if (cell.useDarkColour) {
            entry += "*";
        }
        entries.push_back(entry);
    }
    return entries;
}

TEST(FriendsScreen, ALoggedOutPlayerSeesThePlaceholdersUnderALockWithTheInvitation) {
    InFreshProcess([] {
        Crew crew;
        Navigation::PushScreen(UIScreens::FRIENDS_SCREEN);
        crew.scene.Step(2);
        const auto screen = crew.Cached(UIScreens::FRIENDS_SCREEN).As<FriendsOnlineScreen>();
        ASSERT_TRUE(screen);
        std::vector<std::string> offline;
        // Dark and light rows alternate, starting with a dark one at index 0.
        for (int index = 0; index < 13; ++index) {
            offline.push_back("DUMMYFRIEND " + std::to_string(index) + (index % 2 == 0 ? "*" : ""));
        }
        EXPECT_THAT(Entries(*screen), ElementsAreArray(offline)) << "all but the last, collected at no progress";
        EXPECT_TRUE(screen->Owner().Node().Find("Frame/Board/Well/Front/Lock")->Owner().IsActive());
        const auto promotion = screen->Owner().Node().Find("Frame/Board/Well/Front/Promotion/FacebookPromotion");
        EXPECT_TRUE(promotion->Owner().IsActive());
        EXPECT_EQ(promotion->Find("Title")->Owner().Get<Label>()->Text(), "Build Your Crew");
        EXPECT_EQ(screen->Owner().Node().Find("Frame/Board/Title")->Owner().Get<Label>()->Text(), "Collect");
    });
}

TEST(FriendsScreen, EachLoginStateListsItsOwnEntries) {
    // The friend list is empty in every case. The GameCenter row leaves its entries empty because
    // they are built in the loop further down.
    const struct {
        State state;
        std::vector<std::string> entries;
        bool lock;
        bool promotion;
    } cases[] = {
        {State::Facebook, {"DUMMYFRIEND 0*", "DUMMYFRIEND 1", "DUMMYFRIEND 2*", "SPACE"}, false, false},
        {State::FacebookAndGamecenter, {"DUMMYFRIEND 0*", "DUMMYFRIEND 1", "DUMMYFRIEND 2*", "SPACE"}, false, false},
        {State::GameCenter, {}, true, true},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            Crew crew;
            Navigation::PushScreen(UIScreens::FRIENDS_SCREEN);
            crew.scene.Step(2);
            const auto screen = crew.Cached(UIScreens::FRIENDS_SCREEN).As<FriendsOnlineScreen>();
            // Pushing the screen has already filled it for a logged-out player, so that content is
            // cleared first. The state is then passed in directly, with no login taking place.
            screen->ResetFriendList();
            screen->SetOnlineContent(row.state);
            std::vector<std::string> expected = row.entries;
            // Whether the button appears depends on what the platform supports, so the expectation
            // asks the same question. Stepping back from the end needs a non-empty list, which
            // both Facebook rows have.
            if (row.state != State::GameCenter && SocialManager::instance()->facebookDialogsSupported()) {
                expected.insert(expected.end() - 1, "RECOMMEND_BUTTON");  // Before the spacer.
            }
            if (row.state == State::GameCenter) {
                // Fewer than three friends (here none): locked, then every placeholder that shows progress.
                for (int index = 0; index < 13; ++index) {
                    expected.push_back("DUMMYFRIEND " + std::to_string(index) + (index % 2 == 0 ? "*" : ""));
                }
                expected.push_back("SPACE");
            }
            EXPECT_THAT(Entries(*screen), ElementsAreArray(expected)) << EnumName(row.state);
            EXPECT_EQ(screen->Owner().Node().Find("Frame/Board/Well/Front/Lock")->Owner().IsActive(), row.lock);
            EXPECT_EQ(
                screen->Owner().Node().Find("Frame/Board/Well/Front/Promotion/FacebookPromotion")->Owner().IsActive(),
                row.promotion);
        });
    }
}

}  // namespace
}  // namespace zemlin
