/*
 * Exercises the friend strip on the game-over screen, its cells, the leaderboard rows with their
 * medals, the managers that decide what those lists show, and a logo helper. Every test body runs
 * through InFreshProcess, because saves, singletons and static events would otherwise carry over
 * from one test to the next. Where a save is needed, Saved is built first, before the scene and
 * the widgets that read it. Widgets are added bare to a TestScene or spawned from prefabs, bound
 * through their Init methods, and then judged by what they display: active nodes, label texts,
 * sprite names, textures and list entries.
 */
#include <gmock/gmock.h>

#include "OnStandardScreen.h"
#include "ScoringFriends.h"
#include "data/options/AgeRestriction.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Folders.h"
#include "engine/reflect/Type.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetRoot.h"
#include "meta/tournaments/IRank.h"
#include "meta/tournaments/TopRunRoot.h"
#include "save/facades/AdsSave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "social/friends/Friend.h"
#include "social/lists/LeaderboardScreenManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/FrontScreen.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"
#include "ui/lists/ScrollView.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/social/DinoLogoCharacterHelper.h"
#include "ui/social/FriendHelperHighScore.h"
#include "ui/social/GameOverCellHelper.h"
#include "ui/social/GameOverFriendsListHandler.h"
#include "ui/tournaments/FakeTournamentManager.h"

