/*
 * Keeps the time, weight and fade of one clip being played, and works out which events a step
 * passes. Advance moves an unwrapped time by the speed, collects the events between the old and
 * new time, then moves the fade, which may stop the state. CollectEvents cuts the step into passes
 * through the clip, and CollectPass picks the events of each. Wrapping happens only on reading, in
 * WrappedTime.
 */
#include "engine/animation/ClipState.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/PassedEvents.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

/// Bounds the work of a step at an absurd speed.
constexpr int MOST_CYCLES_IN_A_STEP = 1000;

/// The part of one pass through a clip that a step covers, in seconds since the pass began.
struct Pass {
    double from;
    double to;
    bool isBackward;
    bool includesEnd;
};

// Takes events from the start of the pass up to, but not including, its end, so one lying exactly
// where a step stops fires in the next step. The clip's very end is the exception, ruled by
// includesEnd. Backward passes use mirrored times: in a clip of 2 seconds, an event at 0.5 counts
// as 1.5.
void CollectPass(const MotionClip& clip, const Pass& pass, ClipState& state, PassedEvents& passed) {
    const std::vector<ClipEvent>& events = clip.Events();
    const double length = clip.Length();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const ClipEvent& event = events[pass.isBackward ? events.size() - 1 - i : i];
        const double at = pass.isBackward ? length - event.time : event.time;
        const bool isPassed = at == length ? pass.includesEnd && pass.to >= length : at < std::min(pass.to, length);
        if (isPassed && at >= std::max(pass.from, 0.0)) {
            passed.Add(event, state);
        }
    }
}

bool IsOdd(double cycle) {
    // Compared with 0 rather than 1, since fmod keeps the sign and gives -1 for cycle -1.
    return std::fmod(cycle, 2) != 0;
}

}  // namespace

void ClipState::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) {
        _fade.reset();
    }
}

float ClipState::NormalizedTime() const {
    return Length() > 0 ? static_cast<float>(_time / Length()) : 0;
}

ClipWrap ClipState::Wrap() const {
    return _wrap.value_or(_clip ? _clip->Wrap() : ClipWrap::Once);
}

void ClipState::AddMask(Ref<Transform> subtree) {
    if (subtree && std::ranges::find(_masks, subtree) == _masks.end()) {
        _masks.push_back(subtree);
    }
}

void ClipState::ReplaceClip(Ref<MotionClip> clip) {
    Stop();
    _clip = clip;
    // The wrap override and the channels were made for the old clip and its tracks.
    _wrap.reset();
    _nodeChannels.clear();
    _fieldChannels.clear();
}

void ClipState::Stop() {
    SetEnabled(false);
    _time = 0;
}

void ClipState::FadeTo(float target, float seconds) {
    // Asking again, as some callers do every frame, must not put off the end of a fade.
    const float earlierRate = _fade && _fade->target == target ? _fade->rate : 0;
    // Needs seconds above 0. Halfway through a fade from 0 to 1 over 0.5 seconds, asking again
    // would give a rate of 1; the larger earlier rate of 2 is kept.
    _fade = Fade{target, std::max(earlierRate, std::abs(target - _weight) / seconds)};
}

void ClipState::Advance(float seconds, PassedEvents& passed) {
    const double from = _time;
    _time += static_cast<double>(seconds) * _speed;
    if (_time != from && _clip && !_clip->Events().empty()) {
        CollectEvents(from, _time, passed);
    }
    // Uses plain seconds, not the speed, so a state at speed 0 still fades. It comes after the
    // events because a finished fade-out rewinds the time.
    AdvanceFade(seconds);
}

void ClipState::AdvanceFade(float seconds) {
    if (!_fade) {
        return;
    }
    _weight = MoveTowards(_weight, _fade->target, _fade->rate * seconds);
    if (_weight != _fade->target) {
        return;
    }
    if (IsFadingOut()) {
        Stop();
    }
    _fade.reset();
}

void ClipState::CollectEvents(double from, double to, PassedEvents& passed) {
    const double length = Length();
    const bool isBackward = to < from;
    // Mirroring turns backward play into forward play: in a clip of 2 seconds, going from 1.5 to
    // 1.2 becomes 0.5 to 0.8.
    if (isBackward) {
        from = length - from;
        to = length - to;
    }

    const ClipWrap wrap = Wrap();
    if (wrap == ClipWrap::Once || wrap == ClipWrap::Clamp || length <= 0) {
        // Once past the end nothing fires again; the test for 0 lets a clip of no length fire its
        // events at time 0 once.
        if (from < length || from == 0) {
            CollectPass(*_clip, {from, to, isBackward, true}, *this, passed);
        }
        return;
    }

    // Where a ping-pong turns, the end of one pass is the start of the next, and must count only once.
    const bool turns = wrap == ClipWrap::PingPong;
    const double first = std::floor(from / length);
    for (int i = 0; i < MOST_CYCLES_IN_A_STEP && (first + i) * length < to; ++i) {
        const double start = (first + i) * length;
        const bool isReturning = turns && IsOdd(first + i);
        // A ping-pong of length 1 going from 0.9 to 1.2 gives the passes 0.9 to 1.2 and, backward,
        // -0.1 to 0.2. An event at 1 is left out of the first and fires in the second, as mirrored
        // time 0.
        CollectPass(*_clip, {from - start, to - start, isBackward != isReturning, !turns}, *this, passed);
    }
}

double ClipState::SecondsLeft() const {
    if (!_clip) {
        return 0;
    }
    if (Wrap() != ClipWrap::Once || _speed == 0) {
        return INFINITY;
    }
    // With length 2, time 1.5 and speed 0.5, 1 second is left; at speed -0.5 it is 3. A backward
    // one-shot at time 0 has therefore already ended.
    return (_speed > 0 ? Length() - _time : _time) / std::abs(_speed);
}

bool ClipState::HasEnded() const {
    return SecondsLeft() <= 0;
}

float ClipState::WrappedTime() const {
    const double length = Length();
    const ClipWrap wrap = Wrap();
    if (wrap == ClipWrap::Once || wrap == ClipWrap::Clamp || length <= 0) {
        return static_cast<float>(Clamp(_time, 0.0, length));
    }
    // Rounding down keeps negative times in range: -0.25 in a clip of length 1 lies in cycle -1,
    // at 0.75 for a loop and 0.25 for a ping-pong.
    const double cycle = std::floor(_time / length);
    const double within = _time - cycle * length;
    return static_cast<float>(wrap == ClipWrap::PingPong && IsOdd(cycle) ? length - within : within);
}

bool ClipState::Covers(const Transform& node) const {
    // Masks whose nodes are gone still count as masks, so a state left with only those covers
    // nothing.
    return _masks.empty() ||
           std::ranges::any_of(_masks, [&](Ref<Transform> subtree) { return subtree && node.IsBelow(*subtree); });
}

}  // namespace engine
