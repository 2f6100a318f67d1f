#include <gtest/gtest.h>

#include "ads/networks/supersonic/Supersonic.h"
#include "engine/app/Frame.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Scene.h"
#include "save/store/SaveManager.h"
#include "standin/device/AdNetworkPlayer.h"
#include "standin/device/DeviceStandIn.h"
#include "standin/device/FullScreenAd.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;

TEST(FullScreenAd, CoversTheGameWithoutFocusUntilTheLaterOfTwoAdsEnds) {
    InFreshProcess([] {
        TestScene scene;
        FullScreenAd::Show(5);
        scene.Step();
        EXPECT_TRUE(FullScreenAd::IsShowing());
        EXPECT_TRUE(Scene::Find("FullScreenAd/Cover"));
        EXPECT_FALSE(Frame::HasFocus());

        scene.Run(2s);
        // This ad would end at 3 s, the first one at 5 s. The checks fall at 4.5 s, when the cover
        // must still be up, and at 5.5 s, when it must be gone.
        FullScreenAd::Show(1);  // Ends before the first: the first one's end holds.
        scene.Run(2.5s);
        EXPECT_TRUE(FullScreenAd::IsShowing());
        EXPECT_FALSE(Frame::HasFocus());

        scene.Run(1s);
        EXPECT_FALSE(FullScreenAd::IsShowing());
        EXPECT_FALSE(Scene::Find("FullScreenAd"));
        EXPECT_TRUE(Frame::HasFocus());

        FullScreenAd::Show(AdNetworkPlayer::INTERSTITIAL_SECONDS);  // Another ad, later, comes up again.
        scene.Step();
        EXPECT_TRUE(Scene::Find("FullScreenAd"));
        EXPECT_FALSE(Frame::HasFocus());
    });
}

TEST(FullScreenAd, IsUpForAWholeRewardedVideoAndGoneWhenItPays) {
    InFreshProcess([] {
        const ScratchFolder folder;
        // Set before the saves are initialised, so that they land in the scratch folder.
        Folders::SetData(folder.Path());
        DeviceStandIn::Install();
        SaveManager::Init();
        TestScene scene;
        Supersonic::Init("key", "user");
        ASSERT_TRUE(scene.RunUntil([] { return Supersonic::IsRewardedVideoAvailable(); }, 3s));
        auto rewarded = scene.Record(Supersonic::onRewardedVideoAdRewarded);

        Supersonic::ShowRewardedVideo("Home");
        // Stops half a second before the video's end; the next run of 1 s goes half a second past
        // it, and the single reward must fall in between.
        scene.Run(std::chrono::duration<double>(AdNetworkPlayer::VIDEO_SECONDS - 0.5));
        EXPECT_TRUE(FullScreenAd::IsShowing());
        EXPECT_FALSE(Frame::HasFocus()) << "the video has the phone's focus";
        EXPECT_EQ(rewarded.Count(), 0);

        scene.Run(1s);
        EXPECT_EQ(rewarded.Count(), 1);
        EXPECT_FALSE(FullScreenAd::IsShowing());
        EXPECT_TRUE(Frame::HasFocus());
    });
}

}  // namespace
}  // namespace zemlin
