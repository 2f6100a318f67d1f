#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// Keeps a stereo mix under a ceiling, however many sounds meet at once. It looks a little ahead, so the gain has
/// already come down smoothly when a peak arrives, and lets it back up over the release time: a sum that stays under
/// the ceiling passes unchanged, only later by `LOOKAHEAD` samples.
class Limiter {
public:
    static constexpr std::size_t LOOKAHEAD =
        48;  ///< Samples, about a millisecond. Shorter ramps crackle; longer ones delay every sound.
    static constexpr float CEILING = 0.85f;  ///< Of full scale: a little room for what a device's converter adds.
    static constexpr float RELEASE = 0.15f;  ///< Seconds to recover most of the way. Much faster pumps audibly.

    explicit Limiter(int rate);

    /// Left and right alternating, changed in place.
    void Process(std::span<float> stereo);

    /// The lowest gain applied so far, 1 if it has never had to act.
    float DeepestGain() const { return _deepest; }

private:
    /// The gain that a frame of this height needs.
    static float Needed(float height);

    float _releaseStep;
    std::vector<float> _delayed;  ///< The last frames, left and right, as a ring.
    std::vector<float> _needed;   ///< What each of the last frames needed, as a ring.
    std::vector<float> _held;     ///< The gains after the hold and release, the box filter's window, as a ring.
    std::size_t _at = 0;
    double _heldSum;
    float _gain = 1;
    float _deepest = 1;
};

}  // namespace engine
