#include <gmock/gmock.h>

#include "OnStandardScreen.h"
#include "ScoringFriends.h"
#include "data/options/AgeRestriction.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Folders.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetRoot.h"
#include "run/keeper/HouseKeeper.h"
#include "save/facades/AdsSave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/FrontScreen.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"
#include "ui/lists/ScrollView.h"
#include "ui/social/GameOverFriendsListHandler.h"
#include "ui/social/leaderboard/GameOverLeaderboardContent.h"
#include "ui/social/leaderboard/GameOverLeaderboardHandler.h"
#include "ui/social/login/FriendsLoginFBButton.h"

namespace zemlin {
namespace {

using testing::ElementsAreArray;

/// A player who has answered the age question as an adult.
struct Saved {
    // The scratch folder is a member, so it exists before this body runs and lasts as long as the
    // object. It becomes the data folder before the other calls, so that what they save lands
    // there. The texts are loaded before a language is chosen among them.
    Saved() {
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        AnswerFirstLaunchQuestions();
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::DetermineBestLanguage());
    }
    const ScratchFolder data;
};

/// An entry as its kind and rank, "Player 2" or "Friend 1 (500)", with " locked" when it must not scroll the list
/// and " ^" when the lock overlay follows it.
template <class Cell>
std::string Describe(const Cell& cell) {
    // The enumerator's own name leads the text, so renaming a cell type changes the strings that
    // the tables below must hold.
    std::string entry(EnumName(cell.cellType));
    // Headers, spaces and log-in entries are printed without their rank, so these tests say
    // nothing about the rank such an entry carries.
    if (entry == "Player" || entry == "Friend" || entry == "DummyFriend") {
        entry += " " + std::to_string(cell.rank);
    }
    if (cell.friendToShow) {
        entry += " (" + std::to_string(cell.friendToShow->score) + ")";
    }
    if (cell.lockList) {
        entry += " locked";
    }
    // The two leaderboards have different cell types, and the choice is made at compile time. A
    // cell with adjustOverlay can get " ^" and its noFriends, if it had one, would go unprinted; a
    // cell without it must have noFriends, which adds " alone".
    if constexpr (requires { cell.adjustOverlay; }) {
        if (cell.adjustOverlay) {
            entry += " ^";
        }
    } else if (cell.noFriends) {
        entry += " alone";
    }
    return entry;
}

// Takes any owner whose contentList() yields cells that Describe can read, which is how the tab
// and the reduced handler share one notation.
template <class Owner>
std::vector<std::string> Entries(const Owner& owner) {
    std::vector<std::string> entries;
    for (const auto& cell : owner.contentList()) {
        entries.push_back(Describe(cell));
    }
    return entries;
}

// Gives twelve placeholders with ranks running on from the first: Dummies(4) is "DummyFriend 4" to
// "DummyFriend 15".
std::vector<std::string> Dummies(int firstRank) {
    std::vector<std::string> dummies;
    for (int rank = firstRank; rank < firstRank + 12; ++rank) {
        dummies.push_back("DummyFriend " + std::to_string(rank));
    }
    return dummies;
}

// Appends the parts in order, so that a run of placeholders can stand in the middle of an expected
// list: a player's entry joined with Dummies(2) gives 13 strings, the last "DummyFriend 13".
std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> joined;
    for (const auto& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

/// The tab as the game-over screen holds it, on an interface root of the standard size.
struct Tab {
    // Spawning already opens the tab, and with it comes a first build of the list, before any
    // frame is stepped.
    Tab() {
        content = SpawnOnStandardScreen<GameOverLeaderboardContent>(scene,
                                                                    "Prefabs/Screens/Parts/GameOverLeaderboardContent");
    }
    // A part that is not found counts as not shown, just as an inactive one does. The first test
    // expects both paths below to be shown, which proves that they exist.
    bool Shows(std::string_view part) const {
        const Ref<Transform> found = content->Node().Find(part);
        return found && found->Owner().IsActive();
    }

    // Declared first so that it is built before the scene and destroyed after it: the saves and
    // texts must be there when the tab is spawned.
    Saved saved;
    TestScene scene;
    Ref<GameOverLeaderboardContent> content;
};

// Both paths start at the tab's own node; the promotion also holds the log-in button that the
// refused log-in test clicks.
const std::string PROMOTION = "Board/Well/Front/FacebookPromotion";
const std::string LOCK = "Board/Well/Front/Lock";

TEST(GameOverLeaderboardTab, ShowsALoggedOutPlayerAmongLockedPlaceholdersWithAnInvitationToLogIn) {
    InFreshProcess([] {
        Tab tab;
        // The tab builds its list again on the frame after it opens, so the entries are read once
        // that is over.
        tab.scene.Step(2);
        // Player and first placeholder both carry rank 1, because a logged-out player takes no
        // place in the ranking, as the next check confirms. Online without friends, the
        // placeholders start at 2 instead.
        EXPECT_THAT(Entries(*tab.content), ElementsAreArray(Join({{"Player 1 locked ^"}, Dummies(1)})));
        EXPECT_FALSE(tab.content->contentList().front().isPlayerRanked);
        EXPECT_TRUE(tab.content->contentList().front().useDarkColor);
        EXPECT_FALSE(tab.content->contentList().at(1).useDarkColor) << "rows alternate";
        EXPECT_TRUE(tab.Shows(PROMOTION));
        EXPECT_TRUE(tab.Shows(LOCK));
        EXPECT_EQ(tab.content->Node().Find("Board/Title")->Owner().Get<Label>()->Text(), "High Scores");
        EXPECT_EQ(tab.content->Node().Find(PROMOTION + "/Title")->Owner().Get<Label>()->Text(), "Race Your Friends");

        // The entries are only data; this looks at the scroll view itself, to see that they became
        // rows.
        const auto list = tab.content->Node().Find("Board/Well/Leaderboard")->Owner().Get<TScrollView::ScrollView>();
        EXPECT_TRUE(list->GetFirstVisibleContainerOnScreen()) << "the rows are on the list";

        // The 13 entries from above are cleared before the child's content is set, which is then
        // expected to be the player alone.
        tab.content->ResetFriendList();
        tab.content->SetAgeRestrictedContent();
        EXPECT_THAT(Entries(*tab.content), ElementsAreArray({"Player 1"}));
        EXPECT_FALSE(tab.Shows(PROMOTION)) << "no log-in for a child";
        EXPECT_FALSE(tab.Shows(LOCK));
    });
}

TEST(GameOverLeaderboardTab, RebuildsAsItOpensAndOnceMoreOnTheNextFrame) {
    InFreshProcess([] {
        Tab tab;
        // The count after spawning serves as the base for the later checks, since the test asks
        // for at least one build here and not for an exact number.
        const int opened = tab.content->rebuilds();
        EXPECT_GE(opened, 1);
        // Three frames bring a single further rebuild, so the delayed one happens once and does
        // not repeat each frame.
        tab.scene.Step(3);
        EXPECT_EQ(tab.content->rebuilds(), opened + 1);
        EXPECT_TRUE(tab.content->hasInitialised());

        // Closing and opening again runs the same pair of rebuilds: one before any frame is
        // stepped, one after.
        tab.content->Owner().SetActive(false);
        tab.content->Owner().SetActive(true);
        EXPECT_EQ(tab.content->rebuilds(), opened + 2) << "at once";
        tab.scene.Step(3);
        EXPECT_EQ(tab.content->rebuilds(), opened + 3) << "and next frame";

        // A change of friends rebuilds an open tab within the call, without waiting for a frame.
        SocialManager::friendsChangedHandler.Raise();
        EXPECT_EQ(tab.content->rebuilds(), opened + 4);
        // A tab still subscribed after it is closed would bring the count to opened + 5 here.
        tab.content->Owner().SetActive(false);
        SocialManager::friendsChangedHandler.Raise();
        EXPECT_EQ(tab.content->rebuilds(), opened + 4) << "not while the tab is closed";
    });
}

TEST(GameOverLeaderboardTab, PlacesThePlayerAboveEqualScoresAndLocksAGameServiceListOfFewFriends) {
    // The fields connected, friends and locked go into the call; entries, promotion and lock are
    // what must come out. With an own score of 300 against 500, 300 and 300, the player takes rank
    // 2 and the equal friends 3 and 4: ties share no rank. With 70 against 100 and 50, three ranks
    // are taken, so the placeholders go on from 4.
    const struct {
        const char* name;
        bool connected;
        std::vector<int> friends;
        bool locked;
        std::vector<std::string> entries;
        bool promotion;
        bool lock;
    } cases[] = {
        {"network, none", true, {}, false, {"Player 1 locked ^"}, false, false},
        {"game service, none", false, {}, true, Join({{"Player 1 locked ^"}, Dummies(2)}), true, true},
        {"network, equal scores",
         true,
         {500, 300, 300},
         false,
         {"Friend 1 (500)", "Player 2", "Friend 3 (300)", "Friend 4 (300)", "Space"},
         false,
         false},
        {"game service, two",
         false,
         {100, 50},
         true,
         Join({{"Header locked", "Friend 1 (100) locked", "Player 2 locked", "Friend 3 (50) locked", "Space locked",
                "Space locked", "Space locked ^", "Header locked"},
               Dummies(4),
               {"Space locked"}}),
         true,
         true},
        {"game service, five above",
         false,
         {900, 800, 700, 600, 500},
         false,
         {"Header", "Friend 1 (900)", "Friend 2 (800)", "Friend 3 (700)", "Friend 4 (600)", "Friend 5 (500)",
          "Player 6", "Space"},
         true,
         false},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            Tab tab;
            // In the row with two friends, 70 falls between their 100 and 50. In the others, 300
            // equals two of the three scores or lies below all five.
            PlayerSave::SetHighScore(row.friends.size() == 2 ? 70 : 300);
            // Opening the tab has already built a list, so that one is cleared first. No frame is
            // stepped before the checks, because the rebuild due on the next frame would build the
            // list anew.
            tab.content->ResetFriendList();
            // The result tells whether the invitation to log in is wanted; the row's value is
            // compared with this answer, not with what the tab shows.
            const bool promotion =
                tab.content->SetOnlineContentListForLeaderboard(row.connected, FriendsScoring(row.friends), row.locked);
            EXPECT_THAT(Entries(*tab.content), ElementsAreArray(row.entries)) << row.name;
            EXPECT_EQ(promotion, row.promotion) << row.name;
            // The overlay mark in an entry does not by itself mean that the lock is up: "network,
            // none" expects " ^" on its player while the lock stays hidden.
            EXPECT_EQ(tab.Shows(LOCK), row.lock) << row.name;
        });
    }
}

