/*
 * Checks what a Friend derives from its two optional profiles and its saved status: name, id,
 * picture, whether a poke is due and how many games can still be cashed in. The last test puts
 * friends into the SocialManager and follows the cash-in through sorting, single payouts and the
 * payout for everyone. The network's profile takes precedence over the game service's, and a name
 * set by hand comes last.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "foundation/time/CDateTime.h"
#include "social/SocialPhone.h"
#include "social/friends/Friend.h"
#include "support/CapturedConsole.h"

namespace zemlin {
namespace {

// The picture is 2 pixels wide here and 3 in OnTheGameService, so its width alone tells which
// profile it came from.
Shared<FacebookProfile> OnTheNetwork() {
    return MakeShared<FacebookProfile>(FacebookProfile{"100", "Ada", "Ada Example", Texture::Create(Image(2, 2))});
}

Shared<GameCenterProfile> OnTheGameService() {
    return MakeShared<GameCenterProfile>(GameCenterProfile{"G:1", "ada_gc", "Ada GC", Texture::Create(Image(3, 3))});
}

TEST(Friend, TakesNameIdAndPictureFromTheNetworkFirst) {
    const struct {
        bool network;
        bool gameService;
        // The network adds 1 and the game service adds 2, so both together give 3.
        int relation;
        std::optional<std::string> name;
        std::optional<std::string> id;
        int pictureWidth;
    } cases[] = {
        {true, true, 3, "Ada", "100", 2},
        {false, true, 2, "ada_gc", "G:1", 3},
        {true, false, 1, "Ada", "100", 2},
        {false, false, 0, "Placeholder", std::nullopt, 0},
    };
    for (const auto& [network, gameService, relation, name, id, pictureWidth] : cases) {
        Friend each;
        each.fbProfile = network ? OnTheNetwork() : nullptr;
        each.gcProfile = gameService ? OnTheGameService() : nullptr;
        each.SetName("Placeholder");
        EXPECT_EQ(each.relation(), relation);
        EXPECT_EQ(each.name(), name) << relation;
        EXPECT_EQ(each.id(), id) << relation;
        EXPECT_EQ(each.image() ? each.image()->Width() : 0, pictureWidth) << relation;
    }
    Friend noOne;
    // Captured before the call to name(), which logs when there is neither a profile nor a name.
    const CapturedConsole console;
    EXPECT_FALSE(noOne.name());
    EXPECT_EQ(console.CountOf("Friend not initialized"), 1);

    Friend withoutPicture;
    withoutPicture.fbProfile = MakeShared<FacebookProfile>();
    withoutPicture.gcProfile = OnTheGameService();
    EXPECT_FALSE(withoutPicture.image()) << "the network's picture counts even before it comes";
}

// A friend with no recorded poke is not due. Exactly 24 hours count as due: the clock only moves
// on between setting the time and asking.
TEST(Friend, IsDueAPokeADayAfterTheLastOne) {
    const struct {
        std::optional<Duration> sinceThePoke;
        bool due;
    } cases[] = {
        {std::nullopt, false},
        {Duration::Hours(23) + Duration::Minutes(59), false},
        {Duration::Hours(24), true},
    };
    for (const auto& [sinceThePoke, due] : cases) {
        Friend each;
        if (sinceThePoke) {
            each.status->lastPokeTime = CDateTime::UtcNow() - *sinceThePoke;
        }
        EXPECT_EQ(each.shouldBePoked(), due);
    }
}

TEST(Friend, CountsTheGamesToCashInAndLowersASavedCountThatIsAhead) {
    Friend each;
    each.games = 30;
    each.status->gamesCashedIn = 35;
    // Asking has a side effect: 30 - 35 would be negative, so the answer is 0 and the saved count
    // drops to 30. That is why 34 games later give 34 - 30 = 4.
    EXPECT_EQ(each.gamesToCashIn(), 0);
    EXPECT_EQ(each.status->gamesCashedIn, 30);
    each.games = 34;
    EXPECT_EQ(each.gamesToCashIn(), 4);
}

TEST(SocialFriends, CashesInAtLeastTheGivenAmountAndSortsByWhatIsDue) {
    SocialPhone phone;
    const Ref<SocialManager> social = SocialManager::instance();
    const auto friendWith = [](int userid, int games, int cashedIn) {
        const Shared<Friend> each = MakeShared<Friend>();
        each->userid = userid;
        each->games = games;
        each->status->gamesCashedIn = cashedIn;
        return each;
    };
    social->friends() = std::vector<Shared<Friend>>{friendWith(1, 3, 0), friendWith(2, 12, 0), friendWith(3, 5, 5)};
    std::vector<int> byCash;
    for (const Shared<Friend>& each : social->FriendsSortedByCash()) {
        byCash.push_back(each->userid);
    }
    // Due are 3, 12 and 0 games for friends 1, 2 and 3, and the largest amount comes first.
    EXPECT_EQ(byCash, (std::vector<int>{2, 1, 3}));

    const struct {
        int userid;
        // One coin per game due, raised to the given minimum of 10: 3 games pay 10 and 12 pay 12.
        // With nothing due the minimum doesn't apply, and the payout is 0.
        int coins;
    } cases[] = {{1, 10}, {2, 12}, {3, 0}};
    for (const auto& [userid, coins] : cases) {
        EXPECT_EQ(social->CashIn(social->FindFriend(userid), 10), coins) << userid;
        EXPECT_EQ(social->FindFriend(userid)->gamesToCashIn(), 0) << userid;
    }
    EXPECT_EQ(social->CashInAll(10), 0) << "nothing is left";
    EXPECT_FALSE(social->FindFriend(4));
}

}  // namespace
}  // namespace zemlin
