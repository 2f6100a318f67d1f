#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/time/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/input/Button.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"
#include "ui/menus/topbar/TopBar.h"

namespace zemlin {
namespace {

class TopBarTest : public testing::Test {
protected:
    TopBarTest() {
        WallClock::Set(DateTime(2026, 6, 15, 12, 0, 0, DateKind::Utc));
        DeviceStandIn::Install();
        SaveManager::Init();
        object = scene.Spawn("TopBar");
        bar = object->Get<TopBar>();
    }

    std::string Text(std::string_view path) { return object->Node().Find(path)->Owner().Get<Label>()->Text(); }
    float Y() const { return object->Node().LocalPosition().y; }

    TestScene scene{20};  // 0.05 s frames
    Ref<SceneObject> object;
    Ref<TopBar> bar;
};

TEST_F(TopBarTest, StartsHiddenAndSlidesInAfterTwoFramesInAQuarterSecond) {
    bar->Init({});
    EXPECT_EQ(Y(), 46) << "26 high and 20 beyond";
    EXPECT_EQ(TopBar::GetTopBarOffset(), -28);
    bar->ShowTopBar(true);
    scene.Step(2);
    EXPECT_EQ(bar->CurrentFactor(), 1) << "the two frames of delay";
    EXPECT_FALSE(bar->InteractionAllowed());
    scene.Step(5);  // 5 x 0.05 s = 0.25 s
    EXPECT_NEAR(bar->CurrentFactor(), 0, 1e-5);
    EXPECT_NEAR(Y(), 0, 1e-4);
    scene.Step();
    EXPECT_TRUE(bar->InteractionAllowed());
}

TEST(TopBar, ALongFrameMovesTheSlideAtMostThreeTenths) {
    DeviceStandIn::Install();
    SaveManager::Init();
    TestScene slow{2};  // half-second frames
    const Ref<TopBar> bar = slow.Spawn("TopBar")->Get<TopBar>();
    bar->Init({});
    bar->ShowTopBar(true);
    slow.Step(3);
    EXPECT_NEAR(bar->CurrentFactor(), 0.7f, 1e-5);
}

TEST_F(TopBarTest, ShowsAbbreviatedNumbersAndFollowsTheSaveUnlessLocked) {
    InventorySave::SetCoins(12345);
    InventorySave::SetKeys(7);
    PlayerSave::SetHighScore(2500000);
    bar->Init({});
    EXPECT_EQ(Text("Right/Currency/Coins"), "12.3k");
    EXPECT_EQ(Text("Right/Currency/Keys"), "7");
    EXPECT_EQ(Text("Left/Score"), "2.5M");

    bar->SetCoinsLock(true);
    InventorySave::SetCoins(99);
    EXPECT_EQ(Text("Right/Currency/Coins"), "12.3k") << "locked";
    bar->SetCoinsLock(false);
    EXPECT_EQ(Text("Right/Currency/Coins"), "99") << "unlocking writes the save's total";
}

TEST_F(TopBarTest, SmallNumbersSwitchFormWithoutFadingAndTheScoreKeepsItsDigits) {
    InventorySave::SetCoins(900);
    InventorySave::SetKeys(3);
    PlayerSave::SetHighScore(4321);
    bar->Init({});
    bar->ChangedScreen("GameOverScreen");
    EXPECT_TRUE(bar->IsExtended());
    EXPECT_EQ(Text("Left/Score"), "4321");
    bar->ChangedScreen("MainMenu");
    EXPECT_FALSE(bar->IsExtended());
}

TEST_F(TopBarTest, FullFormWritesFullNumbersAndGivesWayToDotsOnlyWhenCrowded) {
    InventorySave::SetCoins(1234567);
    InventorySave::SetKeys(45678);
    PlayerSave::SetHighScore(987654);
    bar->Init({});
    bar->ChangedScreen("StoreScreen");
    scene.Step(10);
    EXPECT_TRUE(bar->IsExtended());
    EXPECT_EQ(Text("Right/Currency/Coins"), "1234567");
    EXPECT_EQ(Text("Right/Currency/Keys"), "45678");
    // 100 + 40 + 80 units of boxes stand beyond the threshold of 200.
    EXPECT_EQ(Text("Left/Score"), "...");
}

TEST_F(TopBarTest, BeforeTheTutorialOnlyTheLeftGroupShows) {
    OnboardingSave::SetIsTutorialCompleted(false);
    bar->Init({});
    bar->ShowTopBar(true);
    EXPECT_FALSE(object->Node().Find("Right")->Owner().IsActive());
    EXPECT_FALSE(object->Node().Find("Centre")->Owner().Get<Collider>()->Enabled());
    OnboardingSave::SetIsTutorialCompleted(true);
    bar->ShowTopBar(true);
    EXPECT_TRUE(object->Node().Find("Right")->Owner().IsActive());
    EXPECT_TRUE(object->Node().Find("Centre")->Owner().Get<Collider>()->Enabled());
}

// A player past the tutorial, on the stand-in device, whose save the test may fill in before it loads the bar.
struct PastTheTutorial {
    PastTheTutorial() {
        DeviceStandIn::Install();
        SaveManager::Init();
        OnboardingSave::SetIsTutorialCompleted(true);
    }
};

// The bar as the game loads it, from its prefab, before the navigation sizes it.
struct PrefabBar : PastTheTutorial {
    TestScene scene;
    Ref<SceneObject> object = scene.Spawn("Prefabs/Menu/TopBar");
    Ref<TopBar> bar = object->Get<TopBar>();
};

TEST(TopBar, TakesTheWidthOfItsContainerSoThatItsGroupsReachTheEdges) {
    PrefabBar prefab;
    auto& [scene, object, bar] = prefab;
    bar->Init({.width = 360, .height = 26});  // A 768x1024 screen is 360 units wide.
    bar->ShowTopBar(true);
    scene.Step();
    const Ref<Widget> widget = object->Get<Widget>();
    EXPECT_EQ(widget->Width(), 360);
    EXPECT_EQ(widget->Height(), 26);
    EXPECT_EQ(object->Node().Find("Left")->LocalPosition().x, -175) << "(360 - 10) / 2";
    EXPECT_EQ(object->Node().Find("Right")->LocalPosition().x, 175);
}

// While it slides, a tap on the bar does nothing: its buttons say so, and still keep the touch from what lies beneath.
TEST(TopBar, ItsButtonsAreUnavailableWhileItSlides) {
    PrefabBar prefab;
    auto& [scene, object, bar] = prefab;
    bar->Init({});
    const std::vector<Ref<Button>> buttons = object->GetAll<Button>(Reach::Subtree, Inactive::Include);
    ASSERT_EQ(buttons.size(), 4u) << "score, hoverboards, coin box and settings";
    const auto available = [&] {
        return std::ranges::count_if(buttons, [](const Ref<Button>& button) { return button->IsAvailable(); });
    };
    bar->ShowTopBar(true);
    scene.Step();
    EXPECT_FALSE(bar->InteractionAllowed());
    EXPECT_EQ(available(), 0);
    ASSERT_TRUE(scene.RunUntil([&] { return bar->InteractionAllowed(); }));
    EXPECT_EQ(available(), 4);
    bar->ShowTopBar(false);
    scene.Step();
    EXPECT_EQ(available(), 0) << "sliding out";
}

// A popup that keeps the bar has it on top, to take its taps; one that hides it, as the celebration does, covers it
// while it slides away.
TEST(TopBar, LiesOverThePopupsThatKeepItAndUnderThoseThatHideIt) {
    PrefabBar prefab;
    auto& [scene, object, bar] = prefab;
    const auto depths = [](const std::string& popup) {
        const Ref<SceneObject> prefab = Resources::Load<SceneObject>(popup);
        std::vector<int> found;
        for (const Ref<Panel>& panel : prefab->GetAll<Panel>(Reach::Subtree, Inactive::Include)) {
            found.push_back(panel->Depth());
        }
        return std::ranges::minmax(found);
    };
    const int settingsTop = depths("Prefabs/Popups/SettingsPopup").max;
    const int celebrationBottom = depths("Prefabs/Popups/CelebrationPopup").min;
    const Ref<Panel> panel = object->Get<Panel>();
    ASSERT_TRUE(panel);
    bar->Init({});
    bar->ShowTopBar(true);
    ASSERT_TRUE(scene.RunUntil([&] { return bar->InteractionAllowed(); }));
    EXPECT_GT(panel->Depth(), settingsTop);
    bar->ShowTopBar(false);
    scene.Step();
    EXPECT_LT(panel->Depth(), celebrationBottom) << "sliding out";
    bar->ShowTopBar(true);
    EXPECT_GT(panel->Depth(), settingsTop) << "back";
}

/// The pictures are left beside the test program, to be looked at after a change to the bar.
TEST(TopBar, FitsItsNumbersOnPhonesOfBothSizes) {
    const PastTheTutorial player;
    InventorySave::SetCoins(1234567);
    InventorySave::SetKeys(42);
    PlayerSave::SetHighScore(98765);
    TestScene scene;
    const HeadlessContext context;
    const Ref<SceneObject> screen = scene.Spawn("Screen");
    const Ref<SceneObject> object = scene.Spawn("Prefabs/Menu/TopBar");
    // The navigation's container that holds the bar at the top of the screen.
    SceneObject& container = screen->AddChild("TopBarContainer");
    object->Node().SetParent(Ref<Transform>(container.Node()), Keep::LocalPlacement);
    const Ref<TopBar> bar = object->Get<TopBar>();
    bar->Init({});
    bar->ShowTopBar(true);
    scene.Step(30);
    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(1080, 2340)}) {
        Display::SetSize(size.x, size.y);
        // The screen is 320 units wide; the bar's middle stands half its height below the top.
        container.Node().SetLocalPosition(
            {0, 160.0f * static_cast<float>(size.y) / static_cast<float>(size.x) - 13, 0});
        scene.Step();
        Files::Write(Format("{0}/topbar-{1}.png", Folders::Program(), size.x), Graphics::Screenshot().EncodePng());
    }
    for (const Ref<Label>& label : object->GetAll<Label>(Reach::Subtree)) {
        EXPECT_FALSE(label->IsCutShort()) << label->Text();
    }
}