TEST(GameOverLeaderboardHandler, OffersALogInEntryInsteadOfPlaceholders) {
    // The state picks one of the three setters below; connected, friends and locked are read for
    // "online" alone. The log-in entry follows the player's directly when there are no friends or
    // four of them, but comes after the last friend when there are two.
    const struct {
        const char* name;
        const char* state;  ///< "offline", "child", or "online"
        bool connected;
        std::vector<int> friends;
        bool locked;
        std::vector<std::string> entries;
        int scrollsTo;  ///< -1: stays.
    } cases[] = {
        {"offline", "offline", false, {}, false, {"Player 1", "FacebookButton alone"}, -1},
        {"child", "child", false, {}, false, {"Player 1 locked"}, -1},
        {"network, none", "online", true, {}, false, {"Player 1 locked"}, -1},
        {"game service, none", "online", false, {}, true, {"Player 1 locked", "FacebookButton locked alone"}, -1},
        {"game service, two",
         "online",
         false,
         {900, 100},
         true,
         {"Friend 1 (900) locked", "Player 2 locked", "Friend 3 (100) locked", "FacebookButton", "Space"},
         -1},
        {"game service, four",
         "online",
         false,
         {900, 800, 200, 100},
         false,
         {"Friend 1 (900)", "Friend 2 (800)", "Player 3", "FacebookButton", "Friend 4 (200)", "Friend 5 (100)",
          "Space"},
         0},
        {"network, all above",
         "online",
         true,
         {900, 800},
         false,
         {"Friend 1 (900)", "Friend 2 (800)", "Player 3", "Space"},
         0},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            Saved saved;
            PlayerSave::SetHighScore(300);
            TestScene scene;
            // The handler is added without its prefab, as this test reads nothing but its entries
            // and the player's index.
            const auto handler = scene.Add<GameOverLeaderboardHandler>();
            handler->ResetFriendList();
            if (std::string_view(row.state) == "offline") {
                handler->SetOfflineContent();
            } else if (std::string_view(row.state) == "child") {
                handler->SetAgeRestrictedContent();
            } else {
                handler->SetOnlineContentListForLeaderboard(row.connected, FriendsScoring(row.friends), row.locked);
            }
            EXPECT_THAT(Entries(*handler), ElementsAreArray(row.entries)) << row.name;
            const int mine = handler->GetMyIndexInTheList();
            // Works out the entry that would be scrolled to, without scrolling anything. In "game
            // service, four" the player is at index 2, which gives 0; at index 0 or 1 too few
            // entries stand above, which gives -1.
            EXPECT_EQ(mine - GameOverLeaderboardHandler::POSITION_OFFSET_IN_LIST >= 0 ? mine - 2 : -1, row.scrollsTo)
                << row.name;
        });
    }
}

