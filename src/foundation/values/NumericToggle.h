/*
 * Holds a number, a switch and a message along with the original of each, so that a tuned setting
 * can be put back. The base class has the parts that do not depend on the number's type and asks
 * IsOriginalValue whether the message should show; the template supplies the number and the
 * answer. SetValue triggers that question, while writing to the public fields does not.
 */
#pragma once

#include <string>

namespace zemlin {

class IChangeable {
public:
    virtual ~IChangeable() = default;
    virtual void OnChanged() = 0;
};

/// A switchable number for a tuning tool, with a note that shows while the number is as it began.
class NumericToggle : public IChangeable {
public:
    static constexpr const char* DefaultMessage = "(Default)";
    static constexpr int UnsetInt = -1;

    virtual bool IsOriginalValue() const = 0;
    void OnChanged() override { ShowInspectorMessage = IsOriginalValue(); }

    bool IsEnabled = false;
    bool IsEnabledOriginal = false;
    std::string InspectorMessage;
    std::string InspectorMessageOriginal;
    bool ShowInspectorMessage = false;
};

template <class Number>
class NumericToggleOf : public NumericToggle {
public:
    // The int -1 converts to the number's type, so a float toggle starts at -1.0, switched off.
    NumericToggleOf() : NumericToggleOf(UnsetInt, false, DefaultMessage) {}
    NumericToggleOf(Number value, bool isEnabled, const std::string& inspectorMessage) {
        Initialize(value, isEnabled, inspectorMessage);
    }

    /// Sets the originals too.
    void Initialize(Number value, bool isEnabled, const std::string& message) {
        _valueOriginal = value;
        IsEnabledOriginal = isEnabled;
        InspectorMessageOriginal = message;
        // Needs the originals in place, since it copies them into the current values.
        Reset();
    }

    Number Value() const { return _value; }
    void SetValue(Number value) {
        _value = value;
        // Comes after the assignment, because it compares the stored number with the original.
        OnChanged();
    }

    // Looks at the number alone; a changed switch or message makes no difference.
    bool IsOriginalValue() const override { return _value == _valueOriginal; }

    void Reset() {
        _value = _valueOriginal;
        IsEnabled = IsEnabledOriginal;
        InspectorMessage = InspectorMessageOriginal;
    }
    void SoftReset() { Reset(); }

private:
    Number _value = 0;
    Number _valueOriginal = 0;
};

using NumericFloatToggle = NumericToggleOf<float>;
using NumericIntToggle = NumericToggleOf<int>;

}  // namespace zemlin