TEST(TopBar, TheGameOverScreenShowsTheFullCoinsBesideTheHighScore) {
    const PastTheTutorial player;
    InventorySave::SetCoins(123456);
    InventorySave::SetKeys(42);
    PlayerSave::SetHighScore(98765);
    TestScene scene;
    const Ref<SceneObject> object = scene.Spawn("Prefabs/Menu/TopBar");
    const Ref<TopBar> bar = object->Get<TopBar>();
    bar->Init({});
    bar->ShowTopBar(true);
    bar->ChangedScreen("GameOverScreen");
    scene.Step(30);
    EXPECT_TRUE(bar->IsExtended());
    const auto text = [&](std::string_view path) { return object->Node().Find(path)->Owner().Get<Label>()->Text(); };
    EXPECT_EQ(text("Right/Coinbox/Body/DummyCoins"), "123456");
    EXPECT_EQ(text("Left/Score/Body/Row/ScoreLabel"), "98.8k");
    const Ref<Widget> background = object->Node().Find("Right/Coinbox/Body/Background")->Owner().Get<Widget>();
    EXPECT_EQ(background->Width() % 2, 0);
}

/// The boxes take the width of what they show, so that full numbers on the game-over screen fit beside one another
/// on the narrowest bar as well as short ones do.
TEST(TopBar, BoxesFollowTheirNumbersAndStayApartWithinTheBar) {
    const struct {
        int coins;
        int highScore;
    } saves[] = {{0, 0}, {12345, 123456}, {9999999, 99999999}, {9999999, 0}, {0, 99999999}};
    for (const auto& [coins, highScore] : saves) {
        for (const char* screen : {"FrontScreen", "GameOverScreen"}) {
            for (const int width : {320, 360}) {
                const PastTheTutorial player;
                InventorySave::SetCoins(coins);
                InventorySave::SetKeys(7);
                PlayerSave::SetHighScore(highScore);
                TestScene scene;
                const Ref<SceneObject> object = scene.Spawn("Prefabs/Menu/TopBar");
                const Ref<TopBar> bar = object->Get<TopBar>();
                bar->Init({.width = width, .height = 26});
                bar->ShowTopBar(true);
                bar->ChangedScreen(screen);
                scene.Step(60);
                const std::string where = Format("{0} coins, {1} best, {2}, {3} wide", coins, highScore, screen, width);
                const auto bounds = [&](std::string_view path) {
                    return Widgets::Measure(*object->Node().Find(path), object->Node());
                };
                float right = -width / 2.0f;
                for (const char* box : {"Left/Score", "Centre/Hoverboards", "Right/Coinbox", "Right/Settings"}) {
                    const Bounds measured = bounds(box);
                    EXPECT_GE(measured.centre.x - measured.extents.x, right) << box << ", " << where;
                    right = measured.centre.x + measured.extents.x;
                }
                EXPECT_LE(right, width / 2.0f) << where;
                const Bounds background = bounds("Right/Coinbox/Body/Background");
                for (const char* numbers : {"Right/Coinbox/Body/Currency", "Right/Coinbox/Body/DummyCoins"}) {
                    const Bounds measured = bounds(numbers);
                    EXPECT_LE(std::abs(measured.centre.x - background.centre.x) + measured.extents.x,
                              background.extents.x + 0.5f)
                        << numbers << ", " << where;
                }
                float end = -width / 2.0f;
                for (const char* part : {"Currency/CoinIcon", "Currency/Coins", "Currency/KeyIcon", "Currency/Keys"}) {
                    const Bounds measured = bounds(Format("Right/Coinbox/Body/{0}", part));
                    EXPECT_GE(measured.centre.x - measured.extents.x, end) << part << ", " << where;
                    end = measured.centre.x + measured.extents.x;
                }
                // Even box widths may take a unit off the margins, never the text.
                const Bounds score = bounds("Left/Score/Body/Row");
                EXPECT_LE(score.extents.x * 2 + 6, bounds("Left/Score/Body/Background").extents.x * 2) << where;
            }
        }
    }
}