TEST(GameOverLeaderboardHandler, StaysEmptyUntilTheFriendsScoresArriveThenOffersToJoin) {
    InFreshProcess([] {
        Saved saved;
        TestScene scene;
        const auto handler =
            SpawnOnStandardScreen<GameOverLeaderboardHandler>(scene, "Prefabs/Screens/Parts/GameOverLeaderboard");
        // Several frames pass, so an empty list here is not merely one that is waiting for its
        // next-frame build.
        scene.Step(3);
        EXPECT_TRUE(handler->contentList().empty()) << "logged out, no scores are asked for";

        // Called by hand in place of the arrival of scores, this fills the list even though nobody
        // is logged in.
        handler->ReloadFriends();
        ASSERT_THAT(Entries(*handler), ElementsAreArray({"Player 1", "FacebookButton alone"}));
        // Inactive objects are searched too, so the button is found whatever state its row is in.
        const auto button = handler->Owner().GetInChildren<FriendsLoginFBButton>(Inactive::Include);
        ASSERT_TRUE(button) << "the log-in row is on the list";
        // The text for an entry without friends on a game-over screen, which ties the entry's
        // "alone" mark to the button's Init.
        EXPECT_EQ(button->Node().Find("LogIn/Label")->Owner().Get<Label>()->Text(), "Join Top Run");
    });
}

