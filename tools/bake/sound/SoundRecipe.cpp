// `native.sound { ... }`: a mono effect, synthesised from layers. content/kit/sound.lua is its front.

#include <fmt/core.h>

#include "bake/Extension.h"
#include "bake/sound/Layer.h"
#include "bake/sound/Space.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"

namespace bake {
namespace {

struct Effect {
    static void Describe(TypeBuilder<Effect>& type) {
        type.Field("layers", &Effect::layers)
            .Field("echo", &Effect::echo)
            .Field("reverb", &Effect::reverb)
            .Field("loop", &Effect::loop)
            .Field("peak", &Effect::peak)
            .Field("seed", &Effect::seed);
    }

    std::vector<Layer> layers;
    Echo echo;
    Reverb reverb;
    double loop = 0;  ///< Seconds; 0 for a sound that plays once.
    float peak = 0.8f;
    int seed = 0;  ///< Another one gives another take of the same noises.
};

Signal MixLayers(const Effect& effect) {
    Signal signal;
    RandomStream seeds(effect.seed);
    for (std::size_t index = 0; index < effect.layers.size(); ++index) {
        try {
            const Signal part = effect.layers[index].Render(seeds.Bits());
            MixInto(signal, part, SamplesIn(effect.layers[index].at));
        } catch (const FormatError& error) {
            throw FormatError(fmt::format("Layer {}: {}", index + 1, error.what()));
        }
    }
    return signal;
}

Value MakeSound(Job&, const Value& table) {
    const auto effect = ReadAs<Effect>(table);
    RequireWithin("loop", effect.loop, 0, 30);
    Signal signal = MixLayers(effect);
    effect.echo.Apply(signal);
    effect.reverb.Apply(signal);
    return FinishClip({std::move(signal)}, effect.loop, effect.peak);
}

const Extension SOUND(Recipe{"sound", &MakeSound});

}  // namespace
}  // namespace bake
