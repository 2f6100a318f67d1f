#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Delegate.h"
#include "foundation/UsingEngine.h"
#include "presentation/audio/AudioClipInfo.h"

namespace zemlin {

/// Something to do at one frame of a clip of a character's animation.
struct KeyFrameAction {
    static void Describe(TypeBuilder<KeyFrameAction>& type);

    std::string clip;  ///< The name of the clip's state in the clip player.
    int KeyFrame = 0;  ///< Counted at the clip's own frame rate.
    bool state = true;
};

ENGINE_ENUM(AudioKeyFrameType, oneShot, loopStart, loopStop);

/// A sound to play at one frame of a clip.
struct KeyFrameAudio : KeyFrameAction {
    using ExtraKeyframeCall = Delegate<void(const KeyFrameAudio&)>;

    static void Describe(TypeBuilder<KeyFrameAudio>& type);

    AudioKeyFrameType audioKeyFrameType = AudioKeyFrameType::oneShot;
    AudioClipInfo Audio;
    ExtraKeyframeCall Callback;  ///< Set, it is called in place of playing `Audio`.
};

}  // namespace zemlin