// The social network's log-in refuses here, as it does for a child or while another log-in runs: no answer follows.
// A log-in that runs elsewhere, the one that it refuses for, still hears how it ends.
TEST(LeaderboardLogIn, ARefusedLogInPutsTheButtonBackEndsTheLogInAndLeavesARunningOneItsAnswer) {
    const char* owners[] = {"tab", "reduced", "strip"};
    for (const std::string owner : owners) {
        InFreshProcess([&] {
            Saved saved;
            TestScene scene;
            // One of these three is set in each process; the others stay null, and the code below
            // tells the cases apart by testing them.
            Ref<GameOverLeaderboardContent> tab;
            Ref<GameOverLeaderboardHandler> reduced;
            Ref<GameOverFriendsListHandler> strip;
            // Where to look for the log-in button: the promotion panel for the tab, the whole
            // object for the reduced list. It stays null for the strip, whose case must therefore
            // never call `button`.
            Ref<SceneObject> list;
            if (owner == "tab") {
                tab = SpawnOnStandardScreen<GameOverLeaderboardContent>(
                    scene, "Prefabs/Screens/Parts/GameOverLeaderboardContent");
                list = Ref<SceneObject>(&tab->Owner().Node().Find(PROMOTION)->Owner());
            } else if (owner == "reduced") {
                reduced = SpawnOnStandardScreen<GameOverLeaderboardHandler>(
                    scene, "Prefabs/Screens/Parts/GameOverLeaderboard");
                list = Ref<SceneObject>(&reduced->Owner());
            } else {
                strip = SpawnOnStandardScreen<GameOverFriendsListHandler>(scene,
                                                                          "Prefabs/Screens/Parts/GameOverFriendsList");
            }
            scene.Step(2);
            if (reduced) {
                reduced->ReloadFriends();  // It waits for the friends' scores, which a logged-out player never gets.
            }
            ASSERT_TRUE(SocialManager::instance()->FacebookLogin()) << "one runs already, so the list's is refused";
            std::vector<bool> runningOneHeard;
            // Registered after the running log-in has started and before the list's own attempt,
            // so the attempt finds an action that it must neither replace nor call.
            HouseKeeper::SetFacebookPayoutAction(Unowned([&](bool loggedIn) { runningOneHeard.push_back(loggedIn); }));
            // Looked up afresh at each use, so that after a rebuild the checks judge the button
            // that the list holds then.
            const auto button = [&] { return list->GetInChildren<FriendsLoginFBButton>(Inactive::Include); };
            if (strip) {
                strip->FacebookClicked();  // Its add-friends entry shows no log-in of its own.
            } else {
                ASSERT_TRUE(button()) << owner;
                button()->ConnectClicked();
            }
            scene.Step(2);
            EXPECT_FALSE(tab       ? tab->facebookLoginRunning()
                         : reduced ? reduced->facebookLoginRunning()
                                   : strip->facebookLoginRunning())
                << owner;
            HouseKeeper::TriggerActionForFacebookPayout(true);
            // Exactly one true is expected: an empty vector would mean that the action was lost, a
            // false in front that the refusal was reported to it.
            EXPECT_EQ(runningOneHeard, std::vector<bool>{true}) << owner;
            // Leaves this process's case only; the loop over the owners goes on.
            if (strip) {
                return;
            }
            ASSERT_TRUE(button()) << owner;
            // The parts are asked for their own switch, so the result does not depend on whether
            // the objects above them are active.
            EXPECT_TRUE(button()->Node().Find("LogIn")->Owner().ActiveSelf()) << owner;
            EXPECT_FALSE(button()->Node().Find("Connecting")->Owner().ActiveSelf()) << owner;
        });
    }
}

