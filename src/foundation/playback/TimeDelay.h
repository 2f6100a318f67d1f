#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Tells another component how long to wait.
class BaseTimeDelay : public Component {
public:
    /// Seconds.
    virtual float delay() const = 0;
};

/// A new random delay at each read.
class RandomTimeDelay : public BaseTimeDelay {
public:
    static void Describe(TypeBuilder<RandomTimeDelay>& type);

    float delay() const override;

private:
    float _minTimeDelay = 0;
    float _maxTimeDelay = 0;
};

}  // namespace zemlin
