#pragma once

#include "foundation/values/Variable.h"

namespace zemlin {

enum class Gate { Empty, Low, Med, High, Full };

/// A number within a range, which two thresholds divide into gates.
class GatedValue {
public:
    /// The default value is not clamped.
    GatedValue(float minimumValue, float maximumValue, float defaultValue, std::vector<float> gateValues);

    float MinimumValue() const { return _minimumValue; }
    float MaximumValue() const { return _maximumValue; }

    float Value() const { return _value; }
    void SetValue(float value);

    /// Ascending.
    const std::vector<float>& GateValues() const { return _gateValues; }
    /// Throws unless there are two.
    void SetGateValues(std::vector<float> gateValues);

    zemlin::Gate Gate() const;

    Event<ValueChangedEventArgs> OnValueChanged;

private:
    float _minimumValue;
    float _maximumValue;
    float _value;
    std::vector<float> _gateValues;
};

}  // namespace zemlin
