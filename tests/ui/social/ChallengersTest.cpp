#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>

#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Folders.h"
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
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"
#include "ui/ingame/IngameScreen.h"
#include "ui/social/challengers/FriendGhostHandler.h"
#include "ui/social/challengers/FriendGhostHelper.h"

namespace zemlin {

// The engine's panel, which the fixture below hides by name.
using ClipPanel = Panel;

namespace {

using namespace std::chrono_literals;
using testing::ElementsAreArray;
using State = FriendGhostHelper::AnimatingState;
using Kind = Challenger::ChallengerTypes;

/// The in-run panel as the in-run screen holds it, over a fresh save.
struct Panel {
    /// Spawned as the in-run screen holds it, under the interface's root, when a screen size is given.
    explicit Panel(int highScore, bool tutorialDone = true, std::optional<glm::ivec2> screen = std::nullopt) {
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        SaveManager::Init();
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::DetermineBestLanguage());
        PlayerSave::SetHighScore(highScore);
        OnboardingSave::SetIsTutorialCompleted(tutorialDone);
        Ref<SceneObject> ui;
        if (screen) {
            Display::SetSize(screen->x, screen->y);
            SceneObject& root = scene.Add<WidgetRoot>()->Owner();
            ui = Instantiate(Resources::Load<SceneObject>("Prefabs/Screens/IngameUI"), Ref<Transform>(&root.Node()));
        } else {
            ui = scene.Spawn("Prefabs/Screens/IngameUI");
        }
        SceneObject& ghost = ui->Node().Find("Frame/ChallengerCorner/Cut/Challenger")->Owner();
        handler = ghost.Get<FriendGhostHandler>();
        helper = ghost.Get<FriendGhostHelper>();
        scene.Step();
    }

    /// The run's score, as the in-run display counts it: metres times a multiplier of 1.
    void SetRunScore(int score) {
        GameStats::Instance().SetMetersInCurrentGame(static_cast<float>(score));
        GameStats::Instance().CalculateScore();
    }

    /// Each target in turn, passed a point over its score once it is on screen, until none is left.
    std::vector<int> TargetsOfARun() {
        std::vector<int> targets;
        for (int shown = 0; shown < 10; ++shown) {
            if (!scene.RunUntil([&] { return helper->currentAnimationState() == State::OnScreen; }, 2s)) {
                break;
            }
            targets.push_back(handler->currentThreshold());
            SetRunScore(handler->currentThreshold() + 1);
            scene.Step();
            EXPECT_EQ(helper->points->Text(), "0");
            if (!scene.RunUntil([&] { return helper->currentAnimationState() != State::AnimatingOut; }, 2s)) {
                break;
            }
        }
        EXPECT_TRUE(helper->noFriendsLeftToGhost());
        return targets;
    }

