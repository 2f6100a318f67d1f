/*
 * Keeps one shared ColorData and can export its palette as a text swatch. The PALETTE table pairs
 * each palette name with its member, and both Describe and SwatchText walk it, so the registered
 * fields and the exported entries cannot drift apart. SaveAsSwatch takes the text from SwatchText,
 * which builds it entry by entry through AddColorToSwatch, and writes it below the first resource
 * folder.
 */
#include "ui/colors/ColorData.h"

#include <fmt/core.h>

#include "engine/assets/Resources.h"
#include "engine/platform/Files.h"
#include "engine/reflect/TypeBuilder.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(ColorData);

namespace {

// The shared instance, empty until the first call of instance(). Being constant-initialised, it is
// ready before any dynamic initialiser runs.
constinit Ref<ColorData> loaded;

// Ends right after the presets key, so the entries can be appended directly. Entries use the same
// \r\n line ends and are indented to sit beneath that key.
constexpr std::string_view SWATCH_HEADER = "ColorPresetLibrary:\r\n  m_Name: ColorDataSwatch\r\n  m_Presets:\r\n";

/// The palette in its order: the swatch export writes it so.
constexpr struct {
    // Serves both as the registered field name and as the entry's name in the swatch, so renaming
    // it changes both.
    std::string_view name;
    // A pointer to member, so the table holds no colours itself: the value is read from whichever
    // ColorData is being exported.
    Color ColorData::* member;
} PALETTE[] = {
    {"cloud", &ColorData::cloud},
    {"sky", &ColorData::sky},
    {"smurf", &ColorData::smurf},
    {"push", &ColorData::push},
    {"boston", &ColorData::boston},
    {"peacock", &ColorData::peacock},
    {"ocean", &ColorData::ocean},
    {"royale", &ColorData::royale},
    {"midnight", &ColorData::midnight},
    {"scooter", &ColorData::scooter},
    {"bulbasaur", &ColorData::bulbasaur},
    {"turquoise", &ColorData::turquoise},
    {"teal", &ColorData::teal},
    {"pit", &ColorData::pit},
    {"grape", &ColorData::grape},
    {"lime", &ColorData::lime},
    {"grass", &ColorData::grass},
    {"avocado", &ColorData::avocado},
    {"glow", &ColorData::glow},
    {"sun", &ColorData::sun},
    {"yolk", &ColorData::yolk},
    {"orange", &ColorData::orange},
    {"dutch", &ColorData::dutch},
    {"fox", &ColorData::fox},
    {"ruby", &ColorData::ruby},
    {"pigeon", &ColorData::pigeon},
    {"tuna", &ColorData::tuna},
    {"storm", &ColorData::storm},
    {"oxford", &ColorData::oxford},
    {"mint", &ColorData::mint},
    {"spring", &ColorData::spring},
    {"christi", &ColorData::christi},
    {"verdun", &ColorData::verdun},
    {"sand", &ColorData::sand},
    {"desert", &ColorData::desert},
    {"pink", &ColorData::pink},
    {"peach", &ColorData::peach},
    {"safran", &ColorData::safran},
    {"crimson", &ColorData::crimson},
    {"bordeaux", &ColorData::bordeaux},
    {"mahogany", &ColorData::mahogany},
    {"lavender", &ColorData::lavender},
    {"amethyst", &ColorData::amethyst},
    {"white", &ColorData::white},
    {"lightShadow", &ColorData::lightShadow},
    {"stroking", &ColorData::stroking},
    {"chrome", &ColorData::chrome},
    {"slate", &ColorData::slate},
    {"iron", &ColorData::iron},
    {"rock", &ColorData::rock},
    {"smoke", &ColorData::smoke},
    {"blueBlack", &ColorData::blueBlack},
    {"shadow", &ColorData::shadow},
};

}  // namespace

void ColorData::Describe(TypeBuilder<ColorData>& type) {
    type.Base<Asset>();
    // A new palette colour needs a member and a row in PALETTE; without the row it is neither
    // registered here nor exported. The feature colours are registered by hand below, which is
    // what keeps them out of the swatch.
    for (const auto& [name, member] : PALETTE) {
        type.Field(name, member);
    }
    type.Field("stripeColor", &ColorData::stripeColor)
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
    // A failed load falls back to a fresh asset, so callers need not handle a missing resource.
    // The fallback is kept in the same variable, so the load is not tried again for as long as
    // that object lives.
    if (!loaded) {
        loaded = Asset::Create<ColorData>();
    }
    return loaded;
}

std::string ColorData::SwatchText() const {
    std::string swatch(SWATCH_HEADER);
    for (const auto& [name, member] : PALETTE) {
        AddColorToSwatch(swatch, name, this->*member);
    }
    return swatch;
}

// Appends one entry to the caller's string, leaving what is already there. For "sky" with r 0.5, g
// 0.25, b 0.75 and a 0.5 the second line reads "m_Color: {r: 0.5, g: 0.25, b: 0.75, a: 0.5}"; the
// doubled braces in the format print as single ones. The name goes in without quotes or escapes.
void ColorData::AddColorToSwatch(std::string& swatch, std::string_view name, Color color) {
    swatch += fmt::format("  - m_Name: {0}\r\n    m_Color: {{r: {1}, g: {2}, b: {3}, a: {4}}}\r\n", name, color.r,
                          color.g, color.b, color.a);
}

void ColorData::SaveAsSwatch() const {
    const std::vector<std::string>& folders = Resources::SearchFolders();
    // The folder and _swatchPath are joined with no separator, so _swatchPath has to begin with
    // its own slash: "content" gives "content/Editor/ColorDataSwatch.colors". With no search
    // folders the path is _swatchPath alone.
    const std::string dataPath = folders.empty() ? std::string() : folders.front();
    QuexDebug::Log("Created at path: " + dataPath + _swatchPath);
    Files::WriteText(dataPath + _swatchPath, SwatchText());
}

}  // namespace zemlin
