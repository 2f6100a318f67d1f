/*
 * Fills the base class's `AudioClips` with the runner's sounds, clip by clip and frame by frame.
 * `Initialize` has to run before the start, since the start places what is listed by then; the
 * board's table is added by a separate call and can come later. When an event fires, the base
 * finds the entry and either plays its sound or calls back here. The callbacks serve jumps and the
 * idle painting, whose sound depends on the moment.
 */
#include "presentation/audio/RunnerAnimPlayer.h"

#include <utility>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "presentation/audio/So.h"
#include "presentation/character/AnimationEventBroadcaster.h"
#include "run/game/Game.h"

namespace zemlin {

ENGINE_REGISTER(RunnerAnimPlayer);

void RunnerAnimPlayer::Describe(TypeBuilder<RunnerAnimPlayer>& type) {
    type.Base<AnimationSoundPlayer>()
        .Field("run__LeftFoot", &RunnerAnimPlayer::run__LeftFoot)
        .Field("run__RightFoot", &RunnerAnimPlayer::run__RightFoot)
        .Field("superRun__LeftFoot", &RunnerAnimPlayer::superRun__LeftFoot)
        .Field("superRun__RightFoot", &RunnerAnimPlayer::superRun__RightFoot)
        .Field("groundLeft", &RunnerAnimPlayer::groundLeft)
        .Field("groundRight", &RunnerAnimPlayer::groundRight)
        .Field("jump", &RunnerAnimPlayer::jump)
        .Field("roll", &RunnerAnimPlayer::roll)
        .Field("landing", &RunnerAnimPlayer::landing)
        .Field("h_roll", &RunnerAnimPlayer::h_roll)
        .Field("h_kick", &RunnerAnimPlayer::h_kick)
        .Field("h_miniKick", &RunnerAnimPlayer::h_miniKick)
        .Field("h_long", &RunnerAnimPlayer::h_long)
        .Field("h_mid", &RunnerAnimPlayer::h_mid)
        .Field("h_short", &RunnerAnimPlayer::h_short)
        .Field("h_landingGrind", &RunnerAnimPlayer::h_landingGrind)
        .Field("superJump", &RunnerAnimPlayer::superJump)
        .Field("idlePaintSpray", &RunnerAnimPlayer::idlePaintSpray)
        .Field("idlePaintSprayHigh", &RunnerAnimPlayer::idlePaintSprayHigh)
        .Field("idlePaintShake", &RunnerAnimPlayer::idlePaintShake)
        .Field("deathMovingTrain", &RunnerAnimPlayer::deathMovingTrain)
        .Field("deathBodyfall", &RunnerAnimPlayer::deathBodyfall)
        .Field("playPaintSound", &RunnerAnimPlayer::playPaintSound);
}

// Adds one entry for each pairing of clip and frame: three clips with one frame make three
// entries. The sound is copied into each, so later changes to the field do not reach entries
// already listed.
void RunnerAnimPlayer::List(std::initializer_list<const char*> clips, std::initializer_list<int> frames,
                            const AudioClipInfo& sound, KeyFrameAudio::ExtraKeyframeCall callback) {
    for (const char* clip : clips) {
        for (const int frame : frames) {
            KeyFrameAudio entry;
            entry.clip = clip;
            entry.KeyFrame = frame;
            entry.Audio = sound;
            entry.Callback = callback;
            AudioClips.push_back(std::move(entry));
        }
    }
}

void RunnerAnimPlayer::Initialize() {
    // Inactive children are searched as well, so a model that is hidden at this moment is still
    // found.
    TargetAnimation = Owner().GetInChildren<ClipPlayer>(Inactive::Include);
    if (const Ref<AnimationEventBroadcaster> broadcaster =
            Owner().GetInChildren<AnimationEventBroadcaster>(Inactive::Include)) {
        // Event numbers that reach the broadcaster on a child are passed on to the same lookup as
        // those that arrive here directly.
        broadcaster->SendPlayKeyframeAnimation.Add(this, &RunnerAnimPlayer::PlayKeyframeAnimation);
    }
    game = Game::Instance();

    const KeyFrameAudio::ExtraKeyframeCall jumpCall{this, &RunnerAnimPlayer::PlayJumpSound};
    const KeyFrameAudio::ExtraKeyframeCall paintCall{this, &RunnerAnimPlayer::PlayIdlePaintSound};
    List({"run", "run2", "run3"}, {1}, run__LeftFoot);
    List({"run", "run2", "run3"}, {6}, run__RightFoot);
    // The long run spells out its steps over the whole clip, left and right in turn: 1, 6, 10, 15,
    // 20, 25 and so on up to 110.
    List({"run4_long"}, {1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}, run__LeftFoot);
    List({"run4_long"}, {6, 15, 25, 35, 45, 55, 65, 75, 85, 95, 105}, run__RightFoot);
    // The feet are the other way round from the plain run: frame 1 is the right one here.
    List({"superRun"}, {1}, superRun__RightFoot);
    List({"superRun"}, {10}, superRun__LeftFoot);
    List({"dodgeLeft"}, {0, 8}, groundLeft);
    List({"dodgeRight"}, {0, 8}, groundRight);
    List({"landing"}, {1}, landing);
    // The entry carries the ordinary jump sound, but the callback decides at each jump, because
    // the sneakers may be gained or lost after this list is made.
    List({"jump", "jump_salto", "jump2", "jump3"}, {0}, jump, jumpCall);
    List({"roll"}, {1}, roll);
    List({"roll"}, {0}, groundRight);
    List({"idlePaint"}, {5, 207, 271, 304, 518}, idlePaintSpray, paintCall);
    List({"idlePaint"}, {39, 165, 322}, idlePaintShake, paintCall);
    List({"idlePaint"}, {114, 136}, idlePaintSprayHigh, paintCall);
    List({"death_movingTrain"}, {13}, deathMovingTrain);
    List({"death_lower"}, {8}, deathBodyfall);
    List({"death_bounce"}, {11}, deathBodyfall);
    List({"death_upper"}, {2}, deathBodyfall);
}

// Called before the start, this only lengthens `AudioClips`, and the start places the rows with
// the rest. Called after it, the new rows are placed here, provided this player placed its own
// entries then.
void RunnerAnimPlayer::InitializeHoverboardClips() {
    // Every board that is mounted asks again; the table is the same each time, so it is listed once.
    if (std::exchange(_hoverboardClipsListed, true)) {
        return;
    }
    struct Beat {
        int frame;
        const AudioClipInfo* sound;
    };
    // Each row gives a clip and its beats, and each beat becomes an entry of its own: `h_roll`
    // yields `h_roll` at frame 0 and `h_miniKick` at frame 4. The beats point at this component's
    // fields, and `List` copies the sounds out.
    const struct {
        const char* clip;
        std::initializer_list<Beat> beats;
    } table[] = {
        {"h_landing", {{0, &h_kick}}},
        {"h_roll", {{0, &h_roll}, {4, &h_miniKick}}},
        {"h_jump", {{1, &h_kick}, {2, &h_long}}},
        {"h_jump2_kickflip", {{1, &h_kick}, {4, &h_long}, {21, &h_short}}},
        {"h_jump3_180", {{1, &h_kick}, {2, &h_short}, {8, &h_mid}}},
        {"h_jump4_360flip", {{1, &h_kick}, {2, &h_short}, {8, &h_short}, {13, &h_miniKick}, {19, &h_mid}}},
        {"h_jump5_Impossible", {{1, &h_kick}, {2, &h_mid}, {8, &h_short}, {11, &h_miniKick}, {22, &h_mid}}},
        {"h_jump6_nollie", {{1, &h_kick}, {2, &h_long}, {21, &h_mid}}},
        {"h_jump7_heelflip", {{3, &h_kick}, {2, &h_mid}, {8, &h_short}, {13, &h_miniKick}, {18, &h_mid}}},
        {"h_jump8_pop shuvit", {{1, &h_kick}, {2, &h_short}, {4, &h_miniKick}, {10, &h_mid}}},
        {"h_jump9_fs360", {{2, &h_kick}, {3, &h_short}, {10, &h_short}, {20, &h_mid}}},
        {"h_jump10_heel360",
         {{0, &h_miniKick}, {4, &h_kick}, {5, &h_short}, {8, &h_mid}, {11, &h_short}, {14, &h_miniKick}, {20, &h_mid}}},
        {"h_jump11_fs salto", {{1, &h_kick}, {2, &h_long}, {8, &h_short}}},
        {"h_Grind1_land", {{1, &h_landingGrind}}},
        {"h_Grind2_land", {{1, &h_landingGrind}}},
        {"h_Grind3_land", {{1, &h_landingGrind}}},
    };
    // Marks where the board's entries begin, so that the earlier ones are not offered again. If
    // the list held just the 56 entries from `Initialize`, placing would begin at index 56.
    const std::size_t first = AudioClips.size();
    for (const auto& row : table) {
        for (const Beat& beat : row.beats) {
            List({row.clip}, {beat.frame}, *beat.sound);
        }
    }
    // The board's clips reach the runner's player only now, after it placed the sounds on foot: place these too, so
    // that the tricks sound. A clip the board lacks is skipped, and a beat already on a clip is not placed twice.
    if (placedOnStart) {
        for (std::size_t index = first; index < AudioClips.size(); ++index) {
            Add(AudioClips[index]);
        }
    }
}

void RunnerAnimPlayer::PlayJumpSound(const KeyFrameAudio& entry) {
    if (!So::Instance) {
        return;
    }
    // Without a game the sneakers count as absent and the entry's own sound plays.
    const bool sneakers = game && game->HasSuperSneakers();
    So::Instance->playSound(sneakers ? superJump : entry.Audio, false);
}

// Needs `playPaintSound` to be on. If the clip's state cannot be found, the round is not checked
// and the sound plays.
void RunnerAnimPlayer::PlayIdlePaintSound(const KeyFrameAudio& entry) {
    if (!playPaintSound || !So::Instance) {
        return;
    }
    // The painting loops for as long as a menu shows it: its hiss and rattle sound through its first round only, each
    // time it is played afresh.
    if (TargetAnimation) {
        const Ref<ClipState> state = TargetAnimation->FindState(entry.clip);
        // Normalized time counts rounds: 0.4 is within the first and sounds, while 1.4 is the same
        // spot in the second and stays silent.
        if (state && state->NormalizedTime() >= 1) {
            return;
        }
    }
    So::Instance->playSound(entry.Audio, false);
}

}  // namespace zemlin
