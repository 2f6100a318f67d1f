#pragma once

#include "engine/assets/Asset.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Transform;
}

namespace zemlin {

/// An effect that a theme adds around the runner, such as falling snow.
class ThemeEffect : public Asset {
public:
    static void Describe(TypeBuilder<ThemeEffect>& type);

    virtual void Initialize(Transform& root) = 0;
    virtual void UpdateEffect() = 0;
};

}  // namespace zemlin
