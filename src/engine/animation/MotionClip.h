#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/HermiteCurve.h"
#include "engine/reflect/Enum.h"

namespace engine {

class ClipState;

/// What a clip does at its end. Only `Once` ever finishes; `Clamp` goes on playing its last frame.
ENGINE_ENUM(ClipWrap, Once, Loop, Clamp, PingPong);

ENGINE_ENUM(NodeAspect, Position, Rotation, Scale);

/// Drives a node's local position, rotation or scale. Rotations are Euler angles, so a key may lie several turns away.
struct NodeTrack {
    static void Describe(TypeBuilder<NodeTrack>& type);

    std::string path;  ///< From the player's object, as in "Hip/Spine"; empty for that object itself.
    NodeAspect aspect = NodeAspect::Position;
    HermiteCurve x;
    HermiteCurve y;
    HermiteCurve z;
};

/// Drives one described number of a component.
struct FieldTrack {
    static void Describe(TypeBuilder<FieldTrack>& type);

    std::string path;
    std::string component;  ///< The name of its type or of a base; empty for the scene object itself.
    std::string field;      ///< "_alpha", "color.a"
    HermiteCurve curve;
};

/// Calls a handler on the components beside the player. The handler takes nothing, the number, or the whole event.
struct ClipEvent {
    static void Describe(TypeBuilder<ClipEvent>& type);

    float time = 0;  ///< Seconds. An event beyond the clip's end never fires.
    std::string handler;
    float number = 0;
    Ref<ClipState> state;  ///< In the event that a handler is given: the state that fired it.
};

/// A stretch of animation. It is shared: a change reaches every player that has the clip.
class MotionClip : public Asset {
public:
    static void Describe(TypeBuilder<MotionClip>& type);

    MotionClip() = default;
    MotionClip(float length, ClipWrap wrap) : _length(length), _wrap(wrap) {}

    /// In seconds.
    float Length() const { return _length; }

    /// What the author counted frames in. Playback is continuous.
    float FrameRate() const { return _frameRate; }
    void SetFrameRate(float frameRate) { _frameRate = frameRate; }

    ClipWrap Wrap() const { return _wrap; }
    void SetWrap(ClipWrap wrap) { _wrap = wrap; }

    const std::vector<NodeTrack>& NodeTracks() const { return _nodeTracks; }
    const std::vector<FieldTrack>& FieldTracks() const { return _fieldTracks; }
    void AddTrack(NodeTrack track) { _nodeTracks.push_back(std::move(track)); }
    void AddTrack(FieldTrack track) { _fieldTracks.push_back(std::move(track)); }

    /// By time; those of one time in the order that they were added.
    const std::vector<ClipEvent>& Events() const { return _events; }
    void SetEvents(std::vector<ClipEvent> events);
    void AddEvent(ClipEvent event);

private:
    void WhenCreated() override;

    void SortEvents();

    float _length = 0;
    float _frameRate = 30;
    ClipWrap _wrap = ClipWrap::Once;
    std::vector<NodeTrack> _nodeTracks;
    std::vector<FieldTrack> _fieldTracks;
    std::vector<ClipEvent> _events;
};

}  // namespace engine
