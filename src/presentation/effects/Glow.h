#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class MeshRenderer;
}

namespace zemlin {

/// The halo around a coin or a pickup. A coin's is taken away on the slowest devices, where so many of them cost too
/// much; `SetVisible` then does nothing.
class Glow : public Component {
public:
    static void Describe(TypeBuilder<Glow>& type);

    /// Shows or hides its renderer, and itself with it.
    void SetVisible(bool visible);

    bool DebugGlow() const { return _debugGlow; }
    /// Shrinks the object and everything below it to nothing while off, for comparing frames with and without.
    void SetDebugGlow(bool on);

private:
    void WhenCreated() override;

    Ref<engine::MeshRenderer> meshRenderer;
    bool _debugGlow = true;
};

}  // namespace zemlin
