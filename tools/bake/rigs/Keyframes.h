#pragma once

#include <optional>
#include <span>

#include "engine/math/HermiteCurve.h"

namespace bake {

/// How a value travels from its key to the next. `Smooth` never overshoots; `FromRest` also sets off at no speed.
ENGINE_ENUM(KeyEase, Smooth, FromRest, Linear, Hold);

struct Keyframe {
    float time = 0;
    float value = 0;
    KeyEase ease = KeyEase::Smooth;
};

/// Works out the slopes. The keys are in order of time, and there is at least one.
///
/// With a period, the curve runs on from the last key into the first without a kink. Keys at both ends of the period
/// may differ, as those of a full turn do.
engine::HermiteCurve CurveThrough(std::span<const Keyframe> keys, std::optional<float> period);

}  // namespace bake
