#pragma once

#include <numbers>
#include <string_view>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/reflect/Value.h"

namespace bake {

using namespace engine;

inline constexpr int SAMPLE_RATE = SoundClip::USUAL_RATE;
inline constexpr double CYCLE = 2 * std::numbers::pi;

/// One channel of a sound in the making.
using Signal = std::vector<float>;

std::size_t SamplesIn(double seconds);

/// Throws a `FormatError` that names the entry.
void RequireWithin(std::string_view entry, double value, double lowest, double highest);

/// Adds `part`, starting at that sample, and lengthens `whole` as needed.
void MixInto(Signal& whole, const Signal& part, std::size_t start = 0, float gain = 1);

/// Turns what was rendered into a `SoundClip`'s description, with its highest value at `peak`.
///
/// A loop is cut to exactly `loopSeconds`, and whatever rang on beyond that is laid over its start, so that it joins
/// without a seam. With 0 the sound ends where it has died away. A long one is compressed.
Value FinishClip(std::vector<Signal> channels, double loopSeconds, float peak);
/// Mono takes of one sound, made as long as the longest and scaled together, so that their loudest value is `peak`.
Value FinishTakes(std::vector<Signal> takes, float peak);

}  // namespace bake
