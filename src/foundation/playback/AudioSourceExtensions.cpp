#include "foundation/playback/AudioSourceExtensions.h"

namespace zemlin {

Routine fadeOut(Ref<SoundSource> audioSource, float duration, Callback<> onComplete) {
    const float startVolume = audioSource->Volume();
    while (audioSource->Volume() > 0) {
        audioSource->SetVolume(duration > 0 ? audioSource->Volume() - Time::Delta() * startVolume / duration : 0);
        co_await NextFrame();
    }
    onComplete();
}

}  // namespace zemlin
