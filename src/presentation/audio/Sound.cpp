/*
 * Runs one voice of the pool: a child object with a source, the routine that plays it, and the
 * busy flag by which So chooses voices. So cancels the old routine, starts playAudioClip for a new
 * clip or play for the one already held, and keeps the new handle here through SetPlayback. A
 * one-shot's routine marks the voice idle again when its timer runs out, while Stop removes the
 * voice from the pool.
 */
#include "presentation/audio/Sound.h"

#include "engine/runtime/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/playback/AudioSourceExtensions.h"
#include "presentation/audio/So.h"

namespace zemlin {

namespace {

constexpr float RELEASE_TIME = 0.1f;  ///< Seconds of scaled time that a one-shot voice stays busy after its clip.

}  // namespace

Sound::Sound(So& manager) : _manager(manager) {
    SceneObject& object = manager.Owner().AddChild(NEVER_PLAYED);
    _sceneObject = object;
    _audioSource = object.Add<SoundSource>();
}

void Sound::SetLoop(bool loops) {
    if (_audioSource) {
        _audioSource->SetLoops(loops);
    }
}

Routine Sound::playAudioClip(Ref<SoundClip> clip, Rolloff rolloff, float minVolume, float maxVolume, float minPitch,
                             float maxPitch, Vec3 position, bool willLoop) {
    // So looks for a voice by this name before it compares clips, so the name must change together
    // with the clip.
    _name = clip->Name();
    if (_sceneObject) {
        _sceneObject->SetName(_name);
    }
    if (_audioSource) {
        _audioSource->SetClip(clip);
    }
    co_await play(rolloff, minVolume, maxVolume, minPitch, maxPitch, position, willLoop);
}

Routine Sound::play(Rolloff rolloff, float minVolume, float maxVolume, float minPitch, float maxPitch, Vec3 position,
                    bool willLoop) {
    if (_sceneObject) {
        _sceneObject->Node().SetPosition(position);
    }
    if (!_audioSource) {
        co_return;
    }
    _audioSource->SetRolloff(rolloff);
    _audioSource->SetVolume(SharedRandom().Between(minVolume, maxVolume));
    _audioSource->SetPitch(SharedRandom().Between(minPitch, maxPitch));
    _audioSource->SetLoops(willLoop);
    _isAvailable = false;
    _beganInFrame = Time::Frame();
    _audioSource->Play();
    if (willLoop) {
        co_return;
    }
    const Ref<SoundClip> clip = _audioSource->Clip();
    // A clip of 0.4 seconds keeps the voice busy for 0.5; with no clip only the 0.1 is left.
    co_await Seconds((clip ? clip->Length() : 0) + RELEASE_TIME);
    // Checked again, because the source may have been destroyed during the wait.
    if (_audioSource) {
        _audioSource->Stop();
    }
    if (destroyAfterPlay) {
        destroySelf();
    }
    _isAvailable = true;
}

bool Sound::BeganThisFrame() const {
    return _beganInFrame == Time::Frame();
}

void Sound::Pause() {
    if (_audioSource) {
        _audioSource->Stop();
    }
}

void Sound::Rewind() {
    if (_audioSource) {
        _audioSource->SetSeconds(0);
    }
}

void Sound::Stop() {
    Pause();
    Rewind();
    destroySelf();
}

void Sound::destroySelf() {
    CancelPlayback();
    if (_manager) {
        _manager->removeSound(*this);
    }
    if (_sceneObject) {
        Destroy(_sceneObject);
    }
}

Routine Sound::fadeOutAndStop(float duration) {
    if (_audioSource) {
        // The fade is handed Stop, not Pause, as its callback, so a voice that ends this way
        // leaves the pool and So has one voice fewer.
        co_await fadeOut(_audioSource, duration, {this, [this] { Stop(); }});
    }
}

void Sound::SetPlayback(RoutineHandle playback) {
    _playback = playback;
}

// Ends the timer but leaves the busy flag as it is, so the caller has to start a new sound, as So
// does, or remove the voice, as destroySelf does.
void Sound::CancelPlayback() {
    _playback.Stop();
    _playback = {};
}

}  // namespace zemlin
