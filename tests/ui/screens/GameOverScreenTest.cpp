#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../ads/AdsWorld.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/input/InputFeed.h"
#include "engine/math/Geometry.h"
#include "engine/platform/Folders.h"
#include "engine/platform/SystemFacts.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "foundation/GameHooks.h"
#include "foundation/application/SafeArea.h"
#include "meta/rewards/RewardManager.h"
#include "presentation/character/CharacterModel.h"
#include "run/stats/GameStats.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CutOuts.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/Screens.h"
#include "support/TestScene.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/menus/topbar/TopBar.h"
#include "ui/models/UIModelController.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/social/leaderboard/GameOverLeaderboardContent.h"
#include "ui/tournaments/GameOverTopRunContent.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;

/// The navigation over a fresh save, with a run of 37 coins that collected them unpaid, as a run does.
struct FinishedRun {
    static constexpr int COINS_BEFORE = 100;
    static constexpr int RUN_COINS = 37;

    FinishedRun() {
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        SaveManager::Init();
        InventorySave::SetCoins(COINS_BEFORE);
        GameStats::Instance().SetCoinsCollected(RUN_COINS);
        InventorySave::SetUnrewardedCoins(RUN_COINS);
        interface = scene.Spawn("Interface");
        scene.Step();
    }

    /// Stands the menus' models in the interface, as the game scene does, and steps a frame.
    void StandTheMenusModels() {
        Instantiate(Resources::Load<SceneObject>("Prefabs/Menu/MenuElements3D"), Ref<Transform>(&interface->Node()));
        scene.Step();
    }

    /// Ends the run. A first score is a high score, so the celebration comes up over the screen; it is closed as a
    /// player closes it, which lets the screen pay the run.
    void EndThroughTheCelebration() {
        Navigation::GameOverTriggered();
        ASSERT_EQ(Navigation::GetCurrentPopupName(), UIScreens::CELEBRATION_POPUP);
        Navigation::ClosePopup();
    }

    /// The top bar as the navigation keeps it, told of every screen and popup that comes to the front, shown over a
    /// save whose tutorial is done.
    Ref<TopBar> ShowTheTopBar() {
        OnboardingSave::SetIsTutorialCompleted(true);
        const Ref<TopBar> bar = scene.Spawn("Prefabs/Menu/TopBar")->Get<TopBar>();
        bar->Init({});
        bar->ShowTopBar(true);
        return bar;
    }

    /// Ends the run through the celebration and steps a frame: the screen that comes, its coins about to count up.
    Ref<GameOverScreen> EndOnTheScreen() {
        EndThroughTheCelebration();
        scene.Step();
        return Screen();
    }

    Ref<GameOverScreen> Screen() const {
        const Ref<SceneObject> object = Navigation::GetScreenFromCache(UIScreens::GAMEOVER_SCREEN);
        return object ? object->Get<GameOverScreen>() : Ref<GameOverScreen>();
    }

    /// The text of the screen's label of that name.
    std::string Text(const std::string& name) const {
        const Ref<SceneObject> object = Navigation::GetScreenFromCache(UIScreens::GAMEOVER_SCREEN);
        for (const Ref<Label>& label : object->GetAll<Label>(Reach::Subtree, Inactive::Include)) {
            if (label->Owner().Name() == name) {
                return label->Text();
            }
        }
        return "no label " + name;
    }

    const ScratchFolder data;
    TestScene scene;
    Ref<SceneObject> interface;
};

TEST(GameOverScreen, PaysTheRunsCoinsOnceWhetherOrNotCancellingPaidThem) {
    for (const bool cancelled : {false, true}) {
        InFreshProcess([&] {
            FinishedRun run;
            if (cancelled) {
                // The pause screen's home button pays what the run collected before it leaves the run.
                InventorySave::RewardUnrewardedCoins();
            }
            Navigation::GameOverTriggered();
            ASSERT_TRUE(run.Screen()) << cancelled;
            ASSERT_EQ(Navigation::GetCurrentPopupName(), UIScreens::CELEBRATION_POPUP) << cancelled;
            EXPECT_EQ(InventorySave::coins(), FinishedRun::COINS_BEFORE + (cancelled ? FinishedRun::RUN_COINS : 0))
                << cancelled;
            Navigation::ClosePopup();
            EXPECT_EQ(InventorySave::coins(), FinishedRun::COINS_BEFORE + FinishedRun::RUN_COINS) << cancelled;
            EXPECT_EQ(InventorySave::unrewardedCoins(), 0) << cancelled;
            // Either way the screen counts the run's coins up, to the same final score.
            ASSERT_TRUE(run.scene.RunUntil([&] { return !run.Screen()->countingUpCoins(); }, 5s));
            EXPECT_EQ(run.Text("CollectedCoins"), "37") << cancelled;
            EXPECT_EQ(run.Screen()->scoreTo(), 37 * 1 * 2) << cancelled;
        });
    }
}

