#include "presentation/audio/So.h"

#include <algorithm>

#include "data/options/Settings.h"
#include "engine/audio/SoundDevice.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/quality/DemoVideoModeManager.h"
#include "save/facades/PreferencesSave.h"

namespace zemlin {

ENGINE_REGISTER(So);

namespace {

/// Of the sum of the voices: a phone game is heard at about -17 dBFS through a run (over two minutes on the first
/// seeds, -17.3 to -17.6 in the city and -16.1 to -16.3 in Saltmere), where the voices at their own volumes sum to
/// about -25. The device's limiter takes what this lifts over its ceiling: it acts a fifth to a quarter of the time,
/// but takes 3 dB or more only about one hundredth of it, at crashes and at a jingle over the run; much more, and the
/// music pumps under every crash.
constexpr float MIX_LEVEL = 2.6f;

}  // namespace

void So::Describe(TypeBuilder<So>& type) {
    type.Base<Component>().Field("initialCapacity", &So::initialCapacity).Field("maxCapacity", &So::maxCapacity);
}

void So::WhenCreated() {
    if (DemoVideoModeManager::IsEnabled()) {
        Settings::SetOptionSfx(true);
        Settings::SetOptionMusic(false);
    }
    if (Instance && Instance.Get() != this) {
        Destroy(Ref<So>(*this));
        return;
    }
    Instance = *this;
    if (SoundDevice* device = SoundDevice::Current()) {
        device->SetLevel(MIX_LEVEL);
    }
    _soundList.reserve(std::max(initialCapacity, 0));
    for (int voice = 0; voice < initialCapacity; ++voice) {
        _soundList.push_back(MakeShared<Sound>(*this));
    }
    Settings::onSfxSettingChanged().Add(this, &So::OnSfxSettingChanged);
}

void So::WhenDestroyed() {
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
}

Shared<Sound> So::playSound(const AudioClipInfo& info, bool willLoop) {
    if (!info.Clip) {
        return {};
    }
    return playSound(info.Clip, info.Rollof, info.minVolume, info.maxVolume, info.minPitch, info.maxPitch,
                     Owner().Node().Position(), willLoop);
}

Shared<Sound> So::playSound(const AudioClipInfo& info, float hardVolume, float hardPitch, bool willLoop) {
    if (!info.Clip) {
        return {};
    }
    return playSound(info.Clip, info.Rollof, hardVolume, hardVolume, hardPitch, hardPitch, Owner().Node().Position(),
                     willLoop);
}

Shared<Sound> So::playSound(Ref<SoundClip> clip, Rolloff rolloff, float volume, Vec3 position) {
    return playSound(clip, rolloff, volume, volume, 1, 1, position, false);
}

Shared<Sound> So::playSound(Ref<SoundClip> clip, Rolloff rolloff, float minVolume, float maxVolume, float minPitch,
                            float maxPitch, Vec3 position, bool willLoop) {
    if (!PreferencesSave::soundEffectsEnabled() || !clip || _soundList.empty()) {
        return {};
    }
    const Shared<Sound> voice = ChooseVoice(clip->Name());
    // A voice taken over mid-sound must not be released, or cut off, by the timer of what it played before.
    voice->CancelPlayback();
    const bool sameClip = voice->name() == clip->Name() && voice->audioSource() && voice->audioSource()->Clip() == clip;
    voice->SetPlayback(StartRoutine(
        sameClip ? voice->play(rolloff, minVolume, maxVolume, minPitch, maxPitch, position, willLoop)
                 : voice->playAudioClip(clip, rolloff, minVolume, maxVolume, minPitch, maxPitch, position, willLoop)));
    return voice;
}

Shared<Sound> So::ChooseVoice(const std::string& clipName) const {
    const Shared<Sound>* candidate = nullptr;
    for (const Shared<Sound>& sound : _soundList) {
        if (!sound->IsAvailable()) {
            continue;
        }
        if (sound->name() == clipName) {
            return sound;
        }
        if (!candidate || (*candidate)->name() != Sound::NEVER_PLAYED) {
            candidate = &sound;
        }
    }
    if (candidate) {
        return *candidate;
    }
    // Every voice is busy: the first one gives way, and stays where it is in the pool. A sound that began in this
    // frame has not been heard yet, so two coins in one frame take two voices.
    for (const Shared<Sound>& sound : _soundList) {
        if (!sound->BeganThisFrame()) {
            return sound;
        }
    }
    return _soundList.front();
}

void So::beginPlaySound(AudioClipInfo info) {
    StartRoutine(playSoundAsync(std::move(info)));
}

Routine So::playSoundAsync(AudioClipInfo info) {
    co_await NextFrame();
    playSound(info, false);
}

void So::removeSound(const Sound& sound) {
    std::erase_if(_soundList, [&](const Shared<Sound>& entry) { return &*entry == &sound; });
}

void So::MuteAllSfx() {
    for (const Shared<Sound>& sound : _soundList) {
        sound->Pause();
    }
}

void So::OnSfxSettingChanged() {
    if (!Settings::optionSfx()) {
        MuteAllSfx();
    }
}

void So::playBGMusic(Ref<SoundClip> /*clip*/, float /*volume*/, bool loop) {
    // Only makes the voice: the game's music is the music loop's.
    if (!Settings::optionMusic()) {
        return;
    }
    if (!_bgSound) {
        _bgSound = MakeShared<Sound>(*this);
    }
    _bgSound->SetLoop(loop);
}

void So::WhenPaused(bool paused) {
    if (!_bgSound || !_bgSound->audioSource()) {
        return;
    }
    const Ref<SoundSource> source = _bgSound->audioSource();
    if (paused) {
        _audioWasPlaying = source->IsPlaying();
        _audioTime = source->Seconds();
    } else if (_audioWasPlaying) {
        _audioWasPlaying = false;
        source->SetSeconds(_audioTime);
        source->Play();
    }
}

}  // namespace zemlin
