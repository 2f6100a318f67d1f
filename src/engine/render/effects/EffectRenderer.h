#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A renderer that leaves things behind in the world as time passes: particles and trails. It runs only while it is
/// enabled and active, drawn or not, and is wiped when that ends.
class EffectRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<EffectRenderer>& type);

    /// For the frame: advances every running effect.
    static void AdvanceAll();

    /// Moves what every running effect has left in the world. Call it when the whole world is moved by `offset`.
    static void ShiftAll(Vec3 offset);
    /// The same for this one alone.
    virtual void Shift(Vec3 offset) = 0;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    virtual void AdvanceOneFrame() = 0;
};

}  // namespace engine
