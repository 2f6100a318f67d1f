#pragma once

#include "foundation/UsingEngine.h"

namespace engine {
class Transform;
}

namespace zemlin {

class Placeholder;

/// A component beside a placeholder that readies each instance the placeholder spawns.
class IPlaceholderInitializer {
public:
    virtual void Initialize(Placeholder& parent, Transform& spawned) = 0;

protected:
    ~IPlaceholderInitializer() = default;
};

}  // namespace zemlin