TEST(GameOverScreen, TheRunnerStandsBetweenTheScoreCardAndTheFriendsList) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            Display::SetSize(width, height);
            FinishedRun run;
            run.StandTheMenusModels();
            run.EndThroughTheCelebration();
            run.scene.Step(3);
            const Ref<CharacterModel> model =
                UIModelController::Instance()->GetActiveCharacterModel(UIModelController::ModelScreen::GameOver);
            ASSERT_TRUE(model) << width << "x" << height;
            float lowest = 1e9f;
            float highest = -1e9f;
            for (const Ref<Renderer>& part : model->Owner().GetAll<Renderer>(Reach::Subtree)) {
                if (part->Enabled()) {
                    lowest = std::min(lowest, part->WorldBounds().Min().y);
                    highest = std::max(highest, part->WorldBounds().Max().y);
                }
            }
            const auto edge = [&](const std::string& name, bool top) {
                const Ref<Transform> found = run.Screen()->Node().Find(name);
                EXPECT_TRUE(found && AnchoredRect::On(*found)) << name;
                const auto corners = AnchoredRect::On(*found)->WorldCorners();
                return top ? corners[1].y : corners[0].y;
            };
            EXPECT_LT(highest, edge("TabArea/GameOverContent/ScoreCard", false)) << width << "x" << height;
            EXPECT_GT(lowest, edge("TabArea/GameOverContent/FriendsList", true)) << width << "x" << height;
        });
    }
}

// Only the result tab shows a runner, and only its own: also after a celebration that was taken away before its
// reveal ended, as opening the store from the top bar takes every popup away.
TEST(GameOverScreen, OnlyTheResultTabShowsARunner) {
    using Screen = UIModelController::ModelScreen;
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            Display::SetSize(width, height);
            FinishedRun run;
            run.StandTheMenusModels();
            const Ref<UIModelController> models = UIModelController::Instance();
            const auto shown = [&] {
                std::vector<int> screens;
                for (int screen = 0; screen <= static_cast<int>(Screen::BirthdayBoardPopup); ++screen) {
                    if (models->IsModelShown(static_cast<Screen>(screen))) {
                        screens.push_back(screen);
                    }
                }
                return screens;
            };
            const std::vector<int> resultOnly{static_cast<int>(Screen::GameOver)};
            Navigation::GameOverTriggered();
            ASSERT_TRUE(run.scene.RunUntil([&] { return models->IsModelShown(Screen::CelebrationHighScore); }, 10s))
                << width << "x" << height;
            Navigation::CloseAllPopups();
            run.scene.Step(2);
            const Ref<GameOverScreen> screen = run.Screen();
            EXPECT_EQ(shown(), resultOnly) << "result, " << width << "x" << height;
            screen->LeaderboardTabTapped();
            run.scene.Step(2);
            EXPECT_EQ(shown(), std::vector<int>{}) << "leaderboard, " << width << "x" << height;
            screen->TopRunTabTapped();
            run.scene.Step(2);
            EXPECT_EQ(shown(), std::vector<int>{}) << "tournament, " << width << "x" << height;
            screen->GameOverTabTapped();
            run.scene.Step(2);
            EXPECT_EQ(shown(), resultOnly) << "back on the result, " << width << "x" << height;
        });
    }
}

