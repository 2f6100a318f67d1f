#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "engine/audio/SoundDevice.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Display.h"
#include "engine/runtime/Random.h"
#include "foundation/states/StateMachine.h"
#include "meta/events/SaveMeManager.h"
#include "powerups/revive/Revive.h"
#include "presentation/audio/AudioStateLoop.h"
#include "presentation/audio/So.h"
#include "presentation/loading/LoadLevelCtrl.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "run/stats/GameStats.h"
#include "save/facades/OnboardingSave.h"
#include "startup/Startup.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/FrontScreen.h"
#include "support/Hearing.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;

int StateId() {
    return GameStateMachine::Instance().CurrentState()->Id();
}

/// The game as it starts, on stepped clocks, heard through memory. Its randomness is seeded, so that every run of a
/// test hears the same track, coins and crashes: unseeded, each run met its own, and some let loud sounds meet.
struct HeardGame {
    static constexpr std::uint64_t SEED = 5;  ///< Its run crashes as a jingle plays: unlimited, the sum would pass 0.9.

    HeardGame() {
        Entropy::Fix(SEED);
        startup.dataFolder = data.Path();
        LaunchTheGame(startup);
    }

    /// On the front screen's play button, once it takes taps.
    void Tap() {
        TapPlay(scene, [this] { Listen(1.0 / 60); });
    }

    /// Runs frames and the device side by side, keeping what was heard.
    void Listen(double seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            const std::vector<float> part = device.Render(Hearing::RATE / 60);
            heard.insert(heard.end(), part.begin(), part.end());
            scene.Step();
        }
    }

    SoundDevice device{SoundOutput::Memory};
    ScratchFolder data;
    CapturedConsole console;
    TestScene scene;
    Startup startup;
    std::vector<float> heard;
};

TEST(GameAudio, PlaysTheThemeMusicThroughMenuAndRunAndTheRunnersSteps) {
    InFreshProcess([] {
        HeardGame game;
        ASSERT_TRUE(game.scene.RunUntil([] { return LoadLevelCtrl::startupFinished(); }, 30s));
        game.Listen(1);
        const Ref<AudioStateLoop> loops = AudioStateLoop::Instance();
        ASSERT_TRUE(loops && loops->musicPlayer);
        const Ref<SoundSource> music = loops->musicPlayer;
        EXPECT_TRUE(music->IsPlaying());
        ASSERT_TRUE(music->Clip());
        EXPECT_EQ(music->Clip()->Name(), "Zemlin");
        EXPECT_TRUE(music->BypassesLowPass()) << "The first menu hears the music as a run does.";

        OnboardingSave::SetIsTutorialCompleted(true);  // Past the tutorial, where a crash ends the run.
        game.Tap();
        ASSERT_TRUE(game.scene.RunUntil([] { return StateId() == GameStateMachine::RunningStateId; }, 10s));
        const std::size_t runStart = game.heard.size();
        game.Listen(1.5);
        int steps = 0;
        for (const Shared<Sound>& sound : So::Instance->Sounds()) {
            steps += sound->name().starts_with("Step") ? 1 : 0;
        }
        EXPECT_GT(steps, 0) << "The runner's feet sound.";

        // The magnet's loop pauses with the game and goes on inside the run.
        loops->ChangeLoop(AudioState::Magnet);
        Game::Instance()->TriggerPause(true);
        EXPECT_FALSE(loops->magnetSource->IsPlaying());
        Game::Instance()->TriggerPause(false);
        EXPECT_TRUE(loops->magnetSource->IsPlaying());

        Game::Instance()->Die();
        ASSERT_TRUE(game.scene.RunUntil([] { return StateId() == GameStateMachine::MenuStateId; }, 20s));
        EXPECT_FALSE(music->BypassesLowPass()) << "Later menus muffle the music.";
        EXPECT_FLOAT_EQ(music->Volume(), loops->menuMusicVolume);
        EXPECT_TRUE(music->IsPlaying());
        Game::Instance()->TriggerPause(true);
        Game::Instance()->TriggerPause(false);
        EXPECT_FALSE(loops->magnetSource->IsPlaying()) << "Out of the run, the loop stays paused.";

        if (!SoundDevice::Current()) {
            GTEST_SKIP() << "No device to hear the game with.";
        }
        for (int channel = 0; channel < 2; ++channel) {
            const Hearing all = Hearing::Of(game.heard, 2, channel);
            EXPECT_LT(all.Peak(), 1) << channel;
            const double runSeconds = static_cast<double>(runStart) / 2 / Hearing::RATE;
            EXPECT_GT(all.Between(runSeconds, runSeconds + 1.5).Peak(), 0.1f) << channel;
        }
    });
}

