/*
 * Steps a character's idle animation frame by frame and checks which clips play and when the end
 * of a hand clip is announced. Each test builds a Character in a fresh process, calls the TR_
 * methods on its component and steps the scene, then polls the clip player or counts
 * AnimationFinished. Idles have to be activated first for that event to come.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "meta/tournaments/TopRunIdleAnimation.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

const std::string START = "topRunStart";
const std::vector<std::string> IDLES = {"breath", "wave", "lookAround"};

/// The name of the idle or start clip that plays now, or empty.
std::string Playing(ClipPlayer& player) {
    // If two clips report playing at once, the first in this order wins, so the start clip goes
    // before the idles. A name added to IDLES must be added here too.
    for (const std::string& name : {START, IDLES[0], IDLES[1], IDLES[2]}) {
        if (player.IsPlaying(name)) {
            return name;
        }
    }
    return {};
}

struct Character {
    Character() {
        DeviceStandIn::Install();
        SaveManager::Init();
        rig = scene.Spawn<SceneObject>("Characters/Slick");
        idles = rig->GetInChildren<TopRunIdleAnimation>(Inactive::Include);
    }

    // Declared first, so it exists before the constructor body spawns from it and outlives the two
    // references below.
    TestScene scene;
    Ref<SceneObject> rig;
    Ref<TopRunIdleAnimation> idles;
};

TEST(TopRunIdleAnimation, StartsThenLoopsIdlesWithoutPlayingOneTwiceInARow) {
    InFreshProcess([] {
        Character character;
        ASSERT_TRUE(character.idles);
        ASSERT_TRUE(character.idles->Target);
        ClipPlayer& player = *character.idles->Target;
        character.idles->TR_ActivateIdle();
        // A clip starts when another takes over, or when the one playing goes back to its beginning.
        std::vector<std::string> started = {Playing(player)};
        float lastTime = 0;
        for (int frame = 0; frame < 60 * 30; ++frame) {
            character.scene.Step();
            const std::string now = Playing(player);
            // The name can't show a clip that follows itself, but a falling time can: wave at 1.9
            // and then at 0.0 is listed twice, and the comparison of neighbours below fails.
            const float time = now.empty() ? 0 : player.FindState(now)->Time();
            if (!now.empty() && (now != started.back() || time < lastTime)) {
                started.push_back(now);
            }
            lastTime = time;
        }
        ASSERT_GE(started.size(), 8u);
        EXPECT_EQ(started.front(), START);
        for (std::size_t at = 1; at < started.size(); ++at) {
            EXPECT_NE(started[at], START) << "the start clip plays once";
            EXPECT_NE(started[at], started[at - 1]) << "at " << at;
        }
    });
}

TEST(TopRunIdleAnimation, AnnouncesTheHandClipsEndAQuarterSecondEarly) {
    const struct {
        const char* what;
        void (TopRunIdleAnimation::*play)();
        float clipSeconds;
    } cases[] = {{"hit", &TopRunIdleAnimation::TR_PlayHit, 40 / 30.0f},
                 {"miss", &TopRunIdleAnimation::TR_PlayMiss, 45 / 30.0f}};
    for (const auto& [what, play, clipSeconds] : cases) {
        InFreshProcess([&] {
            Character character;
            character.idles->TR_ActivateIdle();
            character.scene.Step(30);
            int finished = 0;
            character.idles->AnimationFinished.Add(Unowned([&finished] { ++finished; }));
            ((*character.idles).*play)();
            int frames = 0;
            // The cap turns an event that never comes into a failure instead of an endless loop.
            while (finished == 0 && frames < 600) {
                character.scene.Step();
                ++frames;
            }
            EXPECT_EQ(finished, 1) << what;
            // With a lead of 0.25 s, the hit clip of 1.33 s is announced after about 1.08 s, or 65
            // frames.
            EXPECT_NEAR(frames / 60.0f, clipSeconds - TopRunIdleAnimation::FINISH_BEFORE_END, 2 / 60.0f) << what;
            EXPECT_FALSE(character.idles->PlayIdleAnimations) << what;
            character.scene.Step(120);
            EXPECT_EQ(finished, 1) << what << ": nothing more plays";
        });
    }
}

TEST(TopRunIdleAnimation, APlayerWithoutIdlesOnlyStartsTheHandClip) {
    InFreshProcess([] {
        Character character;
        int finished = 0;
        character.idles->AnimationFinished.Add(Unowned([&finished] { ++finished; }));
        character.idles->TR_PlayHit();
        character.scene.Step(10);
        EXPECT_TRUE(character.idles->Target->IsPlaying("topRunHandHit"));
        // Together with the 10 steps above this is over 2 s, well past the hit clip's 1.33 s, so a
        // late announcement would be counted.
        character.scene.Step(120);
        EXPECT_EQ(finished, 0);
    });
}

}  // namespace
}  // namespace zemlin
