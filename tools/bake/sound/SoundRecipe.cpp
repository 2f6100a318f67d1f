// `native.sound { ... }`: a mono effect, synthesised from layers; `native.sound_takes { takes = { ... } }`: several
// takes of one, in a clip that plays them in turn. content/kit/sound.lua is their front.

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
    // Each layer draws one seed from this stream, in order. The same effect seed therefore gives
    // the same noises again, and a layer added at the end leaves the seeds of those before it
    // alone.
    RandomStream seeds(effect.seed);
    for (std::size_t index = 0; index < effect.layers.size(); ++index) {
        const Layer& layer = effect.layers[index];
        const Signal part = Blaming(fmt::format("Layer {}", index + 1), [&] { return layer.Render(seeds.Bits()); });
        // Layers may overlap or leave gaps: each is added from its own `at`, and the signal grows
        // to fit.
        MixInto(signal, part, SamplesIn(layer.at));
    }
    return signal;
}

struct Takes {
    static void Describe(TypeBuilder<Takes>& type) { type.Field("takes", &Takes::takes).Field("peak", &Takes::peak); }

    std::vector<Effect> takes;
    float peak = 0.8f;
};

// The echo comes first, so that its repeats sound in the room as well. Both may lengthen the
// signal; for a loop, FinishClip folds what goes beyond it back over the start.
Signal Render(const Effect& effect) {
    RequireWithin("loop", effect.loop, 0, 30);
    Signal signal = MixLayers(effect);
    effect.echo.Apply(signal);
    effect.reverb.Apply(signal);
    return signal;
}

Value MakeSound(Job&, const Value& table) {
    const auto effect = ReadAs<Effect>(table);
    // A single channel, as an effect is mono.
    return FinishClip({Render(effect)}, effect.loop, effect.peak);
}

Value MakeTakes(Job&, const Value& table) {
    const auto takes = ReadAs<Takes>(table);
    RequireWithin("number of takes", static_cast<int>(takes.takes.size()), 1, 16);
    std::vector<Signal> signals;
    for (std::size_t index = 0; index < takes.takes.size(); ++index) {
        const Effect& take = takes.takes[index];
        // FinishTakes trims or pads the takes to a common length and knows nothing of loops, so an
        // exact loop length would be lost.
        if (take.loop > 0) {
            throw FormatError("A sound that loops has one take.");
        }
        // Takes are numbered from 1 in messages, as layers are.
        signals.push_back(Blaming(fmt::format("Take {}", index + 1), [&] { return Render(take); }));
    }
    // The level comes from the `peak` of the whole set; that of each take is not used.
    return FinishTakes(std::move(signals), takes.peak);
}

const Extension SOUND(Recipe{"sound", &MakeSound});
const Extension TAKES(Recipe{"sound_takes", &MakeTakes});

}  // namespace
}  // namespace bake
