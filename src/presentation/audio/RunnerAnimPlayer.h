#pragma once

#include "presentation/audio/AnimationSoundPlayer.h"

namespace zemlin {

class Game;

/// The runner's footsteps, jumps, rolls, landings, falls, spray paint and board tricks, each at its frame of the
/// runner's clips. It sits on the runner's model and hears the clips' events through the model's broadcaster.
class RunnerAnimPlayer : public AnimationSoundPlayer {
public:
    static void Describe(TypeBuilder<RunnerAnimPlayer>& type);

    /// Finds the clip player and the broadcaster below, and lists the sounds on foot. After each model build.
    void Initialize();
    /// Lists the board's trick sounds, once a board is ridden, and places them on the clips that the runner has by
    /// then.
    void InitializeHoverboardClips();
    void PlayJumpSound(const KeyFrameAudio& entry);
    void PlayIdlePaintSound(const KeyFrameAudio& entry);
    void PlayOrMutePaintSound(bool play) { playPaintSound = play; }

    AudioClipInfo run__LeftFoot;
    AudioClipInfo run__RightFoot;
    AudioClipInfo superRun__LeftFoot;
    AudioClipInfo superRun__RightFoot;
    AudioClipInfo groundLeft;
    AudioClipInfo groundRight;
    AudioClipInfo jump;
    AudioClipInfo roll;
    AudioClipInfo landing;
    AudioClipInfo h_roll;
    AudioClipInfo h_kick;
    AudioClipInfo h_miniKick;
    AudioClipInfo h_long;
    AudioClipInfo h_mid;
    AudioClipInfo h_short;
    AudioClipInfo h_landingGrind;
    AudioClipInfo superJump;
    AudioClipInfo idlePaintSpray;
    AudioClipInfo idlePaintSprayHigh;
    AudioClipInfo idlePaintShake;
    AudioClipInfo deathMovingTrain;
    AudioClipInfo deathBodyfall;
    bool playPaintSound = true;

private:
    /// One entry for each clip and frame.
    void List(std::initializer_list<const char*> clips, std::initializer_list<int> frames, const AudioClipInfo& sound,
              KeyFrameAudio::ExtraKeyframeCall callback = {});

    Ref<Game> game;
    bool _hoverboardClipsListed = false;
};

}  // namespace zemlin