// A new high score marks the leaderboard tab until the player opens it; once open, it is marked no longer.
TEST(GameOverScreen, TheLeaderboardsBadgeGoesWhenItsTabOpens) {
    InFreshProcess([] {
        FinishedRun run;
        const Ref<GameOverScreen> screen = run.EndOnTheScreen();
        const auto badge = [&] {
            const Ref<Transform> found = screen->Node().Find("TopContainer/LeaderboardTab/LeaderboardNotification");
            EXPECT_TRUE(found);
            return found && found->Owner().IsActive();
        };
        EXPECT_TRUE(badge()) << "a first score is a high score";
        screen->LeaderboardTabTapped();
        run.scene.Step();
        EXPECT_FALSE(badge()) << "its tab is open";
        screen->GameOverTabTapped();
        run.scene.Step();
        EXPECT_FALSE(badge()) << "its tab was seen";
    });
}

// Each tab shows its content in the area under the tabs and over the bottom row of buttons, on every phone.
TEST(GameOverScreen, EachTabKeepsItsContentBetweenTheTabsAndTheButtons) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            Display::SetSize(width, height);
            FinishedRun run;
            const Ref<GameOverScreen> screen = run.EndOnTheScreen();
            const auto area = AnchoredRect::On(*screen->Node().Find("TabArea"))->WorldCorners();
            const auto within = [&](const Transform& content) {
                const auto corners = AnchoredRect::On(content)->WorldCorners();
                constexpr float SLACK = 0.01f;
                return corners[0].x >= area[0].x - SLACK && corners[2].x <= area[2].x + SLACK &&
                       corners[0].y >= area[0].y - SLACK && corners[2].y <= area[2].y + SLACK;
            };
            screen->LeaderboardTabTapped();
            run.scene.Step(2);
            const auto leaderboard = screen->Owner().GetInChildren<GameOverLeaderboardContent>();
            ASSERT_TRUE(leaderboard) << width << "x" << height;
            EXPECT_TRUE(within(leaderboard->Node())) << "leaderboard, " << width << "x" << height;
            screen->TopRunTabTapped();
            run.scene.Step(2);
            const auto tournament = screen->Owner().GetInChildren<GameOverTopRunContent>();
            ASSERT_TRUE(tournament) << width << "x" << height;
            EXPECT_TRUE(within(tournament->Node())) << "tournament, " << width << "x" << height;
        });
    }
}

// The open tab is drawn as the card that it opens, face and rim, so that it reads as a tab on the notebook as the
// closed ones do, and not as a bare icon.
TEST(GameOverScreen, TheOpenTabWearsTheCardThatItOpens) {
    InFreshProcess([] {
        FinishedRun run;
        const Ref<GameOverScreen> screen = run.EndOnTheScreen();
        const auto sprite = [&](const std::string& path) {
            const Ref<Transform> found = screen->Node().Find(path);
            return found ? found->Owner().Get<Sprite>() : Ref<Sprite>();
        };
        const struct {
            const char* tab;
            void (GameOverScreen::*open)();
            const char* card;
        } cases[] = {
            {"ResultTab", &GameOverScreen::GameOverTabTapped, "TabArea/GameOverContent/ScoreCard"},
            {"LeaderboardTab", &GameOverScreen::LeaderboardTabTapped,
             "TabArea/LeaderboardContent/GameOverLeaderboardContent/Board"},
            {"TopRunTab", &GameOverScreen::TopRunTabTapped, "TabArea/TopRunContent/GameOverTopRunContent/Board"},
        };
        for (const auto& [tab, open, cardPath] : cases) {
            (screen.Get()->*open)();
            run.scene.Step(2);
            const std::string base = std::string("TopContainer/") + tab;
            const Ref<Sprite> face = sprite(base + "/Active");
            ASSERT_TRUE(face) << tab;
            EXPECT_TRUE(face->Owner().IsActive()) << tab;
            const Ref<Sprite> card = sprite(cardPath);
            ASSERT_TRUE(card) << tab;
            EXPECT_EQ(face->SpriteName(), card->SpriteName()) << tab;
            EXPECT_EQ(face->GetColor(), card->GetColor()) << tab;
        }
    });
}

