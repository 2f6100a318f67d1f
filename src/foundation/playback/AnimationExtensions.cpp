#include "foundation/playback/AnimationExtensions.h"

namespace zemlin {

Routine Play(Ref<ClipPlayer> animation, std::string clipName, bool useTimeScale, Callback<> onComplete) {
    animation->Play(clipName);
    if (useTimeScale) {
        co_return;
    }

    const Ref<ClipState> state = animation->FindState(clipName);
    float progress = 0;
    for (bool isPlaying = true; isPlaying;) {
        progress += Time::UnscaledDelta();
        state->SetTime(progress);
        animation->Sample();
        if (progress >= state->Length()) {
            progress = 0;
            isPlaying = state->Wrap() == ClipWrap::Loop;
        }
        co_await EndOfFrame();
    }
    co_await NextFrame();
    onComplete();
}

}  // namespace zemlin