namespace zemlin {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Type = FriendsListCellType;

/// A player who has answered the age question as an adult.
struct Saved {
    // The scratch folder is a member, so it already exists when this body runs. The data folder is
    // pointed at it first, so that anything the next two calls store there lands in the scratch
    // folder.
    Saved() {
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        AnswerFirstLaunchQuestions();
    }
    const ScratchFolder data;
};

/// Each entry as its kind and rank, such as "Player 2" or "Dummy".
std::vector<std::string> Entries(const GameOverFriendsListHandler& strip) {
    std::vector<std::string> entries;
    for (const GameOverFriendsListCell& cell : strip.contentList()) {
        std::string entry(EnumName(cell.cellType));
        // Only these two kinds carry a rank worth comparing. The score is added for friends alone,
        // since friendToShow is read only for a Friend cell; a friend of 700 points in second
        // place becomes "Friend 2 (700)".
        if (cell.cellType == Type::Player || cell.cellType == Type::Friend) {
            entry += " " + std::to_string(cell.rank);
        }
        if (cell.cellType == Type::Friend) {
            entry += " (" + std::to_string(cell.friendToShow->score) + ")";
        }
        entries.push_back(entry);
    }
    return entries;
}

TEST(GameOverFriendsStrip, ShowsThePlayerAmongPlaceholdersWhileNoFriendsAreToHand) {
    InFreshProcess([] {
        Saved saved;
        TestScene scene;
        const auto strip = scene.Add<GameOverFriendsListHandler>();
        strip->ResetFriendList();
        strip->SetOfflineContent();
        // The player, the button and twelve placeholders make 14 entries, the count that the peek
        // test below also expects.
        std::vector<std::string> offline{"Player 1", "AddFriends"};
        offline.insert(offline.end(), 12, "Dummy");
        EXPECT_THAT(Entries(*strip), ElementsAreArray(offline));
        EXPECT_FALSE(strip->contentList().front().isPlayerRanked);
        EXPECT_EQ(strip->contentList().back().dummy.name, "DUMMY_FRIEND_NAME_2");

        // The same strip is filled a second time. Because the whole list is compared, the match
        // also shows that nothing of the first fill is left over.
        strip->ResetFriendList();
        strip->SetAgeRestrictedContent();
        // Dropping index 1 removes "AddFriends" and leaves the player followed by the twelve
        // placeholders.
        offline.erase(offline.begin() + 1);
        EXPECT_THAT(Entries(*strip), ElementsAreArray(offline)) << "no way to add friends";
        EXPECT_EQ(LeaderboardScreenManager::Instance().screenState(),
                  LeaderboardScreenManager::LeaderboardScreenState::Offline)
            << "the stand-in is logged out";
    });
}

TEST(GameOverFriendsStrip, PlacesThePlayerBeforeTheFirstFriendWithNoMoreAndOffersFriendsOnlyToAGameServicePlayer) {
    // The player has 500 points in each row. With friends of 900 and 100, the first friend with no
    // more than 500 is the second, so the player takes rank 2 and that friend moves to rank 3. A
    // friend with exactly 500 also comes after the player. The button follows the player only if a
    // friend comes after and isFbLogged is false; with 900 and 700 the player is last and there is
    // no button.
    const struct {
        std::vector<int> friends;
        bool isFbLogged;
        std::vector<std::string> entries;
    } cases[] = {
        {{900, 100}, false, {"Friend 1 (900)", "Player 2", "AddFriends", "Friend 3 (100)"}},
        {{900, 100}, true, {"Friend 1 (900)", "Player 2", "Friend 3 (100)"}},
        {{900, 700}, false, {"Friend 1 (900)", "Friend 2 (700)", "Player 3"}},
        {{500}, false, {"Player 1", "AddFriends", "Friend 2 (500)"}},
        {{}, false, {"Player 1"}},
    };
    for (const auto& row : cases) {
        // Each row gets its own process, so the high score saved for one cannot reach the next.
        InFreshProcess([&] {
            Saved saved;
            PlayerSave::SetHighScore(500);
            TestScene scene;
            const auto strip = scene.Add<GameOverFriendsListHandler>();
            std::vector<Shared<Friend>> friends;
            for (const int score : row.friends) {
                friends.push_back(FriendScoring(score));
            }
            strip->ResetFriendList();
            strip->SetOnlineContentListForLeaderboard(friends, row.isFbLogged);
            EXPECT_THAT(Entries(*strip), ElementsAreArray(row.entries));
        });
    }
}

TEST(GameOverFriendsStrip, PeeksOneEntryTowardsThePlayerOnceForEachShowingOfTheScreen) {
    InFreshProcess([] {
        Saved saved;
        TestScene scene;
        const auto strip =
            SpawnOnStandardScreen<GameOverFriendsListHandler>(scene, "Prefabs/Screens/Parts/GameOverFriendsList");
        // The strip fills itself while the scene steps, without a call to a Set method. The size
        // is asserted, not just expected, because the slide depends on there being more entries
        // than fit.
        scene.Step(2);
        ASSERT_EQ(strip->contentList().size(), 14u) << "built on its first showing";
        const auto view = strip->Owner().Node().Find("FriendsView");
        ASSERT_TRUE(view);
        const auto list = view->Owner().Get<TScrollView::ScrollView>();
        const Shared<TScrollView::Container> first = list->GetFirstVisibleContainerOnScreen();
        ASSERT_TRUE(first);
        // One entry's width is the distance that the slide should cover.
        const float cell = first->width;

        // The player is first, and 14 entries from there are more than the strip shows: it slides one entry on.
        // Until the slide starts it stands still, with the player in view.
        GameOverScreen::onCountUpStarted.Raise();
        EXPECT_TRUE(strip->hasPeekedList());
        // The position is read after the event but before any time passes, so it is still the
        // resting place.
        const float start = view->LocalPosition().x;
        // This falls within the pause before the slide. The two seconds that follow are enough for
        // the slide to finish.
        scene.Run(std::chrono::milliseconds(300));
        EXPECT_EQ(list->GetFirstVisibleContainerOnScreen()->positionIndex, 0) << "the player stays in view";
        EXPECT_FLOAT_EQ(view->LocalPosition().x, start);
        scene.Run(std::chrono::seconds(2));
        EXPECT_FLOAT_EQ(view->LocalPosition().x, start + cell);
        EXPECT_EQ(list->GetFirstVisibleContainerOnScreen()->positionIndex, 0) << "the slide ends on the player";

        // A second slide would end at start plus two cells, so an unchanged position shows that
        // the repeated event was ignored.
        GameOverScreen::onCountUpStarted.Raise();
        scene.Run(std::chrono::seconds(2));
        EXPECT_FLOAT_EQ(view->LocalPosition().x, start + cell) << "once a showing";

        // Reset makes the strip ready to peek again. The flag can be checked without running the
        // scene, since it is set as soon as the event is raised.
        strip->Reset();
        GameOverScreen::onCountUpStarted.Raise();
        EXPECT_TRUE(strip->hasPeekedList()) << "again after the screen showed again";
    });
}

/// A cell of the strip from its template, with its picture and the placeholder's picture.
struct StripCell {
    StripCell() : cell(scene.Spawn<GameOverCellHelper>("Prefabs/Screens/Parts/GameOverFriendCell")) {}

    // A part that cannot be found counts as not shown. Picture and Text, by contrast, use the
    // result of Find directly, so their paths must exist in the prefab.
    bool Shows(std::string_view part) const {
        const Ref<Transform> found = cell->Node().Find(part);
        return found && found->Owner().IsActive();
    }
    Ref<Texture> Picture() const {
        return cell->Node().Find("Normal/Picture")->Owner().Get<TextureWidget>()->GetTexture();
    }
    std::string Text(std::string_view part) const { return cell->Node().Find(part)->Owner().Get<Label>()->Text(); }

