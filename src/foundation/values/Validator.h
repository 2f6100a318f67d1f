#pragma once

namespace zemlin {

template <class T>
class Validator {
public:
    virtual ~Validator() = default;

    virtual bool IsValid(const T& value) const = 0;
    /// The value, made valid.
    virtual T Validate(const T& value) const = 0;

    bool IsEnabled = true;
};

}  // namespace zemlin