TEST(GameOverScreen, TheFriendsListStandsAboveTheCoinBonusOfferOnATallScreen) {
    InFreshProcess([] {
        Display::SetSize(540, 960);
        const ScratchFolder data;
        Folders::SetData(data.Path());
        AdsWorld world(std::string(AD_SETTINGS) + "[ad_location_double_coins_videos_enabled] true\n");
        ASSERT_TRUE(world.RunUntilLoaded());
        GameStats::Instance().SetCoinsCollected(FinishedRun::RUN_COINS);
        world.scene().Spawn("Interface");
        world.scene().Step();
        Navigation::GameOverTriggered();
        Navigation::ClosePopup();
        world.scene().Step(3);
        const Transform& screen = Navigation::GetScreenFromCache(UIScreens::GAMEOVER_SCREEN)->Node();
        const Ref<Transform> offer = screen.Find("TabArea/GameOverContent/DoubleUp");
        const Ref<Transform> friends = screen.Find("TabArea/GameOverContent/FriendsList");
        ASSERT_TRUE(offer && offer->Owner().IsActive()) << "a video is loaded and the run has coins";
        ASSERT_TRUE(friends && friends->Owner().IsActive());
        EXPECT_GE(AnchoredRect::On(*friends)->WorldCorners()[0].y, AnchoredRect::On(*offer)->WorldCorners()[1].y);
    });
}

TEST(GameOverScreen, TheRunnerStandsClearOfTheCoinBonusOffer) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            Display::SetSize(width, height);
            const ScratchFolder data;
            Folders::SetData(data.Path());
            AdsWorld world(std::string(AD_SETTINGS) + "[ad_location_double_coins_videos_enabled] true\n");
            ASSERT_TRUE(world.RunUntilLoaded());
            PlayerSave::SetHighScore(1000000);
            GameStats::Instance().SetCoinsCollected(FinishedRun::RUN_COINS);
            const Ref<SceneObject> interface = world.scene().Spawn("Interface");
            Instantiate(Resources::Load<SceneObject>("Prefabs/Menu/MenuElements3D"),
                        Ref<Transform>(&interface->Node()));
            world.scene().Step();
            Navigation::GameOverTriggered();
            world.scene().Step(3);
            const Transform& screen = Navigation::GetScreenFromCache(UIScreens::GAMEOVER_SCREEN)->Node();
            const Ref<Transform> offer = screen.Find("TabArea/GameOverContent/DoubleUp");
            const Ref<Transform> friends = screen.Find("TabArea/GameOverContent/FriendsList");
            ASSERT_TRUE(offer && offer->Owner().IsActive()) << width << "x" << height;
            const Ref<Transform> below = friends && friends->Owner().IsActive() ? friends : offer;
            const float floor = AnchoredRect::On(*below)->WorldCorners()[1].y;
            const float ceiling =
                AnchoredRect::On(*screen.Find("TabArea/GameOverContent/ScoreCard"))->WorldCorners()[0].y;
            const Ref<CharacterModel> model =
                UIModelController::Instance()->GetActiveCharacterModel(UIModelController::ModelScreen::GameOver);
            ASSERT_TRUE(model) << width << "x" << height;
            float lowest = 1e9f;
            float left = 1e9f;
            float right = -1e9f;
            for (const Ref<Renderer>& part : model->Owner().GetAll<Renderer>(Reach::Subtree)) {
                if (part->Enabled()) {
                    lowest = std::min(lowest, part->WorldBounds().Min().y);
                    left = std::min(left, part->WorldBounds().Min().x);
                    right = std::max(right, part->WorldBounds().Max().x);
                }
            }
            // A gap that the eye sees: a fiftieth of the room between the score card and what the runner stands on.
            EXPECT_GT(lowest - floor, (ceiling - floor) / 50) << width << "x" << height;
            // And in the middle of the screen, give or take a twentieth of the card's width (a raised arm).
            const auto card = AnchoredRect::On(*screen.Find("TabArea/GameOverContent/ScoreCard"))->WorldCorners();
            EXPECT_NEAR((left + right) / 2, (card[0].x + card[2].x) / 2, (card[2].x - card[0].x) / 20)
                << width << "x" << height;
        });
    }
}

