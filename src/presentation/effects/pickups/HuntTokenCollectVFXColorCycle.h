#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/effects/ColorRamp.h"
#include "engine/runtime/Random.h"
#include "presentation/effects/pickups/HuntTokenCollectVFX.h"

namespace zemlin {

/// A hunt token's burst in a colour drawn from a list, each entry a range between two colours.
class HuntTokenCollectVFXColorCycle : public HuntTokenCollectVFX {
public:
    static void Describe(TypeBuilder<HuntTokenCollectVFXColorCycle>& type);

    struct ColorEntry {
        static void Describe(TypeBuilder<ColorEntry>& type);

        Color _minColor = Color::WHITE;
        Color _maxColor = Color::WHITE;
        /// Each particle starts somewhere between the two colours.
        ColorRamp Gradient() const { return ColorRamp::Between(_minColor, _maxColor); }
    };

    static constexpr int SEED_FROM_CLOCK = -1;

    void Setup() override;
    Routine PlayEffect() override;

    std::vector<ColorEntry> _colorEntries;
    int _randomSeed = SEED_FROM_CLOCK;  ///< A fixed seed gives the same colours in every session.

private:
    std::optional<RandomStream> _randomGen;
};

}  // namespace zemlin
