/*
 * Drives a glow and a set of particle emitters as one effect. `WhenStarted` silences the emitters,
 * collects the glow materials with their colours and darkens them. `StartEffect` and `StopEffect`
 * act on the particles at once but only set the direction of the glow, which `EachFrame` then
 * moves step by step and `ApplyGlow` writes to the materials.
 */
#include "meta/rewards/SuperMysteryBoxEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zemlin {

ENGINE_REGISTER(SuperMysteryBoxEffect);

void SuperMysteryBoxEffect::Describe(TypeBuilder<SuperMysteryBoxEffect>& type) {
    type.Base<Component>()
        .Field("particleSystems", &SuperMysteryBoxEffect::particleSystems)
        .Field("glowRenderers", &SuperMysteryBoxEffect::glowRenderers);
}

void SuperMysteryBoxEffect::WhenStarted() {
    // Only `StartEffect` plays them, also after the effect has been hidden and shown again.
    for (const Ref<ParticleEmitter>& particles : particleSystems) {
        if (particles) {
            particles->Settings().playsWhenEnabled = false;
            particles->Stop();
        }
    }
    for (const Ref<Renderer>& renderer : glowRenderers) {
        // A missing renderer still adds an entry to both lists, since `ApplyGlow` pairs material
        // and colour by index.
        const Ref<Material> material = renderer ? renderer->OwnMaterial() : nullptr;
        _glowMaterials.push_back(material);
        _glowBaseColors.push_back(material ? material->GetColor(GLOW_MATERIAL_COLOR_NAME) : Color::CLEAR);
    }
    ApplyGlow();
}

void SuperMysteryBoxEffect::EachFrame() {
    const float step = GLOW_ANI_SPEED * Time::Delta();
    // Clamping lands exactly on 0 or 1, so a finished fade falls through to the return and the
    // materials are left alone. A reversal midway continues from the current factor, without a
    // jump.
    if (_glowShouldBeOn && _glowAniFactor < 1) {
        _glowAniFactor = std::min(1.0f, _glowAniFactor + step);
    } else if (!_glowShouldBeOn && _glowAniFactor > 0) {
        _glowAniFactor = std::max(0.0f, _glowAniFactor - step);
    } else {
        return;
    }
    ApplyGlow();
}

void SuperMysteryBoxEffect::ApplyGlow() {
    // The half turn added to the angle makes the curve start dark: factor 0 gives 0, 0.25 about
    // 0.15, 0.5 gives 0.5 and 1 gives 1, slow at both ends.
    const float strength =
        0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * _glowAniFactor + std::numbers::pi_v<float>);
    for (std::size_t index = 0; index < _glowMaterials.size(); ++index) {
        if (_glowMaterials[index]) {
            // Scales the stored colour, not the material's current one, which would lose its hue
            // for good once it had been dark.
            _glowMaterials[index]->SetColor(GLOW_MATERIAL_COLOR_NAME, _glowBaseColors[index] * strength);
        }
    }
}

void SuperMysteryBoxEffect::StartEffect() {
    // A repeated start must not play the emitters again.
    if (_isRendering) {
        return;
    }
    _isRendering = true;
    _glowShouldBeOn = true;
    for (const Ref<ParticleEmitter>& particles : particleSystems) {
        if (particles) {
            particles->Play();
        }
    }
}

void SuperMysteryBoxEffect::StopEffect() {
    // `isRendering` turns false right away, though the glow may take up to two more seconds to
    // fade.
    _isRendering = false;
    _glowShouldBeOn = false;
    for (const Ref<ParticleEmitter>& particles : particleSystems) {
        if (particles) {
            particles->Stop();
        }
    }
}

void SuperMysteryBoxEffect::SetVisible(bool visible) {
    Owner().SetActive(visible);
}

void SuperMysteryBoxEffect::FastForwardEffect(float time) {
    // Advances the particles only; the glow keeps its factor.
    for (const Ref<ParticleEmitter>& particles : particleSystems) {
        if (particles) {
            particles->Simulate(time);
        }
    }
}

}  // namespace zemlin