TEST(GameOverScreen, TheCoinBonusNeverOffersLessThanItPays) {
    const struct {
        int coins, payout;
    } cases[] = {{37, 500}, {1200, 1200}, {5000, 3000}};
    for (const auto& [coins, payout] : cases) {
        InFreshProcess([&] {
            Display::SetSize(540, 960);
            const ScratchFolder data;
            Folders::SetData(data.Path());
            AdsWorld world(std::string(AD_SETTINGS) + "[ad_location_double_coins_videos_enabled] true\n");
            ASSERT_TRUE(world.RunUntilLoaded());
            Strings::Init(*LocaleData::instance());
            Strings::SetLanguage(Strings::DetermineBestLanguage());
            PlayerSave::SetHighScore(1000000);
            GameStats::Instance().SetCoinsCollected(coins);
            world.scene().Spawn("Interface");
            world.scene().Step();
            Navigation::GameOverTriggered();
            const Ref<SceneObject> screen = Navigation::GetScreenFromCache(UIScreens::GAMEOVER_SCREEN);
            const Ref<Transform> button = screen->Node().Find("TabArea/GameOverContent/DoubleUp/Bonus/Face/Label");
            ASSERT_TRUE(button && button->Owner().IsActive()) << coins;
            const auto offered = [&] {
                const std::string text = button->Owner().Get<Label>()->ReadableText();
                const std::size_t plus = text.find('+');
                EXPECT_NE(plus, std::string::npos) << text;
                return plus == std::string::npos ? -1 : std::stoi(text.substr(plus + 1));
            };
            int least = offered();
            while (screen->Get<GameOverScreen>()->countingUpCoins()) {
                world.scene().Step();
                least = std::min(least, offered());
            }
            EXPECT_EQ(least, 500) << coins;
            EXPECT_EQ(offered(), payout) << coins;
        });
    }
}

// A phone whose notch and home bar each take a tenth of its 960 pixels: the character's room is measured on the 768
// pixels between them, each cut-out taken at the whole screen's height.
TEST(GameOverScreen, MeasuresItsShapeBetweenTheCutOuts) {
    InFreshProcess([] {
        Display::SetSize(540, 960);
        FinishedRun run;
        SystemFacts::Current().platform = PlatformKind::iOS;
        GameHooks::iosInsets = [] { return ScreenInsets{.top = 96, .bottom = 96, .screenHeight = 960}; };
        ASSERT_TRUE(SafeArea::IsRestricted());
        EXPECT_NEAR(GameOverScreen::GetScreenAspect(), 540.0f / 768.0f, 1e-4f);
    });
}

// Under a phone's notch the top bar comes down by the notch, and the tabs with it: they keep a bar's height (26)
// clear under the notch, and the tabs' content stays under them.
TEST(GameOverScreen, TheTabsComeDownUnderTheNotchWithTheTopBar) {
    for (const ScreenInsets cutOuts : {ScreenInsets{.top = 132, .bottom = 63, .screenHeight = 2340},
                                       ScreenInsets{.top = 66, .bottom = 32, .screenHeight = 960}}) {
        InFreshProcess([&] {
            Display::SetSize(cutOuts.screenHeight == 960 ? 540 : 1080, cutOuts.screenHeight);
            GiveThePhoneCutOuts(cutOuts);
            FinishedRun run;
            ASSERT_GT(SafeArea::OFFSET_TOP(), 0);
            const Ref<GameOverScreen> screen = run.EndOnTheScreen();
            const auto corners = [](const Transform& node) { return AnchoredRect::On(node)->WorldCorners(); };
            const Transform& screens = *run.interface->Node().Find("Screens");
            const float unit = screens.WorldScale().y;
            const float barFoot = corners(screens)[1].y - static_cast<float>(SafeArea::OFFSET_TOP() + 26) * unit;
            const auto tabs = corners(*screen->Node().Find("TopContainer"));
            EXPECT_LE(tabs[1].y, barFoot + 0.01f)
                << cutOuts.screenHeight << ": " << (tabs[1].y - barFoot) / unit << " units into the bar";
            EXPECT_GE(tabs[0].y, corners(*screen->Node().Find("TabArea"))[1].y - 0.01f) << cutOuts.screenHeight;
        });
    }
}

