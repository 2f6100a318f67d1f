#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::size_t STEREO = 2;
/// Keeps rounding in the running sum from lifting a peak over the ceiling.
constexpr float MARGIN = 0.999f;

}  // namespace

Limiter::Limiter(int rate)
    : _releaseStep(1 - std::exp(-1 / (RELEASE * static_cast<float>(rate)))),
      _delayed(LOOKAHEAD * STEREO, 0),
      _needed(LOOKAHEAD + 1, 1),
      _held(LOOKAHEAD, 1),
      _heldSum(LOOKAHEAD) {}

float Limiter::Needed(float height) {
    return height > CEILING * MARGIN ? CEILING * MARGIN / height : 1;
}

// Each frame's gain is the mean of the last LOOKAHEAD held gains, and each of those is no more than what any frame of
// the LOOKAHEAD + 1 before it needed. So the frame that leaves the delay now gets a gain that every term allows.
void Limiter::Process(std::span<float> stereo) {
    for (std::size_t frame = 0; frame + 1 < stereo.size(); frame += STEREO) {
        float& left = stereo[frame];
        float& right = stereo[frame + 1];
        _needed[_at % _needed.size()] = Needed(std::max(std::abs(left), std::abs(right)));
        const float hold = *std::ranges::min_element(_needed);

        _gain = std::min(hold, _gain + (1 - _gain) * _releaseStep);
        float& oldest = _held[_at % _held.size()];
        _heldSum += _gain - oldest;
        oldest = _gain;
        const float gain = std::min(1.0f, static_cast<float>(_heldSum / LOOKAHEAD));
        _deepest = std::min(_deepest, gain);

        float* delayed = &_delayed[(_at % LOOKAHEAD) * STEREO];
        const float outLeft = delayed[0] * gain;
        const float outRight = delayed[1] * gain;
        delayed[0] = left;
        delayed[1] = right;
        left = outLeft;
        right = outRight;
        ++_at;
    }
}

}  // namespace engine
