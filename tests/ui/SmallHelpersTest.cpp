/*
 * Checks small interface helpers by building scene objects by hand, setting their fields, and then
 * reading back what the helpers did to labels, sprites and transforms. All but the two
 * RewardToIcon tests run their bodies through InFreshProcess, because they touch process-wide
 * state such as preferences, the palette instance, game events or the save. Where a helper acts on
 * becoming active, its object is built inactive or its fields are filled before the first call
 * that needs them. Time moves only when a test runs or steps its TestScene, so the sampled moments
 * follow from the durations given.
 */
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../presentation/Authoring.h"
#include "data/options/AgeRestriction.h"
#include "engine/math/VectorMath.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemFacts.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/GameHooks.h"
#include "run/game/Game.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/CelebrationBackgroundHelper.h"
#include "ui/helpers/HoverboardClickingAnimationHelper.h"
#include "ui/helpers/RewardToIcon.h"
#include "ui/helpers/RibbonHelper.h"
#include "ui/helpers/TutorialIconAnimation.h"
#include "ui/helpers/UITextShadowHelper.h"
#include "ui/layout/VerticalLayout.h"
#include "ui/screens/NotebookScreen.h"

namespace zemlin {
namespace {

// The upgrade counts only for a powerup: keys paired with hoverboard still give "icon_key", and a
// trophy paired with headstart2000 still gives the cross. A powerup whose upgrade has no icon of
// its own, such as jetpack, falls through to the cross as well.
TEST(RewardToIcon, GivesEachRewardItsSpriteAndTheCloseCrossForTheRest) {
    using enum CelebrationRewardType;
    const struct {
        CelebrationRewardType reward;
        UpgradeType upgrade;
        std::string_view sprite;
    } cases[] = {
        {coins, UpgradeType::_notset, "icon_coin_large"},
        {keys, UpgradeType::hoverboard, "icon_key"},
        {powerup, UpgradeType::headstart2000, "icon_upgrades_headstart2000"},
        {powerup, UpgradeType::hoverboard, "icon_hoverboard_single_tiny"},
        {powerup, UpgradeType::scorebooster, "icon_score_multiplier"},
        {powerup, UpgradeType::jetpack, "btn_close"},
        {character, UpgradeType::_notset, "btn_close"},
        {trophy, UpgradeType::headstart2000, "btn_close"},
    };
    for (const auto& [reward, upgrade, sprite] : cases) {
        // Several rows share the reward powerup, so on a failure it is the expected sprite name
        // that tells which of them it was.
        EXPECT_EQ(RewardToIcon::GetSpriteNameFromType(reward, upgrade), sprite) << EnumName(reward);
    }
}

// An unset upgrade gives the same cross as jetpack does, but it is also reported, exactly once.
// The console capture has to exist before the call to see the message.
TEST(RewardToIcon, SaysWhenAPowerupRewardHasNoUpgrade) {
    CapturedConsole console;
    EXPECT_EQ(RewardToIcon::GetSpriteNameFromType(CelebrationRewardType::powerup, UpgradeType::_notset), "btn_close");
    EXPECT_EQ(console.CountOf("Upgrade type not set for reward type: powerup"), 1);
}

TEST(ColorData, TheShippedPaletteHasTheGamesColours) {
    InFreshProcess([] {
        const Ref<ColorData> colors = ColorData::instance();
        // Ends the body here if the palette did not load, since the table below dereferences it.
        ASSERT_TRUE(colors);
        // Comparing bytes instead of floats makes the check exact: a channel stored as roughly
        // 0.871 still has to come out as 0xDE.
        const auto bytes = [](Color color) { return Color32::From(color); };
        const struct {
            const char* name;
            Color color;
            Color32 expected;
        } cases[] = {{"sun", colors->sun, {0xFF, 0xDE, 0x3B, 0xFF}},
                     {"midnight", colors->midnight, {0x12, 0x28, 0x5A, 0xFF}},
                     {"mahogany", colors->mahogany, {0x66, 0x24, 0x0F, 0xFF}},
                     {"shadow", colors->shadow, {0x0B, 0x17, 0x38, 0x73}},
                     {"stripeColor", colors->stripeColor, {0xFF, 0xFF, 0xFF, 0xFF}}};
        for (const auto& [name, color, expected] : cases) {
            // Kept in a named variable because std::tie takes its arguments by non-const reference
            // and cannot bind to the members of a temporary.
            const Color32 got = bytes(color);
            // Compares all four channels at once, alpha included, which matters for "shadow": its
            // 0x73 is 115 of 255, about 45 percent opaque.
            EXPECT_EQ(std::tie(got.r, got.g, got.b, got.a), std::tie(expected.r, expected.g, expected.b, expected.a))
                << name;
        }
    });
}

TEST(ColorData, ExportsThePaletteInOrderWithoutTheFeatureColours) {
    InFreshProcess([] {
        // A newly created palette, so that the two colours set here can be told from the shipped
        // values. The fractions chosen are exact in binary and print as short decimals.
        const Ref<ColorData> colors = Asset::Create<ColorData>();
        colors->cloud = {0.5f, 0.25f, 1, 1};
        colors->stripeColor = {0.125f, 0.125f, 0.125f, 1};
        const std::string swatch = colors->SwatchText();
        EXPECT_NE(swatch.find("ColorDataSwatch"), std::string::npos);
        // One search covers the indentation, the CRLF line ends, the number format (a whole 1 has
        // no decimals) and the order, as sky must follow cloud directly.
        EXPECT_NE(swatch.find("  - m_Name: cloud\r\n    m_Color: {r: 0.5, g: 0.25, b: 1, a: 1}\r\n  - m_Name: sky\r\n"),
                  std::string::npos);
        EXPECT_NE(swatch.find("  - m_Name: shadow\r\n"), std::string::npos);
        EXPECT_EQ(swatch.find("stripeColor"), std::string::npos);
        // Looking for the value as well as the name catches the stripe colour being exported under
        // another name.
        EXPECT_EQ(swatch.find("0.125"), std::string::npos);
    });
}

/// A blinking overlay's alpha, sampled each half second from the moment the icon shows.
std::vector<float> OverlayAlphas(TestScene& scene, TutorialIconAnimation& icon, Sprite& overlay, int samples) {
    std::vector<float> alphas;
    // Shown before the first wait, so sample i is taken (i + 1) * 0.5 s after showing: index 0 at
    // 0.5 s, index 6 at 3.5 s.
    icon.ShowIcon(true);
    for (int i = 0; i < samples; ++i) {
        scene.Run(0.5s);
        alphas.push_back(overlay.Alpha());
    }
    return alphas;
}

// Follows the states from Scaling through Waiting to Blinking on the first showing, then shows the
// icon again to see that the stored preference skips the scaling. The preference key is the name
// given to InitAnimation followed by "hasScaled".
TEST(TutorialIconAnimation, ScalesInOnceEverThenBlinksEveryThreeSeconds) {
    InFreshProcess([] {
        DeviceStandIn::Install();
        TestScene scene;
        const Ref<Sprite> main = scene.Add<Sprite>();
        const Ref<Sprite> overlay = scene.Add<Sprite>();
        const Ref<TutorialIconAnimation> icon = scene.Add<TutorialIconAnimation>();
        SetField(*icon, "_mainIcon", main);
        SetField(*icon, "_blinkIcon", overlay);
        icon->InitAnimation("Hoverboard");
        // Initialising alone must not store the key, or the first showing would already skip the
        // scaling.
        EXPECT_FALSE(Preferences::Has("HoverboardhasScaled"));

        icon->ShowIcon(true);
        EXPECT_EQ(icon->CurrentState(), TutorialIconAnimation::AnimationState::Scaling);
        // The key is stored as soon as the scaling starts, not when it ends: the state checked
        // just above is still Scaling.
        EXPECT_EQ(Preferences::Integer("HoverboardhasScaled"), 1);
        // The scaling lasts about a second and the wait about two. At 1.05 s and at 2.95 s the
        // icon is waiting; at 3.05 s it blinks.
        scene.Run(1.05s);
        EXPECT_EQ(main->Node().LocalScale(), Vec3(1));
        EXPECT_EQ(icon->CurrentState(), TutorialIconAnimation::AnimationState::Waiting);
        scene.Run(1.9s);
        EXPECT_EQ(icon->CurrentState(), TutorialIconAnimation::AnimationState::Waiting);
        scene.Run(0.1s);
        EXPECT_EQ(icon->CurrentState(), TutorialIconAnimation::AnimationState::Blinking);

        // Shown again later, the key is stored: straight to blinking, peaking half way through each blink.
        icon->ShowIcon(false);
        EXPECT_EQ(icon->CurrentState(), TutorialIconAnimation::AnimationState::None);
        EXPECT_FALSE(main->Owner().ActiveSelf());
        const std::vector<float> alphas = OverlayAlphas(scene, *icon, *overlay, 8);
        EXPECT_TRUE(main->Owner().ActiveSelf());
        EXPECT_NEAR(alphas[0], 1, 0.05f);  // 0.5 s: the peak of the first blink
        EXPECT_NEAR(alphas[1], 0, 0.05f);  // 1 s: over; then 2 s of waiting
        // Samples 4 and 5 fall at 2.5 s and 3 s, within the wait, so the alpha must be exactly
        // zero and not merely near it.
        EXPECT_EQ(alphas[4], 0);
        EXPECT_EQ(alphas[5], 0);
        // 3.5 s: near the peak of the second blink, a frame or two late, since each change of state takes a frame.
        EXPECT_NEAR(alphas[6], 1, 0.2f);
    });
}

TEST(UITextShadowHelper, CopiesTheLabelOneDepthBelowAtAnOffset) {
    InFreshProcess([] {
        TestScene scene;
        SceneObject& root = Scene::Create("Score");
        // Kept inactive while it is put together, so that the helper finds its label, offset and
        // colour already set when the object wakes.
        root.SetActive(false);
        const Ref<Label> front = root.Add<Label>();
        const Ref<Label> shadow = root.AddChild("Other").Add<Label>();
        const Ref<UITextShadowHelper> helper = root.Add<UITextShadowHelper>();
        helper->shadowLabel = shadow;
        helper->shadowOffset = {0, -3, 0};
        helper->shadowColor = Color::BLACK;
        helper->updateDynamically = true;
        front->SetDepth(5);
        front->SetText("1200");
        front->Node().SetLocalPosition({10, 20, 0});
        root.SetActive(true);
        scene.Step();
        EXPECT_EQ(shadow->Text(), "1200");
        // One less than the front label's depth of 5, which draws the shadow behind it.
        EXPECT_EQ(shadow->Depth(), 4);
        EXPECT_EQ(shadow->GetColor(), Color::BLACK);
        // The shadow colour goes to the front label's effect too, not only to the shadow label.
        EXPECT_EQ(front->EffectColor(), Color::BLACK);
        // The helper renames the shadow's object from "Other" to the front object's name followed
        // by "Shadow".
        EXPECT_EQ(shadow->Owner().Name(), "ScoreShadow");
        // The front label's local position plus the offset: (10, 20, 0) + (0, -3, 0).
        EXPECT_EQ(shadow->Node().LocalPosition(), Vec3(10, 17, 0));

        // With updateDynamically set, a changed text reaches the shadow on the next frame without
        // any call to the helper.
        front->SetText("1250");
        scene.Step();
        EXPECT_EQ(shadow->Text(), "1250");
        helper->SetEnabled(false);
        EXPECT_FALSE(shadow->Owner().ActiveSelf());
    });
}

// Pointing the helper at its own label would make it shadow itself. It reports this and clears the
// reference, which is why three frames bring one message and not three.
TEST(UITextShadowHelper, DropsAShadowThatIsItsOwnLabel) {
    InFreshProcess([] {
        TestScene scene;
        CapturedConsole console;
        const Ref<Label> front = scene.Add<Label>();
        const Ref<UITextShadowHelper> helper = front->Owner().Add<UITextShadowHelper>();
        helper->shadowLabel = front;
        helper->updateDynamically = true;
        front->SetText("A");
        scene.Step(3);
        EXPECT_EQ(console.CountOf("front and shadow label are the same!"), 1);
        EXPECT_FALSE(helper->shadowLabel);
        // Dynamic updating is still on here, so this shows that the helper copes with having no
        // shadow label and leaves the front text alone.
        front->SetText("B");
        scene.Step();
        EXPECT_EQ(front->Text(), "B");
    });
}

}  // namespace
}  // namespace zemlin

