/*
 * Keeps a number within its bounds and tells which of five gates it falls in. SetValue clamps and
 * stores first, then raises the event, so a listener already sees the new value. The gate is
 * worked out on each call, so new thresholds count at once, though they raise no event.
 */
#include "foundation/values/GatedValue.h"

#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Format.h"

namespace zemlin {

namespace {

constexpr std::size_t THRESHOLD_COUNT = 2;

}  // namespace

GatedValue::GatedValue(float minimumValue, float maximumValue, float defaultValue, std::vector<float> gateValues)
    : _minimumValue(minimumValue), _maximumValue(maximumValue), _value(defaultValue) {
    SetGateValues(std::move(gateValues));
}

void GatedValue::SetValue(float value) {
    const float previous = std::exchange(_value, std::max(std::min(value, _maximumValue), _minimumValue));
    // Compared after clamping: pushing a value that is already at the maximum still higher raises
    // nothing.
    if (_value != previous) {
        OnValueChanged.Raise({_value, previous});
    }
}

void GatedValue::SetGateValues(std::vector<float> gateValues) {
    if (gateValues.size() != THRESHOLD_COUNT) {
        throw ArgumentError(Format("GatedValue.GatedValue() gatePercentages.Length of '{0}' must be '{1}'",
                                   gateValues.size(), THRESHOLD_COUNT));
    }
    _gateValues = std::move(gateValues);
    // Gate takes the first threshold as the lower one.
    std::ranges::stable_sort(_gateValues);
}

Gate GatedValue::Gate() const {
    // The bounds are tested before the thresholds. With a range of 0 to 100 and thresholds 30 and
    // 60, 0 is Empty, 29 Low, 30 Med, 60 High and 100 Full.
    if (_value <= _minimumValue) {
        return Gate::Empty;
    }
    if (_value >= _maximumValue) {
        return Gate::Full;
    }
    return _value < _gateValues[0] ? Gate::Low : (_value < _gateValues[1] ? Gate::Med : Gate::High);
}

}  // namespace zemlin
