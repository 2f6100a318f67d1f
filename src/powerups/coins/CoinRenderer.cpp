/*
 * Shows a coin in two stages: ToggleRenderers hides it and sets whether it may be drawn, and a
 * later UpdateCoinRenderer switches the renderer and glow on, then spins the coin on the steps
 * after that.
 */
#include "powerups/coins/CoinRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "powerups/pickups/PickupRotate.h"
#include "presentation/effects/Glow.h"

namespace zemlin {

ENGINE_REGISTER(CoinRenderer);

void CoinRenderer::Describe(TypeBuilder<CoinRenderer>& type) {
    type.Base<Component>().Field("_renderer", &CoinRenderer::_renderer).Field("_glow", &CoinRenderer::_glow);
}

void CoinRenderer::WhenCreated() {
    _pickupRotate = Owner().Get<PickupRotate>();
    _transform = Node();
}

void CoinRenderer::ToggleRenderers(bool enabled) {
    if (_renderer) {
        _renderer->SetEnabled(false);
    }
    if (_glow) {
        _glow->SetVisible(false);
    }
    _actualRendering = false;
    _renderersEnabled = enabled;
}

void CoinRenderer::UpdateCoinRenderer(float time, float characterWorldZ, bool isLowPerformance) {
    if (!_renderersEnabled) {
        return;
    }
    if (_actualRendering) {
        if (_pickupRotate) {
            _pickupRotate->PhasedRotate(time);
        }
        return;
    }
    // Distance is tested only until the coin shows. With the runner at z 1000, a coin at 1800
    // waits and one at 1750 appears.
    if (isLowPerformance && _transform->Position().z > characterWorldZ + LowEndDrawDistance) {
        return;
    }
    if (_renderer) {
        _renderer->SetEnabled(true);
    }
    if (_glow) {
        _glow->SetVisible(true);
    }
    _actualRendering = true;
}

}  // namespace zemlin
