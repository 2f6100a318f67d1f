#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Renderer;
}

namespace zemlin {

class Glow;
class PickupRotate;

/// Draws and spins a coin. A coin that may be drawn shows from the next coin step, and on slow phones only once the
/// runner is near.
class CoinRenderer : public Component {
public:
    static void Describe(TypeBuilder<CoinRenderer>& type);

    /// Units ahead of the runner within which a slow phone draws a coin.
    static constexpr float LowEndDrawDistance = 750;

    /// Hides the coin now; with true, lets the next step show it.
    void ToggleRenderers(bool enabled);
    void UpdateCoinRenderer(float time, float characterWorldZ, bool isLowPerformance);

    bool IsDrawn() const { return _actualRendering; }

private:
    void WhenCreated() override;

    Ref<engine::Renderer> _renderer;
    Ref<Glow> _glow;
    Ref<PickupRotate> _pickupRotate;
    Ref<Transform> _transform;
    bool _renderersEnabled = false;
    bool _actualRendering = false;
};

}  // namespace zemlin