TEST(GameOverScreen, OnlyAScoreAboveTheHighScoreIsCelebrated) {
    const struct {
        int highScore;
        bool celebrated;
    } cases[] = {{73, true}, {74, false}, {75, false}};
    for (const auto& [highScore, celebrated] : cases) {
        InFreshProcess([&] {
            FinishedRun run;
            // 37 coins at the first mission set are worth 74 points, and the run scored none itself.
            PlayerSave::SetHighScore(highScore);
            Navigation::GameOverTriggered();
            EXPECT_EQ(run.Screen()->isNewHighscore(), celebrated) << highScore;
            EXPECT_EQ(PlayerSave::highScore(), celebrated ? 74 : highScore) << highScore;
            EXPECT_EQ(RewardManager::rewardsToUnlockCount(), celebrated ? 1 : 0) << highScore;
        });
    }
}

// The save that game over writes already holds the new high score and its waiting celebration, so that a game killed
// under the celebration keeps both.
TEST(GameOverScreen, SavesTheNewHighScoreWithItsCelebration) {
    FinishedRun run;
    std::vector<std::string> saves;
    SaveManager::saveComplete.Add(Unowned([&] {
        saves.push_back(
            Format("high score {0}, {1} to celebrate", PlayerSave::highScore(), RewardManager::rewardsToUnlockCount()));
    }));
    Navigation::GameOverTriggered();
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(saves.front(), "high score 74, 1 to celebrate");
}

TEST(GameOverScreen, TheCoinsWaitForTheCelebrationToClose) {
    InFreshProcess([] {
        FinishedRun run;
        Navigation::GameOverTriggered();
        // A first score is a high score, so the celebration comes up, and the coins wait for it to close.
        ASSERT_EQ(Navigation::GetCurrentPopupName(), UIScreens::CELEBRATION_POPUP);
        EXPECT_EQ(InventorySave::coins(), FinishedRun::COINS_BEFORE);
        EXPECT_FALSE(run.Screen()->countingUpCoins());
        Navigation::ClosePopup();
        EXPECT_EQ(InventorySave::coins(), FinishedRun::COINS_BEFORE + FinishedRun::RUN_COINS);
    });
}

TEST(GameOverScreen, SkippingTheCountUpShowsTheFinalValuesAtOnce) {
    InFreshProcess([] {
        FinishedRun run;
        ASSERT_TRUE(run.EndOnTheScreen()->countingUpCoins());
        run.Screen()->StopCoinsCountUp();
        EXPECT_FALSE(run.Screen()->countingUpCoins());
        EXPECT_EQ(run.Text("CollectedCoins"), "37");
        EXPECT_EQ(run.Text("Score"), "74");
    });
}

// A tap anywhere on the result skips the count-up: on the friends strip, whose bed takes the touches that scroll it, as
// well as beside it. A drag across the strip is no tap, and leaves the count running.
TEST(GameOverScreen, ATapOnTheResultOrItsFriendsStripSkipsTheCountUp) {
    const struct {
        const char* where;
        const char* path;
        bool drags;
        bool skips;
    } touches[] = {
        {"the runner's place", "TabArea/GameOverContent/MiddleAnchor", false, true},
        {"the friends strip", "TabArea/GameOverContent/FriendsList/GameOverFriendsList/Bed", false, true},
        {"a drag across the friends strip", "TabArea/GameOverContent/FriendsList/GameOverFriendsList/Bed", true, false},
    };
    for (const auto& [where, path, drags, skips] : touches) {
        InFreshProcess([&] {
            Display::SetSize(540, 960);
            FinishedRun run;
            ASSERT_TRUE(run.EndOnTheScreen()->countingUpCoins()) << where;
            const Ref<Transform> place = run.Screen()->Node().Find(path);
            ASSERT_TRUE(place && place->Owner().IsActive()) << where;
            const Ref<Camera> camera = Camera::ForLayer(place->Owner().Layer());
            ASSERT_TRUE(camera) << where;
            const auto corners = AnchoredRect::On(*place)->WorldCorners();
            const Vec2 point(camera->WorldToScreen((corners[0] + corners[2]) / 2.0f));
            InputFeed::Press(point);
            run.scene.Step();
            if (drags) {
                for (int step = 1; step <= 6; ++step) {
                    InputFeed::Move(point - Vec2(20.0f * static_cast<float>(step), 0));
                    run.scene.Step();
                }
            }
            InputFeed::Lift(point - Vec2(drags ? 120.0f : 0.0f, 0));
            run.scene.Step();
            EXPECT_EQ(run.Screen()->countingUpCoins(), !skips) << where;
        });
    }
}