TEST(FriendsLoginFBButton, ReadsAsTheListAsksAndWaitsOnceTapped) {
    // With friends the button invites to play with them. Without, the game-over screen has its own
    // text, and elsewhere the callback decides, being all that differs between the last two rows.
    const struct {
        bool noFriends;
        bool isGameOverScreen;
        bool reconnect;
        const char* text;
    } cases[] = {
        {false, true, false, "Play with friends"},
        {true, true, false, "Join Top Run"},
        {true, false, true, "Connect"},
        {true, false, false, "Reconnect"},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            Saved saved;
            TestScene scene;
            const auto button = scene.Spawn<FriendsLoginFBButton>("Prefabs/Screens/Parts/LeaderboardLoginCell");
            int clicks = 0;
            // The click counter is a local captured by reference and outlives the button's use of
            // it. The last argument matters here by being set or empty; its body does nothing.
            button->Init(Unowned([&clicks] { ++clicks; }), true, row.noFriends, row.isGameOverScreen,
                         row.reconnect ? Callback<>([] {}) : Callback<>());
            const auto text = [&](std::string_view part) {
                return button->Node().Find(part)->Owner().Get<Label>()->Text();
            };
            EXPECT_EQ(text("LogIn/Label"), row.text);
            EXPECT_TRUE(button->Node().Find("LogIn")->Owner().IsActive());

            // Called directly instead of through a tap. The button must report the click once and
            // swap its two parts within the call, as no frame is stepped before the checks.
            button->ConnectClicked();
            EXPECT_EQ(clicks, 1);
            EXPECT_TRUE(button->Node().Find("Connecting")->Owner().IsActive());
            EXPECT_FALSE(button->Node().Find("LogIn")->Owner().IsActive());
            EXPECT_EQ(text("Connecting/Label"), "Connecting...");
        });
    }
}

}  // namespace
}  // namespace zemlin