// Under a phone's notch the navigation gives the bar a container taller by the notch: the bar's background fills all
// of it, up to the screen's top, and its boxes keep to the bar's foot, below the notch, as high as without one.
TEST(TopBar, UnderANotchTheBoxesKeepToTheBarsFoot) {
    for (const int notch : {0, 37, 78}) {
        PrefabBar prefab;
        auto& [scene, object, bar] = prefab;
        bar->Init({.width = 320, .height = 26 + notch});
        bar->ShowTopBar(true);
        scene.Step(30);
        const float top = (26.0f + static_cast<float>(notch)) / 2;  // The bar's middle is its place.
        const auto bounds = [&](std::string_view path) {
            return Widgets::Measure(*object->Node().Find(path), object->Node());
        };
        const Bounds background = bounds("Background");
        EXPECT_GE(background.centre.y + background.extents.y, top) << notch << ": the background reaches the top";
        EXPECT_LE(background.centre.y - background.extents.y, -top) << notch << ": and the bar's foot";
        for (const char* box : {"Left/Score", "Centre/Hoverboards", "Right/Coinbox", "Right/Settings"}) {
            const Bounds measured = bounds(box);
            // With its shadow, from the bar's foot to 2 units under the notch, as in a bar of 26 without one.
            EXPECT_NEAR(measured.centre.y - measured.extents.y, -top, 0.5f) << box << " under a notch of " << notch;
            EXPECT_NEAR(measured.centre.y + measured.extents.y, top - static_cast<float>(notch) - 2, 0.5f)
                << box << " under a notch of " << notch;
        }
    }
}

TEST(TopBar, IsDigitsOnly) {
    const struct {
        const char* text;
        bool digits;
    } cases[] = {{"", true}, {"9999", true}, {"12.3k", false}, {"2M", false}, {"...", false}};
    for (const auto& [text, digits] : cases) {
        EXPECT_EQ(TopBar::IsDigitsOnly(text), digits) << text;
    }
}

}  // namespace
}  // namespace zemlin