// The coin and its count stand side by side from the first frame of the count-up, and when a tap skips it.
TEST(GameOverScreen, TheCoinCountStandsBesideItsCoin) {
    for (const bool skipped : {false, true}) {
        InFreshProcess([&] {
            FinishedRun run;
            ASSERT_TRUE(run.EndOnTheScreen()->countingUpCoins()) << "the count waits before it starts";
            if (skipped) {
                run.Screen()->StopCoinsCountUp();
            }
            const Transform& screen = run.Screen()->Node();
            const Ref<Transform> coin = screen.Find("TabArea/GameOverContent/ScoreCard/CoinRow/CoinIcon");
            const Ref<Transform> count = screen.Find("TabArea/GameOverContent/ScoreCard/CoinRow/CollectedCoins");
            ASSERT_TRUE(coin && count);
            const auto icon = AnchoredRect::On(*coin)->WorldCorners();
            const auto text = AnchoredRect::On(*count)->WorldCorners();
            EXPECT_LE(icon[2].x, text[0].x)
                << (skipped ? "skipped" : "waiting") << ", count " << run.Text("CollectedCoins");
        });
    }
}

/// Coins that come after the count-up, as the coin bonus pays them, keep the top bar's number between its coin and
/// its key, however many digits they bring.
TEST(GameOverScreen, TheTopBarsCoinsStayBetweenTheirCoinAndKeyAfterTheCountUp) {
    for (const int total : {453, 4530, 45300, 999999}) {
        InFreshProcess([&] {
            FinishedRun run;
            const Ref<TopBar> bar = run.ShowTheTopBar();
            run.EndThroughTheCelebration();
            ASSERT_TRUE(run.scene.RunUntil([&] { return !run.Screen()->countingUpCoins(); }, 5s));
            InventorySave::IncreaseCoins(total - InventorySave::coins(), "Bonus");
            run.scene.Step(20);
            const Transform& box = bar->Node();
            const auto corners = [&](std::string_view path) {
                const Ref<Transform> part = box.Find(Format("Right/Coinbox/Body/{0}", path));
                EXPECT_TRUE(part) << path;
                return part ? AnchoredRect::On(*part)->WorldCorners() : std::array<Vec3, 4>{};
            };
            const auto coin = corners("Currency/CoinIcon");
            const auto shown = corners("DummyCoins");
            const auto key = corners("Currency/KeyIcon");
            EXPECT_EQ(box.Find("Right/Coinbox/Body/DummyCoins")->Owner().Get<Label>()->Text(), std::to_string(total));
            EXPECT_LE(coin[2].x, shown[0].x) << total;
            EXPECT_LE(shown[2].x, key[0].x) << total;
        });
    }
}

/// While the coins count up, the box keeps the size that the final total gave it: only the shown number counts, and
/// the coin icon never moves under it. The bar gets the calls that the screen makes for each frame. With nothing to
/// celebrate the screen starts its count before the navigation tells the bar of the screen, so the bar is still in the
/// short form of the run when the box is sized, and takes the full form after.
TEST(GameOverScreen, TheTopBarsCoinBoxHoldsStillWhileTheCoinsCountUp) {
    for (const bool toldLate : {false, true}) {
        InFreshProcess([&] {
            FinishedRun run;
            Ref<TopBar> bar = toldLate ? Ref<TopBar>() : run.ShowTheTopBar();
            run.EndThroughTheCelebration();
            ASSERT_TRUE(run.scene.RunUntil([&] { return !run.Screen()->countingUpCoins(); }, 5s));
            if (toldLate) {
                InventorySave::SetCoins(9990);
                bar = run.ShowTheTopBar();
                run.scene.Step();
            }
            const Transform& box = bar->Node();
            const Ref<Label> hidden = box.Find("Right/Coinbox/Body/Currency/Coins")->Owner().Get<Label>();
            const Ref<Label> shown = box.Find("Right/Coinbox/Body/DummyCoins")->Owner().Get<Label>();
            const Ref<Transform> coin = box.Find("Right/Coinbox/Body/Currency/CoinIcon");
            bar->SetCoinsLock(true);
            InventorySave::SetCoins(10012);
            bar->BeforeCountUp(10012);
            if (toldLate) {
                bar->SetCoins(9990, false);
                bar->ChangedScreen(UIScreens::GAMEOVER_SCREEN);
            }
            run.scene.Step();
            const float coinX = AnchoredRect::On(*coin)->WorldCorners()[0].x;
            for (int coins = 9990; coins <= 10012; ++coins) {
                bar->SetCoins(coins, true);
                bar->UpdateCoinBoxLayout();
                run.scene.Step();
                ASSERT_EQ(shown->Text(), std::to_string(coins));
                ASSERT_EQ(hidden->Text(), "10012") << "while showing " << coins << (toldLate ? ", told late" : "");
                ASSERT_FLOAT_EQ(AnchoredRect::On(*coin)->WorldCorners()[0].x, coinX) << "while showing " << coins;
            }
        });
    }
}

