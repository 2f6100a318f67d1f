/*
 * Checks the widgets that offer the player a video: what they say, which icon they wear and when
 * they give up looking for an ad. A test spawns a template in a scene, sets the widget up, steps
 * the scene and reads labels, sprites and states back from the object tree. Language, reachability
 * and settings are static, so the cases run through InFreshProcess and one case's values do not
 * reach the next. The last test also renders the offers together into a picture.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "../analytics/FlurryCalls.h"
#include "../data/settings/SettingsServer.h"
#include "ads/DoubleCoinsVideo.h"
#include "ads/QuickVideoButtonHelper.h"
#include "ads/buttons/CoinEarnerVideoAds.h"
#include "ads/buttons/DoubleCoinsVideoBanner.h"
#include "ads/buttons/DoubleCoinsVideoButton.h"
#include "analytics/Flurry.h"
#include "data/texts/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/web/Web.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "save/facades/AdsSave.h"
#include "support/FreshProcess.h"
#include "support/FreshSave.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;

/// A phone with a fresh save, its texts in the phone's language, and the shipped templates.
struct ButtonGame : FreshSave {
    // The save of the base and the scene are both built before this body runs, so the language is
    // chosen with the save in place and before a test can spawn a template.
    ButtonGame() { Strings::SetLanguage(Strings::DetermineBestLanguage()); }

    TestScene scene;
};

// Reads the text at a path below root, with slashes between the names. The path must exist in the
// template and end at an object with a Label, as neither result is tested before use.
std::string LabelText(const Ref<SceneObject>& root, const char* path) {
    return root->Node().Find(path)->Owner().Get<Label>()->Text();
}

TEST(DoubleCoinsVideo, TheCapComesFromTheSettingsAndBelowOneMeansNone) {
    // A missing setting and one that is no number both fall back to 3000, while 1200 is taken as
    // it is. Both 0 and -5 lie below one and become INT_MAX, a cap that no int payout can exceed.
    const struct {
        const char* setting;
        int cap;
    } cases[] = {{"", 3000},
                 {"[DoubleCoinsVideoPayoutCap] 1200", 1200},
                 {"[DoubleCoinsVideoPayoutCap] 0", INT_MAX},
                 {"[DoubleCoinsVideoPayoutCap] -5", INT_MAX},
                 {"[DoubleCoinsVideoPayoutCap] lots", 3000}};
    for (const auto& [setting, cap] : cases) {
        InFreshProcess([&] {
            SettingsServer server;
            // Published before the cap is first read in this process, so the read cannot come from
            // an earlier state.
            server.Publish(setting);
            EXPECT_EQ(DoubleCoinsVideo::payoutCap(), cap) << setting;
        });
    }
}

TEST(DoubleCoinsVideoButton, SaysBonusWhenThePayoutReachedTheCap) {
    // The cap itself counts as reached. No setting is published here, so the default of 3000
    // applies: 3000 says bonus and 2999, one coin less, still says double.
    const struct {
        int payout;
        const char* title;
    } cases[] = {{3000, "Bonus Coins"}, {2999, "Double Coins"}};
    for (const auto& [payout, title] : cases) {
        InFreshProcess([&] {
            ButtonGame ui;
            const Ref<SceneObject> root = ui.scene.Spawn("DoubleCoinsButton");
            const Ref<DoubleCoinsVideoButton> button = root->Get<DoubleCoinsVideoButton>();
            button->Setup({payout, {}});
            button->SetCoinVisualValue(payout);
            EXPECT_EQ(LabelText(root, "Title"), title);
            // The amount sits between colour tags, so for 2999 the whole text is "Watch for
            // +[c][FFDE3B]2999[-][/c]". A change to the tags breaks this check as much as a change
            // to the wording.
            EXPECT_EQ(LabelText(root, "Subtitle"), "Watch for +[c][FFDE3B]"  // The palette's sun.
                                                       + std::to_string(payout) + "[-][/c]");
        });
    }
}

TEST(DoubleCoinsVideoBanner, MakesItsStarsAnewEachTimeItShows) {
    InFreshProcess([] {
        ButtonGame ui;
        const Ref<SceneObject> root = ui.scene.Spawn("DoubleCoinsBanner");
        const Ref<DoubleCoinsVideoBanner> banner = root->Get<DoubleCoinsVideoBanner>();
        ui.scene.Step();
        EXPECT_EQ(banner->StarCount(), 2);
        // Hiding has to clear both the banner's own count and the objects under its nodes. Were
        // the old star left under One, the second showing would find two children there instead of
        // one.
        root->SetActive(false);
        ui.scene.Step();
        EXPECT_EQ(banner->StarCount(), 0);
        EXPECT_EQ(root->Node().Find("One")->Children().size(), 0u);
        root->SetActive(true);
        ui.scene.Step();
        EXPECT_EQ(banner->StarCount(), 2);
        EXPECT_EQ(root->Node().Find("One")->Children().size(), 1u);
    });
}

TEST(CoinEarnerVideoAds, LooksThreeTimesForAVideoThenSaysWhyNoneCame) {
    const struct {
        Reachability reachability;
        const char* text;
    } cases[] = {{Reachability::LocalNetwork, "No videos right now"}, {Reachability::None, "No connection"}};
    for (const auto& [reachability, text] : cases) {
        InFreshProcess([&] {
            ButtonGame ui;
            // Set before the widget exists, so that the whole search runs under this reachability.
            Web::SetReachability(reachability);
            const Ref<SceneObject> root = ui.scene.Spawn("Prefabs/FreeStuff/CoinEarnerVideoAds");
            const Ref<CoinEarnerVideoAds> earner = root->Get<CoinEarnerVideoAds>();
            earner->Init();
            EXPECT_EQ(earner->currentButtonState(), CoinEarnerVideoAds::ButtonState::Loading);
            EXPECT_EQ(LabelText(root, "Watch/Face/Row/Text"), "Loading...");
            EXPECT_EQ(LabelText(root, "Title"), "Daily Video");
            // The two runs bracket the moment the search gives up: at 9.9 seconds it must still be
            // loading, at 10.1 it must have ended.
            ui.scene.Run(9.9s);
            EXPECT_EQ(earner->currentButtonState(), CoinEarnerVideoAds::ButtonState::Loading);
            ui.scene.Run(0.2s);
            EXPECT_EQ(earner->currentButtonState(), CoinEarnerVideoAds::ButtonState::NoVideo);
            EXPECT_EQ(LabelText(root, "Watch/Face/Row/Text"), text);
            // The NoConnection object shows in both rows, also with a local network at hand; the
            // text alone tells the two cases apart.
            EXPECT_TRUE(root->Node().Find("Watch/Face/Row/NoConnection")->Owner().IsActive());
            EXPECT_FALSE(root->Node().Find("Watch/Face/Row/Loading")->Owner().IsActive());
        });
    }
}

TEST(CoinEarnerVideoAds, LooksAgainWhenShownAgainAfterItWasHiddenWhileLoading) {
    InFreshProcess([] {
        ButtonGame ui;
        const Ref<SceneObject> root = ui.scene.Spawn("Prefabs/FreeStuff/CoinEarnerVideoAds");
        const Ref<CoinEarnerVideoAds> earner = root->Get<CoinEarnerVideoAds>();
        earner->Init();
        ui.scene.Run(2s);
        root->SetActive(false);
        // Longer than a whole search of ten seconds, so a search that went on while hidden would
        // have ended before the widget is shown again.
        ui.scene.Run(15s);
        root->SetActive(true);
        // No step runs between the showing and this read, so the loading text has to stand there
        // at once.
        EXPECT_EQ(LabelText(root, "Watch/Face/Row/Text"), "Loading...");
        // The ten seconds start anew. If the 2 seconds from before the hiding still counted, the
        // search would end 8 seconds after the showing and this check at 9.9 would fail.
        ui.scene.Run(9.9s);
        EXPECT_EQ(earner->currentButtonState(), CoinEarnerVideoAds::ButtonState::Loading);
        ui.scene.Run(0.2s);
        EXPECT_EQ(earner->currentButtonState(), CoinEarnerVideoAds::ButtonState::NoVideo);
        EXPECT_EQ(LabelText(root, "Watch/Face/Row/Text"), "No videos right now");
    });
}

TEST(CoinEarnerVideoAds, DressesTheIconForTheNextPrize) {
    InFreshProcess([] {
        ButtonGame ui;
        const Ref<SceneObject> root = ui.scene.Spawn("Prefabs/FreeStuff/CoinEarnerVideoAds");
        root->Get<CoinEarnerVideoAds>()->Init();
        // Read without a step after Init, so the icon must be dressed by the time Init returns.
        const Ref<Sprite> icon = root->Node().Find("Prize/PrizeIcon")->Owner().Get<Sprite>();
        EXPECT_EQ(icon->SpriteName(), "icon_bigSuperMysteryBox");
        EXPECT_EQ(icon->Height(), 60);
        EXPECT_TRUE(icon->Enabled());
    });
}

TEST(QuickVideoButtonHelper, WearsThePrizeAndCountsVideosSinceTheDailyKeys) {
    InFreshProcess([] {
        ButtonGame ui;
        Flurry::StartSession("KEY");
        FlurryCalls calls;
        const Ref<SceneObject> root = ui.scene.Spawn("Prefabs/Buttons/QuickVideoButton");
        const Ref<QuickVideoButtonHelper> button = root->Get<QuickVideoButtonHelper>();
        const Ref<Sprite> icon = root->Node().Find("Prize/Icon")->Owner().Get<Sprite>();
        // A count other than zero, so that the events below can tell a kept count from one that
        // started over.
        AdsSave::SetVideosWatchedSinceDailyKeys(4);

        button->SetPrize(MakeShared<VideoAdPrize>(VideoAdPrizeType::Coins, 1000));
        EXPECT_EQ(icon->SpriteName(), "Icon_coin_pouch_larger");
        // The daily keys start the count anew before their event is written: the coins report the
        // 4 set above, the keys report 0.
        button->SetPrize(MakeShared<VideoAdPrize>(VideoAdPrizeType::DailyVideoPrize, 3));
        EXPECT_EQ(icon->SpriteName(), "icon_key_cloud");
        EXPECT_NEAR(root->Node().Find("Prize/Shine/Glint")->LocalEuler().z, 15.0f, 1e-3f)
            << "Turned back against the key's tilt";

        const std::vector<Sent> sent = calls.Take();
        // Stops the test on a wrong count, because the lines below index into the list.
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].parameters, R"({"Intro":"step0|sinceDailyKeys4|Coins_1000","SinceDailyKeysIntro":"4"})");
        EXPECT_EQ(sent[1].parameters, R"({"Intro":"step0|sinceDailyKeys0|Keys_3","SinceDailyKeysIntro":"0"})");
    });
}

TEST(QuickVideoButtonHelper, TwoTapsInOneFrameAskTwiceAtItsEnd) {
    InFreshProcess([] {
        ButtonGame ui;
        const Ref<QuickVideoButtonHelper> button =
            ui.scene.Spawn("Prefabs/Buttons/QuickVideoButton")->Get<QuickVideoButtonHelper>();
        const auto started = ui.scene.Record(button->onVideoStarted);
        button->OnClick();
        button->OnClick();
        // OnClick raises nothing by itself. The step then raises once for each tap instead of
        // merging them, so a listener has to cope with two requests in a row.
        EXPECT_EQ(started.Count(), 0);
        ui.scene.Step();
        EXPECT_EQ(started.Count(), 2);
    });
}

/// The picture is left beside the test program, to be looked at after a change to the offers.
TEST(VideoOffers, FitTheirTextsOnAPhone) {
    InFreshProcess([] {
        ButtonGame ui;
        // Held to the end of the body, so that it outlives the screenshot taken through it.
        const HeadlessContext context;
        Display::SetSize(540, 960);
        const Ref<SceneObject> screen = ui.scene.Spawn("Screen");
        // Hangs a new template under the common screen and only then sets its position, which is
        // therefore relative to that screen.
        const auto place = [&](const char* resource, Vec3 at) {
            const Ref<SceneObject> object = ui.scene.Spawn(resource);
            object->Node().SetParent(Ref<Transform>(&screen->Node()), Keep::LocalPlacement);
            object->Node().SetLocalPosition(at);
            return object;
        };
        const Ref<SceneObject> quick = place("Prefabs/Buttons/QuickVideoButton", {110, 200, 0});
        const Ref<SceneObject> earner = place("Prefabs/FreeStuff/CoinEarnerVideoAds", {0, 60, 0});
        const Ref<SceneObject> button = place("DoubleCoinsButton", {0, -80, 0});
        const Ref<SceneObject> gameOver = place("Prefabs/Screens/GameOverScreen", {0, 0, 0});
        // The banner, taken out of the screen, which would offer it only with a video loaded.
        const Ref<SceneObject> doubleUp(&gameOver->Node().Find("TabArea/GameOverContent/DoubleUp")->Owner());
        // Hidden while the banner is still inside; the banner is switched on again by its own call
        // after it has moved out.
        gameOver->SetActive(false);
        doubleUp->Node().SetParent(Ref<Transform>(&screen->Node()), Keep::LocalPlacement);
        // The edges are released from their anchor targets, since an edge still tied to something
        // in the old screen would work against the position set below.
        for (const Edge edge : {Edge::Left, Edge::Right, Edge::Bottom, Edge::Top}) {
            doubleUp->Get<Widget>()->SetAnchorTarget(edge, nullptr);
        }
        doubleUp->Node().SetLocalPosition({0, -200, 0});
        doubleUp->SetActive(true);
        quick->Get<QuickVideoButtonHelper>()->SetPrize(MakeShared<VideoAdPrize>(VideoAdPrizeType::DailyVideoPrize, 3));
        earner->Get<CoinEarnerVideoAds>()->Init();
        button->Get<DoubleCoinsVideoButton>()->Setup({3000, {}});
        button->Get<DoubleCoinsVideoButton>()->SetCoinVisualValue(3000);
        doubleUp->Get<DoubleCoinsVideoBanner>()->Setup({1200, {}});
        doubleUp->Get<DoubleCoinsVideoBanner>()->SetCoinVisualValue(1200);
        // The picture and the checks both see the offers as they stand after these thirty steps,
        // with texts and prizes already set.
        ui.scene.Step(30);
        Files::Write(Format("{0}/video-offers.png", Folders::Program()), Graphics::Screenshot().EncodePng());
        // The quick button is in the picture but not in this list, so its labels are judged by eye
        // alone.
        for (const Ref<SceneObject>& offer : {earner, button, doubleUp}) {
            for (const Ref<Label>& label : offer->GetAll<Label>(Reach::Subtree)) {
                EXPECT_FALSE(label->IsCutShort()) << label->Text();
            }
        }
    });
}

}  // namespace
}  // namespace zemlin
