#include "ui/colors/ColorData.h"

#include <fmt/core.h>

#include "engine/assets/Resources.h"
#include "engine/platform/Files.h"
#include "engine/reflect/TypeBuilder.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(ColorData);

namespace {

constinit Ref<ColorData> loaded;

constexpr std::string_view SWATCH_HEADER = "ColorPresetLibrary:\r\n  m_Name: ColorDataSwatch\r\n  m_Presets:\r\n";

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

std::string ColorData::SwatchText() const {
    const std::pair<std::string_view, const Color&> palette[] = {
        {"cloud", cloud},
        {"sky", sky},
        {"smurf", smurf},
        {"push", push},
        {"boston", boston},
        {"peacock", peacock},
        {"ocean", ocean},
        {"royale", royale},
        {"midnight", midnight},
        {"scooter", scooter},
        {"bulbasaur", bulbasaur},
        {"turquoise", turquoise},
        {"teal", teal},
        {"pit", pit},
        {"grape", grape},
        {"lime", lime},
        {"grass", grass},
        {"avocado", avocado},
        {"glow", glow},
        {"sun", sun},
        {"yolk", yolk},
        {"orange", orange},
        {"dutch", dutch},
        {"fox", fox},
        {"ruby", ruby},
        {"pigeon", pigeon},
        {"tuna", tuna},
        {"storm", storm},
        {"oxford", oxford},
        {"mint", mint},
        {"spring", spring},
        {"christi", christi},
        {"verdun", verdun},
        {"sand", sand},
        {"desert", desert},
        {"pink", pink},
        {"peach", peach},
        {"safran", safran},
        {"crimson", crimson},
        {"bordeaux", bordeaux},
        {"mahogany", mahogany},
        {"lavender", lavender},
        {"amethyst", amethyst},
        {"white", white},
        {"lightShadow", lightShadow},
        {"stroking", stroking},
        {"chrome", chrome},
        {"slate", slate},
        {"iron", iron},
        {"rock", rock},
        {"smoke", smoke},
        {"blueBlack", blueBlack},
        {"shadow", shadow},
    };
    std::string swatch(SWATCH_HEADER);
    for (const auto& [name, color] : palette) {
        AddColorToSwatch(swatch, name, color);
    }
    return swatch;
}

void ColorData::AddColorToSwatch(std::string& swatch, std::string_view name, Color color) {
    swatch += fmt::format("  - m_Name: {0}\r\n    m_Color: {{r: {1}, g: {2}, b: {3}, a: {4}}}\r\n", name, color.r,
                          color.g, color.b, color.a);
}

void ColorData::SaveAsSwatch() const {
    const std::vector<std::string>& folders = Resources::SearchFolders();
    const std::string dataPath = folders.empty() ? std::string() : folders.front();
    QuexDebug::Log("Created at path: " + dataPath + _swatchPath);
    Files::WriteText(dataPath + _swatchPath, SwatchText());
}

}  // namespace zemlin
