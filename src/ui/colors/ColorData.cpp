#include "ui/colors/ColorData.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(ColorData);

namespace {

constinit Ref<ColorData> loaded;

}  // namespace

void ColorData::Describe(TypeBuilder<ColorData>& type) {
    type.Base<Asset>()
        .Field("cloud", &ColorData::cloud)
        .Field("sky", &ColorData::sky)
        .Field("smurf", &ColorData::smurf)
        .Field("push", &ColorData::push)
        .Field("boston", &ColorData::boston)
        .Field("peacock", &ColorData::peacock)
        .Field("ocean", &ColorData::ocean)
        .Field("royale", &ColorData::royale)
        .Field("midnight", &ColorData::midnight)
        .Field("scooter", &ColorData::scooter)
        .Field("bulbasaur", &ColorData::bulbasaur)
        .Field("turquoise", &ColorData::turquoise)
        .Field("teal", &ColorData::teal)
        .Field("pit", &ColorData::pit)
        .Field("grape", &ColorData::grape)
        .Field("lime", &ColorData::lime)
        .Field("grass", &ColorData::grass)
        .Field("avocado", &ColorData::avocado)
        .Field("glow", &ColorData::glow)
        .Field("sun", &ColorData::sun)
        .Field("yolk", &ColorData::yolk)
        .Field("orange", &ColorData::orange)
        .Field("dutch", &ColorData::dutch)
        .Field("fox", &ColorData::fox)
        .Field("ruby", &ColorData::ruby)
        .Field("pigeon", &ColorData::pigeon)
        .Field("tuna", &ColorData::tuna)
        .Field("storm", &ColorData::storm)
        .Field("oxford", &ColorData::oxford)
        .Field("mint", &ColorData::mint)
        .Field("spring", &ColorData::spring)
        .Field("christi", &ColorData::christi)
        .Field("verdun", &ColorData::verdun)
        .Field("sand", &ColorData::sand)
        .Field("desert", &ColorData::desert)
        .Field("pink", &ColorData::pink)
        .Field("peach", &ColorData::peach)
        .Field("safran", &ColorData::safran)
        .Field("crimson", &ColorData::crimson)
        .Field("bordeaux", &ColorData::bordeaux)
        .Field("mahogany", &ColorData::mahogany)
        .Field("lavender", &ColorData::lavender)
        .Field("amethyst", &ColorData::amethyst)
        .Field("white", &ColorData::white)
        .Field("lightShadow", &ColorData::lightShadow)
        .Field("stroking", &ColorData::stroking)
        .Field("chrome", &ColorData::chrome)
        .Field("slate", &ColorData::slate)
        .Field("iron", &ColorData::iron)
        .Field("rock", &ColorData::rock)
        .Field("smoke", &ColorData::smoke)
        .Field("blueBlack", &ColorData::blueBlack)
        .Field("shadow", &ColorData::shadow)
        .Field("stripeColor", &ColorData::stripeColor)
        .Field("glowColor", &ColorData::glowColor)
        .Field("starParticlesColor", &ColorData::starParticlesColor)
        .Field("dailyLetterColorActiveShadow", &ColorData::dailyLetterColorActiveShadow)
        .Field("dailyLetterColorInactive", &ColorData::dailyLetterColorInactive)
        .Field("dailyLetterColorInactiveShadow", &ColorData::dailyLetterColorInactiveShadow)
        .Field("wordHuntCurrentDayGradientTop", &ColorData::wordHuntCurrentDayGradientTop)
        .Field("wordHuntCurrentDayGradientBottom", &ColorData::wordHuntCurrentDayGradientBottom)
        .Field("wordHuntBubbleColor", &ColorData::wordHuntBubbleColor)
        .Field("wordHuntBubbleShadowColor", &ColorData::wordHuntBubbleShadowColor)
        .Field("myTourFooterColorMain", &ColorData::myTourFooterColorMain)
        .Field("myTourFooterColorLight", &ColorData::myTourFooterColorLight)
        .Field("myTourFooterColorSelected", &ColorData::myTourFooterColorSelected)
        .Field("_swatchPath", &ColorData::_swatchPath);
}

Ref<ColorData> ColorData::instance() {
    if (!loaded) {
        loaded = Resources::Load<ColorData>(ResourcePath);
    }
    if (!loaded) {
        loaded = Asset::Create<ColorData>();
    }
    return loaded;
}

}  // namespace zemlin