/// With coins in the tens of thousands and nothing to celebrate, the count has sized the box for the full total before
/// the bar takes the screen's full numbers, so the switch brings no change of size to end it: the coins, the keys and
/// their icons must still come back.
TEST(GameOverScreen, TheTopBarsCoinsAndKeysComeBackWhenTheCountSizedTheBoxFirst) {
    for (const int total : {12391, 12390, 45300, 99999}) {
        InFreshProcess([&] {
            FinishedRun run;
            run.EndThroughTheCelebration();
            ASSERT_TRUE(run.scene.RunUntil([&] { return !run.Screen()->countingUpCoins(); }, 5s));
            InventorySave::SetCoins(total - FinishedRun::RUN_COINS);
            const Ref<TopBar> bar = run.ShowTheTopBar();
            run.scene.Step();
            bar->SetCoinsLock(true);
            InventorySave::SetCoins(total);
            bar->BeforeCountUp(total);
            bar->SetCoins(total - FinishedRun::RUN_COINS, false);
            bar->ChangedScreen(UIScreens::GAMEOVER_SCREEN);
            run.scene.Run(1s);
            bar->SetCoinsLock(false);
            run.scene.Run(1s);
            const Ref<Widget> currency = bar->Node().Find("Right/Coinbox/Body/Currency")->Owner().Get<Widget>();
            EXPECT_FLOAT_EQ(currency->Alpha(), 1.0f) << total;
        });
    }
}

TEST(GameOverScreen, TheInterstitialRotationShowsOnOneGameOverInFive) {
    std::vector<int> shown;
    for (int counter = 0; counter < 13; ++counter) {
        if (GameOverScreen::IsActiveSlot(counter, 5, 1)) {
            shown.push_back(counter + 1);
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 7, 12}));
    for (int counter = 0; counter < 13; ++counter) {
        // A downloaded rotation of no slots takes the default one, and an active slot past the end the first.
        EXPECT_EQ(GameOverScreen::IsActiveSlot(counter, 0, 1), GameOverScreen::IsActiveSlot(counter, 5, 1));
        EXPECT_EQ(GameOverScreen::IsActiveSlot(counter, 3, 7), GameOverScreen::IsActiveSlot(counter, 3, 1));
    }
}

TEST(GameOverScreen, NumbersOfTheResultAndTheCoinBonus) {
    const struct {
        int coins, cap, payout;
    } payouts[] = {{120, 3000, 500}, {700, 3000, 700}, {5000, 3000, 3000}, {5000, 1 << 30, 5000}};
    for (const auto& [coins, cap, payout] : payouts) {
        EXPECT_EQ(GameOverScreen::DoubleUpPayout(coins, cap), payout) << coins << " " << cap;
    }
    const struct {
        int coins;
        float seconds;
    } countUps[] = {{0, 0.3f}, {50, 1.15f}, {100, 2.0f}, {5000, 2.0f}};
    for (const auto& [coins, seconds] : countUps) {
        EXPECT_NEAR(GameOverScreen::CountUpTime(coins), seconds, 1e-5f) << coins;
    }
    const struct {
        float aspect, offset;
    } offsets[] = {{0.40f, 50}, {0.46f, 50}, {0.605f, 30}, {0.75f, 10}, {0.9f, 10}};
    for (const auto& [aspect, offset] : offsets) {
        EXPECT_NEAR(GameOverScreen::CalculateModelOffset(aspect), offset, 1e-3f) << aspect;
    }
}

}  // namespace
}  // namespace zemlin