namespace zemlin {
namespace {

// No frame runs in this test, so the hint is hidden by the events themselves, at once, and not by
// its animation coming to an end.
TEST(HoverboardClickingAnimationHelper, HidesTheHintWhenTheRunNoLongerNeedsIt) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<HoverboardClickingAnimationHelper> hint = scene.Add<HoverboardClickingAnimationHelper>();
        hint->PlayAnimationAndDeactivate();
        Game::OnPlayerDied.Raise(true);  // A board took the crash: the run goes on.
        EXPECT_TRUE(hint->Owner().ActiveSelf());
        Game::OnPlayerDied.Raise(false);
        EXPECT_FALSE(hint->Owner().ActiveSelf());
        // Called between the two events so that the last check rests on OnGameEnded and not on the
        // hiding before it.
        hint->Activate();
        Game::OnGameEnded.Raise();
        EXPECT_FALSE(hint->Owner().ActiveSelf());
    });
}

}  // namespace
}  // namespace zemlin

namespace zemlin {
namespace {

TEST(CelebrationBackgroundHelper, TurnsItsRaysAndPointsItsStarsEitherWay) {
    InFreshProcess([] {
        TestScene scene(100);
        SceneObject& background = Scene::Create("Background");
        const Ref<CelebrationBackgroundHelper> helper = background.Add<CelebrationBackgroundHelper>();
        helper->backgroundRoot = &background.AddChild("Rays").Node();
        SceneObject& stars = background.AddChild("Stars");
        const Ref<ParticleEmitter> emitter = stars.Add<ParticleEmitter>();
        helper->celebrationCloner = &stars.Node();

        helper->Hide();
        EXPECT_FALSE(helper->visible());
        helper->InvertParticlesDirection(true);
        EXPECT_EQ(stars.Node().LocalPosition(), Vec3(0, 100, 0));
        // The first argument is the identity rotation, w first, so the turn measured below starts
        // from zero.
        helper->Show(Quat(1, 0, 0, 0), false, true);
        EXPECT_TRUE(helper->visible());
        EXPECT_FALSE(emitter->Enabled());
        // Show moves the stars from the 100 set by the inversion above to -20, so the earlier
        // placement does not stick.
        EXPECT_EQ(stars.Node().LocalPosition(), Vec3(0, -20, 0));
        scene.Run(1s);
        // The rays turn 45 degrees in a second. Taking the absolute value leaves the direction
        // open, and the tolerance of 1 degree covers about two frames of 0.45 degrees each.
        EXPECT_NEAR(std::abs(ToEuler(helper->backgroundRoot->LocalRotation()).z), 45, 1);

        helper->SetParticleAnimationSpeed(0.25f);
        EXPECT_EQ(emitter->Settings().simulationSpeed, 0.25f);
    });
}

TEST(RibbonHelper, StacksItsLinesAgainWhenTheyChange) {
    InFreshProcess([] {
        TestScene scene;
        SceneObject& ribbon = Scene::Create("Ribbon");
        ribbon.Add<Widget>();
        const Ref<VerticalLayout> stack = ribbon.Add<VerticalLayout>();
        const Ref<RibbonHelper> helper = ribbon.Add<RibbonHelper>();
        // Converted explicitly to the base type so that the value handed to SetField is a
        // Ref<Layout> and not a Ref<VerticalLayout>.
        SetField(*helper, "_layout", Ref<Layout>(stack));
        std::vector<Ref<Label>> lines;
        // Each name serves both as the child object's name and as the helper's field. The fixed
        // height of 20 is what gives the spacing checked below.
        for (const char* field : {"_line1", "_line2", "_line3"}) {
            lines.push_back(ribbon.AddChild(field).Add<Label>());
            lines.back()->SetSize(100, 20);
            SetField(*helper, field, lines.back());
        }

        helper->Setup({.shouldShow = true, .line1 = "NEW", .line2 = "EVENT", .line3 = "NOW"});
        EXPECT_TRUE(ribbon.ActiveSelf());
        EXPECT_EQ(lines[1]->Text(), "EVENT");
        // Stacked one under the other, 20 units apart.
        EXPECT_FLOAT_EQ(lines[0]->Node().LocalPosition().y - lines[1]->Node().LocalPosition().y, 20);
        EXPECT_FLOAT_EQ(lines[1]->Node().LocalPosition().y - lines[2]->Node().LocalPosition().y, 20);
    });
}

TEST(NotebookScreen, LiftsItsPaperClearOfACutOutOnce) {
    // Static storage lets the hook's lambda read it without a capture, so each case's value is
    // seen when the hook is next called.
    static float bottomInset = 0;  ///< Device pixels of a 960-pixel screen, as the phone reports them.
    GameHooks::uiRootHeight = [] { return std::optional(480); };
    GameHooks::iosInsets = [] { return ScreenInsets{.top = 0, .bottom = bottomInset, .screenHeight = 960}; };
    const struct {
        float inset;
        int lifted;  ///< Interface units: half the pixels, on a 480-unit interface.
    } cases[] = {{0, 0}, {96, 48}};
    for (const auto& [inset, lifted] : cases) {
        InFreshProcess([&] {
            bottomInset = inset;
            SystemFacts::Current().platform = PlatformKind::iOS;
            TestScene scene;
            SceneObject& object = Scene::Create("NotebookScreen");
            const Ref<Widget> paper = object.AddChild("Paper").Add<Widget>();
            // A starting offset other than zero shows that the lift is added to the authored
            // offset and does not replace it.
            paper->SetAnchorOffset(Edge::Bottom, 5);
            const Ref<NotebookScreen> notebook = object.Add<NotebookScreen>();
            SetField(*notebook, "_background", paper);
            EXPECT_EQ(notebook->screenName, "NotebookScreen");
            notebook->AdjustToResolution();
            // The second call must change nothing. For an inset of 96 the lift is 96 * 480 / 960 =
            // 48, so the offset stays at 53 and does not grow to 101.
            notebook->AdjustToResolution();
            EXPECT_EQ(paper->AnchorAt(Edge::Bottom).offset, 5 + lifted) << inset;
        });
    }
}

}  // namespace
}  // namespace zemlin

