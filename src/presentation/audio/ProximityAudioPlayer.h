#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "presentation/audio/AudioClipInfo.h"

namespace zemlin {

class Character;

/// Sounds an object of the level, when its events ask, only while the runner is within a stretch along the track.
class ProximityAudioPlayer : public Component {
public:
    static void Describe(TypeBuilder<ProximityAudioPlayer>& type);

    /// Plays if the object lies from `_minZProximity` to `_maxZProximity` ahead of the runner.
    void ProximityBasedPlay();
    void Stop();

private:
    void WhenStarted() override;
    void OnSfxSettingChanged();

    AudioClipInfo _clipInfo;
    float _maxZProximity = 500;   ///< World units ahead of the runner.
    float _minZProximity = -100;  ///< World units; below 0 is behind the runner.
    bool _useParentPosition = false;
    bool _muted = false;
    Ref<SoundSource> _source;
    Ref<Character> _character;
};

}  // namespace zemlin
