// native.clip { ... } makes a MotionClip of keys that are counted in frames. content/kit/motion.lua is its front.

#include <algorithm>

#include <fmt/core.h>

#include "bake/Extension.h"
#include "bake/rigs/Keyframes.h"
#include "engine/animation/ClipState.h"
#include "engine/math/Vectors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"

namespace bake {

namespace {

struct KeySource {
    static void Describe(TypeBuilder<KeySource>& type) {
        type.Mark(Positional())
            .Field("frame", &KeySource::frame)
            .Field("value", &KeySource::value)
            .Field("ease", &KeySource::ease);
    }

    float frame = 0;
    Vec3 value;  ///< A field's track uses only x.
    KeyEase ease = KeyEase::Smooth;
};

struct TrackSource {
    static void Describe(TypeBuilder<TrackSource>& type) {
        type.Field("path", &TrackSource::path)
            .Field("aspect", &TrackSource::aspect)
            .Field("component", &TrackSource::component)
            .Field("field", &TrackSource::field)
            .Field("keys", &TrackSource::keys);
    }

    std::string path;
    // Decides the kind of track: with an aspect it moves a node, without one it drives a field of
    // a component. CheckTrack makes sure that exactly one of aspect and field is given.
    std::optional<NodeAspect> aspect;
    std::string component;
    std::string field;
    std::vector<KeySource> keys;
};

struct EventSource {
    static void Describe(TypeBuilder<EventSource>& type) {
        type.Mark(Positional())
            .Field("frame", &EventSource::frame)
            .Field("handler", &EventSource::handler)
            .Field("number", &EventSource::number);
    }

    float frame = 0;
    std::string handler;
    float number = 0;
};

struct ClipSource {
    static void Describe(TypeBuilder<ClipSource>& type) {
        type.Field("frames", &ClipSource::frames)
            .Field("rate", &ClipSource::rate)
            .Field("wrap", &ClipSource::wrap)
            .Field("tracks", &ClipSource::tracks)
            .Field("events", &ClipSource::events);
    }

    // Both ends count, so a clip of 30 frames accepts keys at 0 and at 30.
    bool Has(float frame) const { return frame >= 0 && frame <= frames; }
    // In seconds: 45 frames at a rate of 30 last 1.5. MakeClip refuses a rate of 0 or less before
    // this is called.
    float Length() const { return frames / rate; }

    float frames = 0;
    float rate = 30;
    ClipWrap wrap = ClipWrap::Once;
    std::vector<TrackSource> tracks;
    std::vector<EventSource> events;
};

// Throws at the first problem. The order of the checks matters, as later ones build on what
// earlier ones have established.
void CheckTrack(const ClipSource& clip, const TrackSource& track) {
    const auto refuse = [&](std::string_view problem) {
        throw FormatError(fmt::format("The track of '{}' {}.", track.path, problem));
    };
    // The two sides are equal when both are given or neither is, and both cases are refused.
    if (track.aspect.has_value() == !track.field.empty()) {
        refuse("needs either an aspect or a field");
    }
    if (track.keys.empty()) {
        refuse("has no keys");
    }
    // Looks for neighbours of which the first is not below the second: frames 0, 10, 10 are
    // refused at the second pair.
    if (std::ranges::adjacent_find(track.keys, std::greater_equal(), &KeySource::frame) != track.keys.end()) {
        refuse("has keys out of order, or two at one frame");
    }
    // The keys are known to exist and to rise by now, so the first and the last stand for all of
    // them.
    if (!clip.Has(track.keys.front().frame) || !clip.Has(track.keys.back().frame)) {
        refuse(fmt::format("has a key outside frames 0 to {}", clip.frames));
    }
}

// Builds the curve of one component of the keys' values, turning frames into seconds: frame 15 at
// a rate of 30 becomes 0.5.
HermiteCurve CurveOf(const ClipSource& clip, const TrackSource& track, int axis) {
    std::vector<Keyframe> keys;
    for (const KeySource& key : track.keys) {
        keys.push_back({key.frame / clip.rate, key.value[axis], key.ease});
    }
    // Only a looping clip hands on its length, so that the curve can take the return to the start
    // into account.
    return CurveThrough(keys, clip.wrap == ClipWrap::Loop ? std::optional(clip.Length()) : std::nullopt);
}

Value MakeClip(Job&, const Value& table) {
    const auto source = ReadAs<ClipSource>(table);
    // Must precede everything else, since lengths and times are divided by the rate.
    if (source.frames <= 0 || source.rate <= 0) {
        throw FormatError("A clip's frames and rate must be above 0.");
    }

    MotionClip clip(source.Length(), source.wrap);
    clip.SetFrameRate(source.rate);
    for (const TrackSource& track : source.tracks) {
        // Has to pass before the curves are built, which take the keys as they come.
        CheckTrack(source, track);
        const auto curve = [&](int axis) { return CurveOf(source, track, axis); };
        if (track.aspect) {
            // A node's track always has three curves, one for each axis. A field's track below has
            // one, from x.
            clip.AddTrack(NodeTrack{track.path, *track.aspect, curve(0), curve(1), curve(2)});
        } else {
            clip.AddTrack(FieldTrack{track.path, track.component, track.field, curve(0)});
        }
    }
    for (const EventSource& event : source.events) {
        // Events are checked one by one, as nothing here requires them to be in order.
        if (!source.Has(event.frame)) {
            throw FormatError(fmt::format("The event '{}' lies outside frames 0 to {}.", event.handler, source.frames));
        }
        clip.AddEvent({.time = event.frame / source.rate, .handler = event.handler, .number = event.number});
    }
    return DescriptionOf(clip);
}

const Extension CLIP(Recipe{"clip", &MakeClip});

}  // namespace

}  // namespace bake
