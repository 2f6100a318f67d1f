#pragma once

#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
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

/// Starts and stops particle effects at chosen frames of a model's clips. Each action becomes an event on its clip,
/// which the model's relay passes back with the action's index.
class KeyframeActions : public Component {
public:
    static void Describe(TypeBuilder<KeyframeActions>& type);

    /// The relay's handler, which the clips' events call.
    static constexpr const char* EVENT_HANDLER = "DoKeyframeAnimation";

    /// With the action's index, from the relay.
    virtual void DoKeyframeAnimation(int /*index*/) {}

    std::vector<Ref<ParticleEmitter>> TargetObjects;
    std::vector<KeyFrameAction> Actions;

protected:
    /// Listens to the relay beside the clip player and puts an event on the clip of each action that it has. An
    /// action whose clip is missing is skipped, but keeps its place in the numbering.
    void RegisterActions(ClipPlayer& animation);
    void PlayTargets(bool play);
};

/// On the runner's model: its targets are the spray can's particles. Every model build registers again, and each
/// registration listens once more; playing or stopping twice does no harm.
class KeyframeBehaviour : public KeyframeActions {
public:
    static void Describe(TypeBuilder<KeyframeBehaviour>& type);

    void Initialize();
    void DoKeyframeAnimation(int index) override;

    Ref<ClipPlayer> TargetAnimation;
};

/// On a part of an outfit or a prop. Every behaviour on one clip player hears every action's event, so this one
/// answers only while one of its own clips stands at one of its own frames.
class OutfitKeyframeBehaviour : public KeyframeActions {
public:
    static void Describe(TypeBuilder<OutfitKeyframeBehaviour>& type);

    void Initialize();
    void DoKeyframeAnimation(int index) override;

private:
    void WhenStarted() override;
    void WhenDisabled() override;
    bool IsAtOwnKeyframe();

    bool _initialized = false;
    Ref<ClipPlayer> _targetAnimation;
};

}  // namespace zemlin
