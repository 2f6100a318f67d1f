#pragma once

#include <cstdint>
#include <span>

#include "engine/runtime/Bytes.h"

namespace bake {

using namespace engine;

/// Samples longer than this are kept compressed: the pieces of music. Effects stay as they are, ready to play.
inline constexpr double LONGEST_UNCOMPRESSED = 10;  ///< Seconds.

/// An Ogg Vorbis stream of those 16-bit samples, channels alternating, that a `SoundStream` decodes. The same samples
/// always give the same bytes.
Bytes Compress(std::span<const std::int16_t> values, int channels, int rate);

}  // namespace bake
