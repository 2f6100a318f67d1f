#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The interface's palette of named colours, and the colours of a few features, as the resource "Info/ColorData" sets
/// them. Code that colours a widget takes its colour from here rather than spelling it out.
class ColorData : public Asset {
public:
    static void Describe(TypeBuilder<ColorData>& type);

    static constexpr const char* ResourcePath = "Info/ColorData";

    /// Loaded on first use, and again if it was destroyed. Without the resource every colour is clear black.
    static Ref<ColorData> instance();
    /// The palette is authored data: there is nothing to write back.
    void Save() {}

    /// For artists: writes the palette, in palette order, as a colour-preset library beside the content, to pick
    /// from while authoring. The feature colours are left out.
    void SaveAsSwatch() const;
    /// The preset library's text.
    std::string SwatchText() const;
    static void AddColorToSwatch(std::string& swatch, std::string_view name, Color color);

    // The palette.
    Color cloud;
    Color sky;
    Color smurf;
    Color push;
    Color boston;
    Color peacock;
    Color ocean;
    Color royale;
    Color midnight;
    Color scooter;
    Color bulbasaur;
    Color turquoise;
    Color teal;
    Color pit;
    Color grape;
    Color lime;
    Color grass;
    Color avocado;
    Color glow;
    Color sun;
    Color yolk;
    Color orange;
    Color dutch;
    Color fox;
    Color ruby;
    Color pigeon;
    Color tuna;
    Color storm;
    Color oxford;
    Color mint;
    Color spring;
    Color christi;
    Color verdun;
    Color sand;
    Color desert;
    Color pink;
    Color peach;
    Color safran;
    Color crimson;
    Color bordeaux;
    Color mahogany;
    Color lavender;
    Color amethyst;
    Color white;
    Color lightShadow;
    Color stroking;
    Color chrome;
    Color slate;
    Color iron;
    Color rock;
    Color smoke;
    Color blueBlack;
    Color shadow;

    // Features.
    Color stripeColor;
    Color glowColor;
    Color starParticlesColor;
    Color dailyLetterColorActiveShadow;
    Color dailyLetterColorInactive;
    Color dailyLetterColorInactiveShadow;
    Color wordHuntCurrentDayGradientTop;
    Color wordHuntCurrentDayGradientBottom;
    Color wordHuntBubbleColor;
    Color wordHuntBubbleShadowColor;
    Color myTourFooterColorMain;
    Color myTourFooterColorLight;
    Color myTourFooterColorSelected;

    std::string _swatchPath = "/Editor/ColorDataSwatch.colors";
};

}  // namespace zemlin