namespace zemlin {
namespace {

// Whether or not the collect button shows, the friends footer's buttons stand side by side round the middle.
TEST(FriendsFooter, ItsButtonsCloseUpWhereTheCollectButtonIsHidden) {
    for (const bool allowed : {false, true}) {
        InFreshProcess([&] {
            const ScratchFolder data;
            Folders::SetData(data.Path());
            DeviceStandIn::Install();
            SaveManager::Init();
            // The answers are registered after the save is initialised and before the footer is
            // spawned, so that the footer is built with the restriction already decided.
            if (allowed) {
                AgeRestriction::RegisterUserBirthday(DateTime(1990, 5, 1));
                AgeRestriction::RegisterConsent(true);
            }
            ASSERT_EQ(AgeRestriction::isRestricted(), !allowed) << "a player who has not answered yet is held back";
            TestScene scene;
            const Ref<SceneObject> footer = scene.Spawn("Prefabs/Menu/Footers/FriendsFooter");
            scene.Step();
            std::vector<std::pair<float, float>> spans;
            for (Transform* button : footer->Node().Find("Buttons")->Children()) {
                // Hidden buttons are left out, since the check is about how the visible ones close
                // up.
                if (button->Owner().IsActive()) {
                    const auto corners = AnchoredRect::On(*button)->WorldCorners();
                    // Two opposite corners give the left and right edges in world units. The gaps
                    // below rely on the children being listed from left to right.
                    spans.emplace_back(corners[0].x, corners[2].x);
                }
            }
            // Also guards the indexing below, which needs at least two spans.
            ASSERT_EQ(spans.size(), allowed ? 4u : 3u);
            // The first gap sets the measure for the others. Spans of (0, 10) and (12, 22) would
            // give 2, and each later pair must then stand 2 apart too.
            const float gap = spans[1].first - spans[0].second;
            EXPECT_GE(gap, 0) << allowed;
            for (std::size_t i = 2; i < spans.size(); ++i) {
                EXPECT_NEAR(spans[i].first - spans[i - 1].second, gap, 1e-4f) << allowed << ", button " << i;
            }
            const Ref<Transform> row = footer->Node().Find("Buttons");
            const float middle = row->PointToWorld({0, 0, 0}).x;
            // Halfway between the first button's left edge and the last one's right edge has to be
            // the row's own origin, whether three or four buttons show.
            EXPECT_NEAR((spans.front().first + spans.back().second) / 2, middle, 1e-4f) << allowed;
        });
    }
}

}  // namespace
}  // namespace zemlin