    const ScratchFolder data;
    TestScene scene;
    Ref<FriendGhostHandler> handler;
    Ref<FriendGhostHelper> helper;
};

Challenger Friend(int score) {
    return {.Score = score, .ChallengerType = Kind::friend_};
}

TEST(Challengers, TheNextTargetIsTheLowestScoreAboveTheRun) {
    const std::vector<Challenger> descending = {Friend(8000), Friend(5000), Friend(3000), Friend(3000)};
    const struct {
        int score;
        int index;
    } cases[] = {{0, 3}, {2999, 3}, {3000, 1}, {4999, 1}, {5000, 0}, {7999, 0}, {8000, -1}, {9000, -1}};
    for (const auto& [score, index] : cases) {
        EXPECT_EQ(FriendGhostHandler::getNextChallengerWithHigherScoreIndex(descending, score), index) << score;
    }
    EXPECT_EQ(FriendGhostHandler::getNextChallengerWithHigherScoreIndex(std::vector<Challenger>(), 0), -1);
    EXPECT_EQ(FriendGhostHandler::getNextChallengerWithHigherScoreIndex(std::nullopt, 0), -1);
}

TEST(Challengers, FriendsAndTournamentPlayersMakeOneListFromTheHighestDown) {
    const auto combined = FriendGhostHandler::GetCombinedAndSortedChallengers(
        {Friend(3000), Friend(9000)},
        {{.Score = 6000, .ChallengerType = Kind::topRunPlayer}, {.Score = 100, .ChallengerType = Kind::topRunPlayer}});
    std::vector<int> scores;
    for (const Challenger& each : combined) {
        scores.push_back(each.Score);
    }
    EXPECT_THAT(scores, ElementsAreArray({9000, 6000, 3000, 100}));
}

// Without friends the run is told of the player's own high score alone, counted down to 0.
TEST(Challengers, WithoutFriendsOnlyTheOwnHighScoreIsPutUp) {
    const struct {
        int highScore;
        std::vector<int> targets;
    } cases[] = {{0, {}}, {5000, {5000}}};
    for (const auto& row : cases) {
        InFreshProcess([&] {
            Panel panel(row.highScore);
            EXPECT_EQ(panel.helper->gameRunning(), true);
            if (!row.targets.empty()) {
                ASSERT_TRUE(
                    panel.scene.RunUntil([&] { return panel.helper->currentAnimationState() == State::OnScreen; }));
                panel.SetRunScore(1200);
                panel.scene.Step();
                EXPECT_EQ(panel.helper->points->Text(), "3800");
                EXPECT_EQ(panel.helper->scoreType->Text(), "High Score");
                EXPECT_FALSE(panel.helper->competitorIcon->Enabled());
                panel.SetRunScore(0);
            }
            EXPECT_EQ(panel.TargetsOfARun(), row.targets) << row.highScore;
        });
    }
}

// The own high score comes before a listed target above it only while no own tournament score stands below that
// target; with no tournament, that score is 0, so friends above the high score push it out.
TEST(Challengers, FriendsComeInTurnWithTheOwnHighScoreBetweenThem) {
    const struct {
        std::vector<int> friends;
        int highScore;
        std::vector<int> targets;
    } cases[] = {
        {{3000}, 5000, {3000, 5000}},
        {{8000, 3000}, 5000, {3000, 8000}},
        {{3000, 2000}, 0, {2000, 3000}},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            Panel panel(row.highScore, false);  // Holds the panel back while the friends are given.
            OnboardingSave::SetIsTutorialCompleted(true);
            std::vector<Challenger> friends;
            for (const int score : row.friends) {
                friends.push_back(Friend(score));
            }
            panel.handler->challengersDescending = friends;
            panel.helper->NewGame();
            panel.handler->SetNewChallenger();
            EXPECT_EQ(panel.TargetsOfARun(), row.targets);
        });
    }
}

TEST(Challengers, ThePanelStaysAwayForARunBeforeTheTutorialIsDone) {
    InFreshProcess([] {
        Panel panel(5000, false);
        panel.scene.Run(2s);
        EXPECT_EQ(panel.helper->currentAnimationState(), State::OffScreen);
        Game::OnGameStarted.Raise();
        panel.scene.Run(2s);
        EXPECT_EQ(panel.helper->currentAnimationState(), State::OffScreen);
    });
}

