#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipState.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"

namespace engine {

class PoseMixer;

/// Plays clips, by name, on its object and those below it.
///
/// Each name has a `ClipState`. Once a frame, on scaled time and whether or not anything is drawn, the enabled states
/// advance, their tracks are blended into one pose, and then their events fire. States are grouped in layers: playing
/// one stops or fades the others of its layer only, and where two layers move the same thing the higher one comes
/// first. What no enabled state moves stays as it is. A name that the player lacks is ignored everywhere.
class ClipPlayer : public Component {
public:
    static constexpr float DEFAULT_FADE = 0.3f;

    static void Describe(TypeBuilder<ClipPlayer>& type);

    /// The frame's animation phase.
    static void AdvanceAll();

    ClipPlayer();
    ~ClipPlayer() override;

    /// A name keeps its state, with its layer, speed and masks; given another clip, that state is stopped.
    Ref<ClipState> AddClip(Ref<MotionClip> clip, std::string_view name);
    /// Under its own name.
    Ref<ClipState> AddClip(Ref<MotionClip> clip);
    void RemoveClip(std::string_view name);
    /// Under every name that it has here.
    void RemoveClip(Ref<MotionClip> clip);

    Ref<ClipState> FindState(std::string_view name);
    Ref<MotionClip> FindClip(std::string_view name);
    std::vector<Ref<ClipState>> States();

    Ref<MotionClip> DefaultClip() const { return _defaultClip; }
    /// Also adds it.
    void SetDefaultClip(Ref<MotionClip> clip);
    Ref<ClipState> DefaultState();

    /// Whether the default clip starts over each time that the player is enabled, unless another is playing. Other
    /// states only pause while the player is disabled.
    bool PlaysWhenEnabled() const { return _playsWhenEnabled; }
    void SetPlaysWhenEnabled(bool plays) { _playsWhenEnabled = plays; }

    // These go on from the state's present time, and drop whatever is queued on its layer.
    void Play();
    void Play(std::string_view name);
    void CrossFade(std::string_view name, float seconds = DEFAULT_FADE);

    /// Starts the clip so that its fade ends together with what its layer is playing, not counting what is fading out.
    /// Behind a clip that never finishes, it never starts.
    void Queue(std::string_view name, float fadeSeconds = 0);

    // Stopping also rewinds.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();

    bool IsPlaying();
    bool IsPlaying(std::string_view name);

    /// Poses the objects now, as the states stand. No time passes and no event fires.
    void Sample();

private:
    struct NamedClip {
        static void Describe(TypeBuilder<NamedClip>& type);

        std::string name;
        Ref<MotionClip> clip;
    };

    struct Queued {
        Ref<ClipState> state;
        float fadeSeconds;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;

    const std::vector<Shared<ClipState>>& AllStates();
    ClipState& PutState(std::string_view name, Ref<MotionClip> clip);

    void Start(ClipState& state, float fadeSeconds);
    void StartQueued();
    bool IsDue(std::size_t queueIndex) const;

    void Advance(float seconds, PassedEvents& passed);
    void Deliver(const ClipEvent& event);

    // What the states are made from at first use, so that templates and copies have them too.
    Ref<MotionClip> _defaultClip;
    std::vector<Ref<MotionClip>> _clips;
    std::vector<NamedClip> _addedClips;
    bool _playsWhenEnabled = true;

    bool _hasStates = false;
    std::vector<Shared<ClipState>> _states;
    std::vector<Queued> _queue;
    std::unique_ptr<PoseMixer> _mixer;
    int _runningSlot = -1;
};

}  // namespace engine
