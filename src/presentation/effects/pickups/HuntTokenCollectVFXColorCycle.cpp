/*
 * Plays a token's burst after giving the emitter a colour range drawn at random from a list.
 * `Setup` makes the random stream and `PlayEffect` draws from it, so successive bursts move along
 * one sequence.
 */
#include "presentation/effects/pickups/HuntTokenCollectVFXColorCycle.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/effects/ParticleEmitter.h"

namespace zemlin {

ENGINE_REGISTER(HuntTokenCollectVFXColorCycle);

void HuntTokenCollectVFXColorCycle::ColorEntry::Describe(TypeBuilder<ColorEntry>& type) {
    type.Field("_minColor", &ColorEntry::_minColor).Field("_maxColor", &ColorEntry::_maxColor);
}

void HuntTokenCollectVFXColorCycle::Describe(TypeBuilder<HuntTokenCollectVFXColorCycle>& type) {
    type.Namespace("Quex.Zemlin.Visuals")
        .Base<HuntTokenCollectVFX>()
        .Field("_colorEntries", &HuntTokenCollectVFXColorCycle::_colorEntries)
        .Field("_randomSeed", &HuntTokenCollectVFXColorCycle::_randomSeed);
}

void HuntTokenCollectVFXColorCycle::Setup() {
    // Running this again with a fixed seed starts the same sequence of colours over.
    _randomGen =
        _randomSeed == SEED_FROM_CLOCK ? RandomStream() : RandomStream(static_cast<std::uint64_t>(_randomSeed));
}

// Has no wait in it, so it ends in the step that starts it. Without an emitter or any entries it
// plays nothing.
Routine HuntTokenCollectVFXColorCycle::PlayEffect() {
    if (!_particleSystem || _colorEntries.empty()) {
        co_return;
    }
    if (!_randomGen) {
        Setup();
    }
    // Three entries give an index from 0 to 2; the same one may come twice in a row.
    const int index = _randomGen->Between(0, static_cast<int>(_colorEntries.size()));
    ParticleSettings& settings = _particleSystem->Settings();
    settings.startColor = _colorEntries[static_cast<std::size_t>(index)].Gradient();
    settings.randomStartColor = true;
    _particleSystem->Play();
}

}  // namespace zemlin