TEST(Challengers, TheBackgroundWidensForLongerNumbersAndNeverNarrowsBelowItsOwnWidth) {
    InFreshProcess([] {
        Panel panel(0);
        const int own = panel.helper->defaultBackgroundWidth();
        panel.handler->challengersDescending = std::vector<Challenger>{Friend(1'234'567'890)};
        panel.helper->NewGame();
        panel.handler->SetNewChallenger();
        panel.scene.Run(1s);
        const int wide = panel.helper->background->Width();
        EXPECT_GT(wide, own);
        panel.handler->challengersDescending = std::vector<Challenger>{Friend(7)};
        panel.helper->NewGame();
        panel.handler->SetNewChallenger();
        panel.scene.Run(1s);
        EXPECT_EQ(panel.helper->background->Width(), own);
    });
}

// A runner in the right lane at the top of a plain jump: the running camera stays at the ground's height (it follows
// no plain jump), 33 above and behind the runner, aims 20 above the runner's feet, three quarters of the way to the
// lane, and sees 68 degrees high. The tallest runner's cap then stands 32 above the ground.
float ScreenFractionFromTopOfAJumpingHead(glm::ivec2 screen) {
    const glm::vec3 feet(20, 0.6f, 0);
    const glm::vec3 aim(0.75f * feet.x, feet.y + 20, feet.z);
    const glm::vec3 camera(aim.x, feet.y + 33, feet.z - 33);
    const glm::vec3 cap(feet.x, 32, feet.z);
    const glm::mat4 view = glm::lookAt(camera, aim, glm::vec3(0, 1, 0));
    const glm::mat4 projection = glm::perspective(
        glm::radians(68.0f), static_cast<float>(screen.x) / static_cast<float>(screen.y), 1.0f, 2000.0f);
    const glm::vec4 clip = projection * view * glm::vec4(cap, 1);
    return (1 - clip.y / clip.w) / 2;
}

// On every shape of phone the panel hangs above the head of a runner who jumps in the lane under it.
TEST(Challengers, ThePanelStaysAboveTheHeadOfARunnerWhoJumpsUnderIt) {
    for (const glm::ivec2& screen : {glm::ivec2(540, 960), glm::ivec2(1080, 2340), glm::ivec2(768, 1024)}) {
        InFreshProcess([&] {
            Panel panel(5000, true, screen);
            ASSERT_TRUE(
                panel.scene.RunUntil([&] { return panel.helper->currentAnimationState() == State::OnScreen; }, 2s));
            // The root spans 2 in the world from the screen's bottom to its top.
            float lowest = 1;
            for (const Ref<Sprite>& part : {panel.helper->background, panel.helper->frame}) {
                for (const Vec3& corner : part->WorldCorners()) {
                    lowest = std::min(lowest, corner.y);
                }
            }
            const float bottomFromTop = (1 - lowest) / 2;
            EXPECT_LT(bottomFromTop, ScreenFractionFromTopOfAJumpingHead(screen)) << screen.x << "x" << screen.y;
        });
    }
}

// The panel rests beside the coins, under a clip that ends at the coin box. Whatever the coin count, the box's
// width or the number of digits to beat, both titles and the number show whole on every shape of phone.
TEST(Challengers, ThePanelsTextsShowWholeBesideTheCoinsAtRest) {
    for (const glm::ivec2& screen : {glm::ivec2(540, 960), glm::ivec2(1080, 2340), glm::ivec2(768, 1024)}) {
        for (const int coins : {7, 734, 73'456, 7'345'678}) {
            for (const Challenger& target :
                 {Challenger{.Score = 73, .ChallengerType = Kind::topRunPlayer}, Friend(7'345'678)}) {
                InFreshProcess([&] {
                    Panel panel(0, true, screen);
                    // The in-run screen sizes the coin box to the count once it is shown.
                    const Ref<IngameScreen> ingame = panel.helper->Owner().GetInParents<IngameScreen>();
                    ingame->Init();
                    GameStats::Instance().SetCoinsCollected(coins);
                    panel.handler->challengersDescending = std::vector<Challenger>{target};
                    panel.helper->NewGame();
                    panel.handler->SetNewChallenger();
                    ASSERT_TRUE(panel.scene.RunUntil(
                        [&] { return panel.helper->currentAnimationState() == State::OnScreen; }, 2s));
                    panel.scene.Step();
                    const Ref<ClipPanel> cut = panel.helper->Node().Parent()->Owner().Get<ClipPanel>();
                    ASSERT_TRUE(cut);
                    const Ref<Sprite> coinBox = ingame->Node().Find("Frame/CoinGroup/CoinBox")->Owner().Get<Sprite>();
                    const float coinsLeft = coinBox->WorldCorners()[0].x;
                    for (const Ref<Label>& text : {panel.helper->scoreType, panel.helper->points}) {
                        for (const Vec3& corner : text->WorldCorners()) {
                            EXPECT_TRUE(cut->Shows(corner) && corner.x <= coinsLeft)
                                << screen.x << "x" << screen.y << ", " << coins << " coins, \"" << text->Text()
                                << "\" cut or under the coins at (" << corner.x << ", " << corner.y << ")";
                        }
                    }
                });
            }
        }
    }
}

// Passed, the panel sinks a little while it fades. Its clip never slices a part that still shows, which would read as
// a hard edge across it in mid-air, and nothing of it shows lower than the head of a runner who jumps under it.
TEST(Challengers, ThePanelFadesOutWholeAndAboveAJumpingHead) {
    for (const glm::ivec2& screen : {glm::ivec2(540, 960), glm::ivec2(1080, 2340), glm::ivec2(768, 1024)}) {
        InFreshProcess([&] {
            Panel panel(5000, true, screen);
            ASSERT_TRUE(
                panel.scene.RunUntil([&] { return panel.helper->currentAnimationState() == State::OnScreen; }, 2s));
            const Ref<ClipPanel> cut = panel.helper->Node().Parent()->Owner().Get<ClipPanel>();
            ASSERT_TRUE(cut);
            const std::vector<Ref<Widget>> parts = {panel.helper->background, panel.helper->frame,
                                                    panel.helper->picture, panel.helper->points,
                                                    panel.helper->scoreType};
            const float restingBottom = parts[1]->WorldCorners()[0].y;
            panel.SetRunScore(5001);
            panel.scene.Step();
            ASSERT_EQ(panel.helper->currentAnimationState(), State::AnimatingOut);
            const std::string where = std::to_string(screen.x) + "x" + std::to_string(screen.y);
            float lowest = restingBottom;
            int frames = 0;
            int sliced = 0;
            while (panel.helper->currentAnimationState() == State::AnimatingOut && frames++ < 120) {
                for (const Ref<Widget>& part : parts) {
                    if (part->Alpha() <= 0.01f) {
                        continue;
                    }
                    const auto corners = part->WorldCorners();
                    const float middle = (corners[0].x + corners[2].x) / 2;
                    const bool top = cut->Shows(Vec3(middle, corners[2].y, corners[0].z));
                    const bool bottom = cut->Shows(Vec3(middle, corners[0].y, corners[0].z));
                    sliced += top != bottom ? 1 : 0;
                    if (bottom) {
                        lowest = std::min(lowest, corners[0].y);
                    }
                }
                panel.scene.Step();
            }
            EXPECT_GT(frames, 20) << "the slide-out runs its half second";
            EXPECT_EQ(sliced, 0) << where << ": parts cut across by the clip while they show";
            EXPECT_LT(lowest, restingBottom) << where << ": it sinks as it fades";
            // The root spans 2 in the world from the screen's bottom to its top.
            EXPECT_LT((1 - lowest) / 2, ScreenFractionFromTopOfAJumpingHead(screen)) << where;
        });
    }
}

TEST(Challengers, ATournamentPlayerWhoIsAlsoAFriendShowsNoCompetitorIcon) {
    const struct {
        bool picture;
        bool isFriend;
        bool icon;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const auto& row : cases) {
        InFreshProcess([&] {
            Panel panel(0, false);
            OnboardingSave::SetIsTutorialCompleted(true);
            Challenger player{
                .Score = 900, .IsBothTopRunAndFacebookFriend = row.isFriend, .ChallengerType = Kind::topRunPlayer};
            if (row.picture) {
                player.ProfilePicture = Texture::Create(Image(4, 4, {10, 200, 10, 255}));
            }
            panel.handler->challengersDescending = std::vector<Challenger>{player};
            panel.helper->NewGame();
            panel.handler->SetNewChallenger();
            EXPECT_EQ(panel.helper->competitorIcon->Enabled(), row.icon);
            EXPECT_EQ(panel.helper->scoreType->Text(), "Top Run");
            EXPECT_EQ(panel.helper->picture->GetTexture() == player.ProfilePicture, row.picture);
        });
    }
}

}  // namespace
}  // namespace zemlin
