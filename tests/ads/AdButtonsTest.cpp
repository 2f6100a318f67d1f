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
#include "engine/platform/web/Web.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "save/facades/AdsSave.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/platform/Folders.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;

/// A phone with a fresh save, and the shipped templates.
struct ButtonGame {
    ButtonGame() {
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        SaveManager::Init();
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::DetermineBestLanguage());
    }

    const ScratchFolder data;
    TestScene scene;
};

std::string LabelText(const Ref<SceneObject>& root, const char* path) {
    return root->Node().Find(path)->Owner().Get<Label>()->Text();
}

TEST(DoubleCoinsVideo, TheCapComesFromTheSettingsAndBelowOneMeansNone) {
    const struct {
        const char* setting;
        int cap;
    } cases[] = {{"", 3000}, {"[DoubleCoinsVideoPayoutCap] 1200", 1200}, {"[DoubleCoinsVideoPayoutCap] 0", INT_MAX},
                 {"[DoubleCoinsVideoPayoutCap] -5", INT_MAX}, {"[DoubleCoinsVideoPayoutCap] lots", 3000}};
    for (const auto& [setting, cap] : cases) {
        InFreshProcess([&] {
            SettingsServer server;
            server.Publish(setting);
            EXPECT_EQ(DoubleCoinsVideo::payoutCap(), cap) << setting;
        });
    }
}

TEST(DoubleCoinsVideoButton, SaysBonusWhenThePayoutReachedTheCap) {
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
            Web::SetReachability(reachability);
            const Ref<SceneObject> root = ui.scene.Spawn("Prefabs/FreeStuff/CoinEarnerVideoAds");
            const Ref<CoinEarnerVideoAds> earner = root->Get<CoinEarnerVideoAds>();
            earner->Init();
            EXPECT_EQ(earner->currentButtonState(), CoinEarnerVideoAds::ButtonState::Loading);
            EXPECT_EQ(LabelText(root, "Watch/Face/Row/Text"), "Loading...");
            EXPECT_EQ(LabelText(root, "Title"), "Daily Video");
            ui.scene.Run(9.9s);
            EXPECT_EQ(earner->currentButtonState(), CoinEarnerVideoAds::ButtonState::Loading);
            ui.scene.Run(0.2s);
            EXPECT_EQ(earner->currentButtonState(), CoinEarnerVideoAds::ButtonState::NoVideo);
            EXPECT_EQ(LabelText(root, "Watch/Face/Row/Text"), text);
            EXPECT_TRUE(root->Node().Find("Watch/Face/Row/NoConnection")->Owner().IsActive());
            EXPECT_FALSE(root->Node().Find("Watch/Face/Row/Loading")->Owner().IsActive());
        });
    }
}

TEST(CoinEarnerVideoAds, DressesTheIconForTheNextPrize) {
    InFreshProcess([] {
        ButtonGame ui;
        const Ref<SceneObject> root = ui.scene.Spawn("Prefabs/FreeStuff/CoinEarnerVideoAds");
        root->Get<CoinEarnerVideoAds>()->Init();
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
        AdsSave::SetVideosWatchedSinceDailyKeys(4);

        button->SetPrize(MakeShared<VideoAdPrize>(VideoAdPrizeType::Coins, 1000));
        EXPECT_EQ(icon->SpriteName(), "Icon_coin_pouch_larger");
        button->SetPrize(MakeShared<VideoAdPrize>(VideoAdPrizeType::DailyVideoPrize, 3));
        EXPECT_EQ(icon->SpriteName(), "icon_key_cloud");
        EXPECT_NEAR(root->Node().Find("Prize/Shine/Glint")->LocalEuler().z, 15.0f, 1e-3f) << "Turned back against the key's tilt";

        const std::vector<Sent> sent = calls.Take();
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
        EXPECT_EQ(started.Count(), 0);
        ui.scene.Step();
        EXPECT_EQ(started.Count(), 2);
    });
}

}  // namespace
}  // namespace zemlin
