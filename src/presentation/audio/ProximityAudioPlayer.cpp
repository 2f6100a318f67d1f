/*
 * Plays a level object's sound on request if the runner is near enough along z. The start prepares
 * the object's own source and subscribes to the effects option; `ProximityBasedPlay` and `Stop`
 * are published as handlers that events can call by name. `_muted` carries the option over to each
 * later play.
 */
#include "presentation/audio/ProximityAudioPlayer.h"

#include "data/options/Settings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "run/character/Character.h"

namespace zemlin {

ENGINE_REGISTER(ProximityAudioPlayer);

void ProximityAudioPlayer::Describe(TypeBuilder<ProximityAudioPlayer>& type) {
    type.Base<Component>()
        .Field("_clipInfo", &ProximityAudioPlayer::_clipInfo)
        .Field("_maxZProximity", &ProximityAudioPlayer::_maxZProximity)
        .Field("_minZProximity", &ProximityAudioPlayer::_minZProximity)
        .Field("_useParentPosition", &ProximityAudioPlayer::_useParentPosition)
        .Handler("ProximityBasedPlay", &ProximityAudioPlayer::ProximityBasedPlay)
        .Handler("Stop", &ProximityAudioPlayer::Stop);
}

void ProximityAudioPlayer::WhenStarted() {
    _source = Owner().Get<SoundSource>();
    if (_source) {
        _source->SetClip(_clipInfo.Clip);
        _source->SetRolloff(_clipInfo.Rollof);
    }
    _character = Character::Instance();
    Settings::onSfxSettingChanged().Add(this, &ProximityAudioPlayer::OnSfxSettingChanged);
    // Called by hand so that `_muted` is right before the first play, without waiting for a
    // change.
    OnSfxSettingChanged();
}

void ProximityAudioPlayer::OnSfxSettingChanged() {
    _muted = !Settings::optionSfx();
    if (_source) {
        _source->SetVolume(_muted ? 0 : SharedRandom().Between(_clipInfo.minVolume, _clipInfo.maxVolume));
    }
}

void ProximityAudioPlayer::ProximityBasedPlay() {
    if (!_source || !_character) {
        return;
    }
    const Ref<Transform> parent = Node().Parent();
    const Transform& measured = _useParentPosition && parent ? *parent : Node();
    // With the default limits, an object at z 700 and a runner at 300 give 400, which plays; at z
    // 900 the 600 is too far. Asking for the parent's position without having a parent measures
    // the object itself.
    const float ahead = measured.Position().z - _character->TransformPosition().z;
    if (ahead < _minZProximity || ahead > _maxZProximity) {
        return;
    }
    _source->SetPitch(SharedRandom().Between(_clipInfo.minPitch, _clipInfo.maxPitch));
    // A muted sound still plays, at volume 0, so turning effects on midway lets the rest be heard.
    _source->SetVolume(_muted ? 0 : SharedRandom().Between(_clipInfo.minVolume, _clipInfo.maxVolume));
    _source->Play();
}

void ProximityAudioPlayer::Stop() {
    if (_source) {
        _source->Stop();
    }
}

}  // namespace zemlin
