#pragma once

#include "engine/platform/SystemFacts.h"
#include "foundation/GameHooks.h"

namespace zemlin {

/// Makes the phone one whose own layer answers these cut-outs, before the game starts (in a fresh process). Insets
/// without a screen height are no cut-outs: the phone stays the plain one.
inline void GiveThePhoneCutOuts(const ScreenInsets& cutOuts) {
    static ScreenInsets phonesCutOuts;  // What the phone's layer answers; a hook captures nothing.
    if (cutOuts.screenHeight <= 0) {
        return;
    }
    phonesCutOuts = cutOuts;
    SystemFacts::Current().platform = PlatformKind::iOS;
    GameHooks::iosInsets = [] { return phonesCutOuts; };
}

}  // namespace zemlin