    // The order of these members matters, since they are built in the order declared: the save
    // before the scene, and the scene before the cell that is spawned into it. They are destroyed
    // in reverse.
    Saved saved;
    TestScene scene;
    Ref<GameOverCellHelper> cell;
};

TEST(GameOverFriendCell, ARecycledEntryShowsOnlyWhomItIsBoundTo) {
    InFreshProcess([] {
        StripCell entry;
        // The second argument gives the friend a profile picture; without it, as further down, the
        // cell falls back to the placeholder image.
        const Shared<Friend> pictured = FriendScoring(900, true);
        entry.cell->InitFriend(pictured, 1);
        EXPECT_TRUE(entry.Shows("Normal/Picture"));
        EXPECT_EQ(entry.Picture(), pictured->fbProfile->image);

        // The same cell is bound anew without being cleared in between, as happens when a
        // scrolling list reuses it.
        entry.cell->InitDummy(LeaderboardDummyData::dummyData().front());
        EXPECT_FALSE(entry.Shows("Normal/Picture"));
        EXPECT_TRUE(entry.Shows("Normal/DummyImage"));
        EXPECT_EQ(entry.Text("Normal/Score"), "--");
        EXPECT_FALSE(entry.Shows("Normal/Rank")) << "a placeholder has no rank";

        // If the cell were still listening to its former friend, this event could bring that
        // friend's picture back over the placeholder.
        pictured->updated.Raise();
        EXPECT_FALSE(entry.Shows("Normal/Picture")) << "the friend it showed before is no longer heard";

        entry.cell->InitFriend(FriendScoring(100), 3);
        EXPECT_TRUE(entry.Shows("Normal/DummyImage")) << "a friend without a picture";
        EXPECT_EQ(entry.Text("Normal/Score"), "100");
        EXPECT_EQ(entry.Text("Normal/Rank"), "3");
        // The former friend is raised once more, now that another friend holds the cell, because
        // binding to a friend and binding to a placeholder both have to end the old subscription.
        pictured->updated.Raise();
        EXPECT_FALSE(entry.Shows("Normal/Picture"));
    });
}

TEST(GameOverFriendCell, TurnsIntoTheAddFriendsButtonAndBack) {
    InFreshProcess([] {
        StripCell entry;
        int clicks = 0;
        // The action is given as an owner and a callback. The callback counts through a reference,
        // so the test can tell a click that was delivered from one that was dropped.
        entry.cell->InitAddFriends({entry.cell.Get(), [&clicks] { ++clicks; }});
        EXPECT_TRUE(entry.Shows("AddFriends"));
        EXPECT_FALSE(entry.Shows("Normal"));
        entry.cell->OnAddFriendsClicked();
        EXPECT_EQ(clicks, 1);

        entry.cell->InitLocalUser(2, true);
        EXPECT_TRUE(entry.Shows("Normal"));
        EXPECT_FALSE(entry.Shows("AddFriends"));
        // The click handler is called directly although the button is hidden. The count stays at
        // 1, so binding the cell to the player has removed the action itself and not only its
        // face.
        entry.cell->OnAddFriendsClicked();
        EXPECT_EQ(clicks, 1) << "the action went with the face";
    });
}

TEST(FriendHelperHighScore, ARecycledRowDropsTheFriendThatItShowedBefore) {
    InFreshProcess([] {
        Saved saved;
        TestScene scene;
        // The row is put together by hand, with no prefab to fill in the helper's fields, so the
        // picture is assigned below through reflection. Placeholder pictures are left unassigned,
        // which is why a placeholder is expected to have no texture at all.
        SceneObject& row = scene.Add<Widget>()->Owner();
        const auto picture = row.AddChild("Picture").Add<TextureWidget>();
        const auto helper = row.Add<FriendHelperHighScore>();
        TypeOf<FriendHelperHighScore>()
            .FindMember("_friendPicture")
            ->Set(TypedPointer::To(*helper), TypedPointer::To(picture));
        const Shared<Friend> pictured = FriendScoring(900, true);
        helper->InitFriend(pictured, 1, false);
        EXPECT_EQ(picture->GetTexture(), pictured->fbProfile->image);

        helper->InitDummy(LeaderboardDummyData::dummyData().front(), 2, true);
        EXPECT_FALSE(picture->GetTexture()) << "no picture given for placeholders";
        // Two ways for the old picture to return are tried: redrawing the row from what it
        // remembers, and an update from the friend it showed before.
        helper->Refresh();
        pictured->updated.Raise();
        EXPECT_FALSE(picture->GetTexture()) << "nor the last friend's";
    });
}

TEST(FriendHelperHighScore, CutsALongNameShortOfTheScore) {
    InFreshProcess([] {
        Saved saved;
        TestScene scene;
        const auto row = scene.Spawn<FriendHelperHighScore>("Prefabs/Screens/Parts/LeaderboardFriendCell");
        const auto label = [&row](std::string_view part) { return row->Node().Find(part)->Owner().Get<Label>(); };
        // The name is measured rightwards from its position and the score leftwards from its own,
        // so the space between the two results is the visible gap. Both are lambdas because the
        // widths change with every binding and must be measured afresh.
        const auto nameEnd = [&] { return label("Name")->Node().LocalPosition().x + label("Name")->Width(); };
        const auto scoreStart = [&] { return label("Score")->Node().LocalPosition().x - label("Score")->Width(); };

        const Shared<Friend> brief = FriendScoring(900);
        row->InitFriend(brief, 1, false);
        EXPECT_EQ(label("Name")->Text(), brief->name()) << "a short name stays whole";

        const Shared<Friend> lengthy = FriendScoring(1200);
        lengthy->SetName("Konstantina Papadopoulou-Alexandridou");
        row->InitFriend(lengthy, 2, true);
        // The shortened text is only in the label; the friend keeps the full name, which makes the
        // two lengths comparable.
        EXPECT_LT(label("Name")->Text().size(), lengthy->name()->size());
        EXPECT_LE(nameEnd(), scoreStart() - FriendHelperHighScore::SCORE_SPACING);
    });
}

// A rank with a fixed place and country code, so that medals and flags can be tested without a
// tournament.
struct RankIn : IRank {
    RankIn(int place, std::string code) : place(place), code(std::move(code)) {}
    int rank() const override { return place; }
    std::string country() const override { return code; }
    int place;
    std::string code;
};

TEST(FriendHelperHighScore, AwardsTheTopFourRanksTheirMedalsAndAForeignRankItsFlag) {
    InFreshProcess([] {
        Saved saved;
        TestScene scene;
        const auto row = scene.Spawn<FriendHelperHighScore>("Prefabs/Screens/Parts/LeaderboardFriendCell");
        // Adds a sprite under the row and assigns it to the named field through reflection, so
        // that the helper has a flag and a shadow to switch on and off. The medal comes from the
        // prefab instead.
        const auto sprite = [&row](const char* field, const char* name) {
            const auto added = row->Owner().AddChild(name).Add<Sprite>();
            TypeOf<FriendHelperHighScore>().FindMember(field)->Set(TypedPointer::To(*row), TypedPointer::To(added));
            return added;
        };
        const auto flag = sprite("_flag", "Flag");
        const auto shadow = sprite("_shadow", "Shadow");
        const auto medal = row->Node().Find("Medal")->Owner().Get<Sprite>();
        const auto shown = [](const Ref<Sprite>& part) { return part->Owner().IsActive(); };

        const struct {
            int rank;
            const char* medal;
        } medals[] = {
            {0, "icon_diamond_medal"}, {1, "icon_gold_medal"}, {2, "icon_silver_medal"}, {3, "icon_bronze_medal"}};
        // Ranks count from zero, so 0 is the best and 3 the last with a medal. The temporary medal
        // hides the flag at the end of each pass, so the next pass also proves that
        // SetMedalForRank shows it again.
        for (const auto& [rank, name] : medals) {
            row->SetMedalForRank(RankIn(rank, "at"));
            EXPECT_TRUE(shown(medal)) << rank;
            EXPECT_EQ(medal->SpriteName(), name);
            EXPECT_TRUE(shown(flag) && shown(shadow)) << "no tournament of the rank's own country is running";
            // The rank's code "at" is turned into the sprite name of the country's flag.
            EXPECT_EQ(flag->SpriteName(), "Austria");
            row->SetTemporaryMedal(rank);
            EXPECT_EQ(medal->SpriteName(), name);
            EXPECT_FALSE(shown(flag) || shown(shadow)) << "a temporary medal has no flag";
        }
        // These are the nearest ranks on either side of the valid range of 0 to 3.
        for (const int beyond : {4, -1}) {
            row->SetMedalForRank(RankIn(beyond, "at"));
            EXPECT_FALSE(shown(medal) || shown(flag) || shown(shadow)) << beyond;
            // A valid medal is shown first. Otherwise the medal would still be hidden from the
            // call before, and the check would prove nothing about SetTemporaryMedal.
            row->SetTemporaryMedal(1);
            row->SetTemporaryMedal(beyond);
            EXPECT_FALSE(shown(medal)) << beyond;
        }
    });
}

// After the week and until its results are shown, the player's own row shows the medal that this week's score won,
// whatever the best score of all time.
TEST(FriendHelperHighScore, ShowsThePlayerTheMedalOfTheWeeksScore) {
    // Against the manager's list of 10000, 5000, 2000, 1000 and 500, a week's score of 6000 falls
    // between the first two and wins diamond, 1500 falls between 2000 and 1000 and wins silver,
    // and 300 is below them all and wins nothing. The saved high score of 50000 is above the whole
    // list, so a medal picked by it would be the same in every row.
    const struct {
        int weekScore;
        const char* medal;  ///< Empty for none.
    } cases[] = {{6000, "icon_diamond_medal"}, {1500, "icon_silver_medal"}, {300, ""}, {0, ""}};
    for (const auto& [weekScore, medal] : cases) {
        InFreshProcess([&] {
            Saved saved;
            TestScene scene;
            PlayerSave::SetHighScore(50000);
            TopRunRoot::SetManager(MakeShared<FakeTournamentManager>(std::vector<int>{10000, 5000, 2000, 1000, 500},
                                                                     std::vector<int>{}, weekScore, true));
            const auto row = scene.Spawn<FriendHelperHighScore>("Prefabs/Screens/Parts/LeaderboardFriendCell");
            row->InitLocalUser(1, false, true);
            const auto shown = row->Node().Find("Medal")->Owner().Get<Sprite>();
            // A hidden sprite may still carry a name, so it counts as an empty string whatever it
            // holds.
            EXPECT_EQ(shown->Owner().IsActive() ? shown->SpriteName() : "", medal) << weekScore;
        });
    }
}

TEST(LeaderboardScreenManager, TellsOnlyOfAChangedState) {
    InFreshProcess([] {
        Saved saved;
        using State = LeaderboardScreenManager::LeaderboardScreenState;
        LeaderboardScreenManager& manager = LeaderboardScreenManager::Instance();
        std::vector<State> told;
        TestScene scene;
        const auto owner = scene.Add<Widget>();
        // The listener is tied to a widget in the scene, which has to live as long as events are
        // expected.
        manager.OnLeaderboardScreenStateChangedEvent.Add(owner.Get(), [&told](State state) { told.push_back(state); });
        // The state is already Offline, so neither this call nor the next one is told. The first
        // GameCenter is, and its repetition is not.
        manager.UpdateScreenState();
        manager.SetScreenState(State::Offline);
        manager.SetScreenState(State::GameCenter);
        manager.SetScreenState(State::GameCenter);
        // Reading the state works it out again and returns it to Offline, which raises the second
        // event. This line must therefore come before the check of what was told.
        EXPECT_EQ(manager.screenState(), State::Offline) << "worked out afresh: logged out";
        EXPECT_THAT(told, ElementsAre(State::GameCenter, State::Offline));
    });
}

TEST(LeaderboardScreenManager, AgeRestrictionShapesTheLeaderboardsButNotTheCoinList) {
    InFreshProcess([] {
        Saved saved;
        // Replaces the adult answer given by Saved. The assertion that follows makes sure that the
        // restriction applies before the two managers are compared.
        UserSave::SetAgeRestrictionInputYear(2022);
        ASSERT_TRUE(AgeRestriction::isRestricted());
        EXPECT_EQ(LeaderboardScreenManager::Instance().screenState(),
                  LeaderboardScreenManager::LeaderboardScreenState::AgeRestricted);
        EXPECT_EQ(CollectCoinsScreenManager::Instance().screenState(),
                  CollectCoinsScreenManager::CollectCoinsScreenState::Offline);
    });
}

TEST(DinoLogoCharacterHelper, LiftsItsOwnPanelsAndGoesWhenHidden) {
    InFreshProcess([] {
        TestScene scene;
        const auto logo = scene.Add<DinoLogoCharacterHelper>();
        const auto low = logo->Owner().AddChild("Low").Add<Panel>();
        const auto high = logo->Owner().AddChild("High").Add<Panel>();
        low->SetDepth(10);
        high->SetDepth(120);
        // The offset is added to the panel at depth 10, giving 40, while the one already at 120
        // keeps its depth.
        logo->Init({.panelOffset = 30});
        EXPECT_EQ(low->Depth(), 40);
        EXPECT_EQ(high->Depth(), 120);

        logo->Owner().SetActive(false);
        // Hiding the object is not enough by itself for this check: the scene is stepped so that
        // the destruction can take effect, after which the reference tests as false.
        scene.Step();
        EXPECT_FALSE(logo) << "destroyed";
    });
}

}  // namespace
}  // namespace zemlin