/// Brings a crashed runner back as paying the save-me offer does, once it has crashed since it last ran.
struct Reviver {
    bool Crashed() {
        const int state = StateId();
        if (state == GameStateMachine::RunningStateId) {
            reviving = false;
        }
        if (reviving || !Game::Instance()->isDead ||
            (state != GameStateMachine::DeathStateId && state != GameStateMachine::DieWhenGroundedStateId)) {
            return false;
        }
        SaveMeManager::IncrementRevivalCountInCurrentRun();
        Revive::Instance()->SendRevive(false, !SaveMeManager::adsNotAvailable(), false);
        reviving = true;
        return true;
    }

    bool reviving = false;
};

// A minute of running in the middle lane, brought back after every crash, as it reaches the player's ears.
TEST(GameAudio, AMinuteOfARunHasMusicStepsAndCoinsAndNeverClips) {
    InFreshProcess([] {
        HeardGame game;
        ASSERT_TRUE(game.scene.RunUntil([] { return LoadLevelCtrl::startupFinished(); }, 30s));
        OnboardingSave::SetIsTutorialCompleted(true);
        game.Tap();
        ASSERT_TRUE(game.scene.RunUntil([] { return StateId() == GameStateMachine::RunningStateId; }, 10s));
        const Ref<SoundSource> music = AudioStateLoop::Instance()->musicPlayer;

        std::map<std::string, int> begun;  // Sounds of the pool, by clip, counted as they start.
        std::map<const Sound*, std::string> playing;
        // Where each voice was in its clip, while it played. A playing voice moves on every frame, so one that keeps
        // its clip and is no further on was taken again: let go and retaken within a frame, or, with every voice busy,
        // the first voice taken over.
        std::map<const Sound*, std::optional<float>> heardAt;
        Reviver reviver;
        int revives = 0;
        int musicFrames = 0;
        bool musicCameRound = false;
        float musicSeconds = music->Seconds();
        const std::size_t runStart = game.heard.size();
        constexpr int FRAMES = 60 * 60;
        for (int frame = 0; frame < FRAMES; ++frame) {
            revives += reviver.Crashed() ? 1 : 0;
            game.Listen(1.0 / 60);
            for (const Shared<Sound>& sound : So::Instance->Sounds()) {
                std::string& was = playing[&*sound];
                const std::string now = sound->IsAvailable() ? "" : sound->name();
                const Ref<SoundSource> source = sound->audioSource();
                const std::optional<float> at =
                    source && source->IsPlaying() ? std::optional(source->Seconds()) : std::nullopt;
                std::optional<float>& wasAt = heardAt[&*sound];
                const bool startedAgain = now == was && at && (!wasAt || *at <= *wasAt);
                begun[now] += !now.empty() && (now != was || startedAgain) ? 1 : 0;
                was = now;
                wasAt = at;
            }
            musicFrames += music->IsPlaying() && music->Clip() && music->Clip()->Name() == "Zemlin" ? 1 : 0;
            if (music->Seconds() < musicSeconds) {
                musicCameRound = true;
            }
            musicSeconds = music->Seconds();
        }
        EXPECT_EQ(musicFrames, FRAMES) << "The theme plays all the way, through " << revives << " revives.";
        EXPECT_TRUE(musicCameRound) << "It lasts a minute and began in the menu, so its end is heard.";
        EXPECT_GT(GameStats::Instance().MetersInCurrentGame(), 600);
        EXPECT_GT(begun["StepLeft"] + begun["StepRight"], 100);
        EXPECT_GT(GameStats::Instance().CoinsCollectedRaw(), 10);
        EXPECT_EQ(begun["Coin"], GameStats::Instance().CoinsCollectedRaw()) << "Every coin chimes.";

        if (!SoundDevice::Current()) {
            GTEST_SKIP() << "No device to hear the game with.";
        }
        const double start = static_cast<double>(runStart) / 2 / Hearing::RATE;
        for (int channel = 0; channel < 2; ++channel) {
            const Hearing run = Hearing::Of(game.heard, 2, channel).Between(start, start + 60);
            EXPECT_LT(run.Peak(), 0.9f) << "Crashes, coins, steps, a jingle and the music at once keep clear of full "
                                           "scale, on channel "
                                        << channel;
            for (double second = 0; second < 60; ++second) {
                EXPECT_GT(run.Between(second, second + 1).Peak(), 0.05f) << "Silence at " << second << " s";
            }
            // As loud as a phone game, about -17 dBFS over a run, and this minute's crashes and revives a little
            // louder; at the voices' own volumes it was about -21.
            double sum = 0;
            for (const float value : run.values) {
                sum += static_cast<double>(value) * value;
            }
            const double rms = 10 * std::log10(sum / static_cast<double>(run.values.size()));
            EXPECT_GT(rms, -19) << "channel " << channel;
            EXPECT_LT(rms, -12) << "channel " << channel;
        }
    });
}

