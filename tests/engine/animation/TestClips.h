#pragma once

#include "engine/animation/ClipPlayer.h"

namespace engine {

inline HermiteCurve Steady(float value) {
    return HermiteCurve::Linear(0, value, 1, value);
}

inline Ref<MotionClip> MakeClip(const char* name, float length, ClipWrap wrap) {
    const Ref<MotionClip> clip = Asset::Create<MotionClip>(length, wrap);
    clip->SetName(name);
    return clip;
}

/// Holds the player's own object at an x.
inline Ref<MotionClip> HoldAt(const char* name, float x, float length = 1, ClipWrap wrap = ClipWrap::Loop) {
    const Ref<MotionClip> clip = MakeClip(name, length, wrap);
    clip->AddTrack(NodeTrack{.x = Steady(x)});
    return clip;
}

/// Moves it from x = 0 to x = 10 in one second.
inline Ref<MotionClip> Slide(const char* name, ClipWrap wrap) {
    const Ref<MotionClip> clip = MakeClip(name, 1, wrap);
    clip->AddTrack(NodeTrack{.x = HermiteCurve::Linear(0, 0, 1, 10)});
    return clip;
}

}  // namespace engine
