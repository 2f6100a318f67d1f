/*
 * Describes clips, tracks and events to the reflection system and keeps each clip's events sorted
 * by time. Setting, adding and creation all end in SortEvents, because playback walks the list in
 * order and does no sorting itself.
 */
#include "engine/animation/MotionClip.h"

#include <algorithm>

#include "engine/animation/ClipState.h"
#include "engine/assets/ContentMarks.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(MotionClip);

void NodeTrack::Describe(TypeBuilder<NodeTrack>& type) {
    type.Field("path", &NodeTrack::path)
        .Field("aspect", &NodeTrack::aspect)
        .Field("x", &NodeTrack::x)
        .Field("y", &NodeTrack::y)
        .Field("z", &NodeTrack::z);
}

void FieldTrack::Describe(TypeBuilder<FieldTrack>& type) {
    type.Field("path", &FieldTrack::path)
        .Field("component", &FieldTrack::component)
        .Field("field", &FieldTrack::field, NumberOf{"component"})
        .Field("curve", &FieldTrack::curve);
}

// The state is not described, since it belongs to a single firing: CollectPass supplies it along
// with the event.
void ClipEvent::Describe(TypeBuilder<ClipEvent>& type) {
    type.Field("time", &ClipEvent::time)
        .Field("handler", &ClipEvent::handler, AnyHandler())
        .Field("number", &ClipEvent::number);
}

void MotionClip::Describe(TypeBuilder<MotionClip>& type) {
    type.Base<Asset>()
        .Field("length", &MotionClip::_length)
        .Field("frameRate", &MotionClip::_frameRate)
        .Field("wrap", &MotionClip::_wrap)
        .Field("nodeTracks", &MotionClip::_nodeTracks)
        .Field("fieldTracks", &MotionClip::_fieldTracks)
        .Field("events", &MotionClip::_events);
}

void MotionClip::SetEvents(std::vector<ClipEvent> events) {
    _events = std::move(events);
    SortEvents();
}

void MotionClip::AddEvent(ClipEvent event) {
    _events.push_back(std::move(event));
    SortEvents();
}

// Events can also be filled in through the described field, which bypasses SetEvents and AddEvent.
void MotionClip::WhenCreated() {
    SortEvents();
}

void MotionClip::SortEvents() {
    // Stable, so that events sharing a time keep a predictable firing order however often the list
    // is sorted again.
    std::ranges::stable_sort(_events, {}, &ClipEvent::time);
}

}  // namespace engine
