#pragma once

#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "presentation/character/KeyFrameAction.h"

namespace zemlin {

/// Plays sounds at chosen frames of a clip player's clips: each entry becomes an event on its clip, which calls back
/// with the entry's index.
///
/// Clips are shared by every player that has them, so an event is placed only once: a player whose object's name was
/// seen before places nothing, and an event already on a clip at the same time is not placed again.
class AnimationSoundPlayer : public Component {
public:
    static void Describe(TypeBuilder<AnimationSoundPlayer>& type);

    static constexpr const char* EVENT_HANDLER = "PlayKeyframeAnimation";

    /// Places one entry now. An entry whose clip the player lacks, or whose event is there already, is dropped.
    void Add(const KeyFrameAudio& entry);
    /// An entry's callback, if it has one, else its sound. An index beyond the placed entries does nothing.
    virtual void PlayKeyframeAnimation(int index);

    const std::vector<KeyFrameAudio>& Placed() const { return AudioClipsInitialized; }

    Ref<ClipPlayer> TargetAnimation;
    std::vector<KeyFrameAudio> AudioClips;

protected:
    void WhenStarted() override;

    /// The names of the objects whose players have placed their entries.
    static std::vector<std::string>& nodesInitialized();

    int nextAudioClipIndex = 0;
    std::vector<KeyFrameAudio> AudioClipsInitialized;
    bool placedOnStart = false;  ///< This player placed `AudioClips` when it started.
};

}  // namespace zemlin
