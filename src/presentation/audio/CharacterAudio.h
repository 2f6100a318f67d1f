#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "presentation/audio/AudioClipInfo.h"
#include "run/character/Character.h"

namespace zemlin {

class AudioStateLoop;
class Game;
class Hoverboard;

/// Beside the runner: the sounds of its lane changes, on foot, on a board and on a teleport board, of its stumbles,
/// of the turbo head start and the score booster, and of flights, during which the jetpack loop runs.
class CharacterAudio : public Component {
public:
    static void Describe(TypeBuilder<CharacterAudio>& type);

    AudioClipInfo DodgeLeft;
    AudioClipInfo DodgeRight;
    AudioClipInfo H_Left;
    AudioClipInfo H_Right;
    AudioClipInfo TeleboardDodgeLeft;
    AudioClipInfo TeleboardDodgeRight;
    AudioClipInfo StumbleSound;
    AudioClipInfo StumbleBushSound;
    AudioClipInfo StumbleSideSound;
    AudioClipInfo PowerupSound;
    AudioClipInfo PowerdownSound;
    std::vector<AudioClipInfo> TurboHeadstartSound;  ///< By head-start version.
    std::vector<AudioClipInfo> ScooreBoosterSound;   ///< By score-booster tier, from 1.

private:
    void WhenCreated() override;
    void HandleOnChangeTrack(Character::OnChangeTrackDirection direction);
    void HandleOnStumble(Character::StumbleType stumbleType, Character::StumbleHorizontalHit horizontalHit,
                         Character::StumbleVerticalHit verticalHit, const std::string& colliderName, bool safeStumble);
    void HandleOnTurboHeadstartInput(int version);
    void HandleOnScoreBoostActivated(int tier);
    void JetpackOnStart();
    void JetpackOnStop();
    void PogostickStop() { JetpackOnStop(); }
    static void Play(const AudioClipInfo& info);

    Ref<Hoverboard> hoverboard;
    Ref<Character> character;
    Ref<AudioStateLoop> audioStateLoop;
    Ref<Game> game;
    std::map<Character::StumbleType, AudioClipInfo> stumbleClips;
};

}  // namespace zemlin
