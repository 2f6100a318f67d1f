// `native.sound { ... }`: a mono effect, synthesised from layers. content/kit/sound.lua is its front.

#include <fmt/core.h>

#include "bake/Blame.h"
#include "bake/Extension.h"
#include "bake/sound/Layer.h"
#include "bake/sound/Space.h"
#include "engine/reflect/TypeBuilder.h"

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
        const Layer& layer = effect.layers[index];
        const Signal part = Blaming(fmt::format("Layer {}", index + 1), [&] { return layer.Render(seeds.Bits()); });
        MixInto(signal, part, SamplesIn(layer.at));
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
