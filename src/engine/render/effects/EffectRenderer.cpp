/*
 * Keeps one list of the enabled effects and passes frame steps and world shifts on to each. The
 * loops walk that list directly, so an effect must not enable or disable another from inside
 * AdvanceOneFrame or Shift.
 */
#include "engine/render/effects/EffectRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"

namespace engine {

namespace {

constinit FirstUse<std::vector<EffectRenderer*>> running;

}  // namespace

ENGINE_REGISTER(EffectRenderer);

void EffectRenderer::Describe(TypeBuilder<EffectRenderer>& type) {
    type.Base<Renderer>();
}

void EffectRenderer::AdvanceAll() {
    for (EffectRenderer* effect : *running) {
        effect->AdvanceOneFrame();
    }
}

void EffectRenderer::ShiftAll(Vec3 offset) {
    for (EffectRenderer* effect : *running) {
        effect->Shift(offset);
    }
}

void EffectRenderer::WhenEnabled() {
    Renderer::WhenEnabled();
    running->push_back(this);
}

void EffectRenderer::WhenDisabled() {
    Renderer::WhenDisabled();
    std::erase(*running, this);
}

}  // namespace engine