// The crash that ends a run and the jingle of what the game over unlocks are the loudest moments of a game, and both
// come over the music. The limiter catches what they lift over its ceiling, but it pulls the whole mix down with them:
// under about 0.7, the music audibly ducks at each.
TEST(GameAudio, AGameOverStaysClearOfTheLimiterDuckingTheMusic) {
    InFreshProcess([] {
        HeardGame game;
        ASSERT_TRUE(game.scene.RunUntil([] { return LoadLevelCtrl::startupFinished(); }, 30s));
        if (!SoundDevice::Current()) {
            GTEST_SKIP() << "No device to hear the game with.";
        }
        OnboardingSave::SetIsTutorialCompleted(true);  // Past the tutorial, where a crash ends the run.
        game.Tap();
        ASSERT_TRUE(game.scene.RunUntil([] { return StateId() == GameStateMachine::RunningStateId; }, 10s));
        const float beforeTheCrash = game.device.DeepestLimit();

        // Never swiping, the runner runs into the first thing in its lane.
        bool died = false;
        for (int frame = 0; frame < 60 * 30 && !died; ++frame) {
            game.Listen(1.0 / 60);
            for (const Shared<Sound>& sound : So::Instance->Sounds()) {
                died = died || (!sound->IsAvailable() && sound->name() == "Die");
            }
        }
        ASSERT_TRUE(died) << "The run ends in a crash.";
        game.Listen(2);
        EXPECT_GT(game.device.DeepestLimit(), 0.7f) << "at the crash; before it " << beforeTheCrash;

        ASSERT_TRUE(game.scene.RunUntil([] { return StateId() == GameStateMachine::MenuStateId; }, 20s));
        game.Listen(1);
        AudioStateLoop::Instance()->PlayUnlockSound();  // As the celebration over the game over does.
        game.Listen(3);
        EXPECT_GT(game.device.DeepestLimit(), 0.7f) << "at the unlock's jingle";
    });
}

/// Seconds until the last moment when a sound is still at a tenth of its peak: its long, soft tail is under the music.
double Sounding(const SoundClip& clip) {
    const Hearing heard = Hearing::OfClip(clip);
    const float loud = heard.Peak() / 10;
    constexpr double STEP = 0.05;
    double end = heard.Length();
    while (end > 0 && heard.Between(end - STEP, end).Peak() < loud) {
        end -= STEP;
    }
    return end;
}

// Each jingle ducks the music: it fades out, holds and fades back in. It begins to come back as the jingle ends, and
// not long after the shortest has: a second of silence after a jingle sounds as if the music had stopped.
TEST(GameAudio, TheMusicComesBackAsEachJingleEnds) {
    InFreshProcess([] {
        HeardGame game;
        ASSERT_TRUE(game.scene.RunUntil([] { return LoadLevelCtrl::startupFinished(); }, 30s));
        const Ref<AudioStateLoop> loop = AudioStateLoop::Instance();
        const struct {
            Ref<SoundClip> jingle;
            float hold;
        } cases[] = {
            {loop->mysteryBoxOpenSound, loop->pauseTime}, {loop->mysteryRewardShowSound, loop->pauseTime},
            {loop->celebrationTapSound, loop->pauseTime}, {loop->unlockSound, loop->pauseTime},
            {loop->reviveSound, loop->revivePauseTime},
        };
        for (const auto& [jingle, hold] : cases) {
            ASSERT_TRUE(jingle);
            const double silentFor = loop->fadeDownTime + hold - Sounding(*jingle);
            EXPECT_LT(silentFor, 0.6) << jingle->Name();
        }
    });
}

}  // namespace
}  // namespace zemlin
