/*
 * Turns one element of a save comparison, or its number, into the text and icon name of a row.
 * Names and icons come from a single table, which GetName and GetIconName search through Find,
 * while FormatValue and FormatValueWithTitle choose a number format by a switch of their own. An
 * element that a lookup or switch does not cover yields an empty string, not an error. Nothing is
 * kept between calls.
 */
#include "cloud/CloudSaveDecorator.h"

#include <cmath>

#include "data/texts/Strings.h"
#include "engine/runtime/text/Format.h"
#include "foundation/text/DisplayText.h"
#include "foundation/time/CDateTime.h"

namespace zemlin {

namespace {

struct Decoration {
    CloudSaveComparisonElement element;
    const char* textKey;
    const char* icon;
};

// A new element needs a row here for its name and icon, and a case in both format switches for its
// number. LastModifiedTime and DeviceSource have rows only: the switches give them empty text.
constexpr Decoration DECORATIONS[] = {
    {CloudSaveComparisonElement::Multiplier, "CLOUDSAVE_ADVANCED_MULTIPLIER", "ic_multiplier"},
    {CloudSaveComparisonElement::Highscore, "CLOUDSAVE_ADVANCED_HIGHSCORE", "ic_highscore"},
    {CloudSaveComparisonElement::Keys, "CLOUDSAVE_ADVANCED_KEYS", "ic_keys"},
    {CloudSaveComparisonElement::Upgrades, "CLOUDSAVE_ADVANCED_UPGRADES", "ic_upgrades"},
    {CloudSaveComparisonElement::Awards, "CLOUDSAVE_ADVANCED_AWARDS", "ic_awards"},
    {CloudSaveComparisonElement::Characters, "CLOUDSAVE_ADVANCED_CHARACTERS", "ic_character"},
    {CloudSaveComparisonElement::Boards, "CLOUDSAVE_ADVANCED_BOARDS", "ic_boards"},
    {CloudSaveComparisonElement::Outfits, "CLOUDSAVE_ADVANCED_OUTFITS", "ic_character_skins"},
    {CloudSaveComparisonElement::BoardThemes, "CLOUDSAVE_ADVANCED_BOARD_VARIATIONS", "ic_boards_flavour"},
    {CloudSaveComparisonElement::LastModifiedTime, "CLOUDSAVE_ADVANCED_SAVED_LAST", "ic_saved"},
    {CloudSaveComparisonElement::DeviceSource, "CLOUDSAVE_ADVANCED_SAVED_DEVICE", ""},
};

/// Below this a count shows as a dash.
constexpr float SMALLEST_SHOWN = 0.1f;

// The pointer leads into the constant table, so it stays valid; null means that the element has no
// row.
const Decoration* Find(CloudSaveComparisonElement element) {
    for (const Decoration& decoration : DECORATIONS) {
        if (decoration.element == element) {
            return &decoration;
        }
    }
    return nullptr;
}

std::string Number(std::string_view format, double value) {
    return Format(Culture::Current(), format, value);
}

// The name is argument 1 and the number argument 0, so the format string alone decides their
// order.
std::string Titled(std::string_view format, double value, CloudSaveComparisonElement element) {
    return Format(Culture::Current(), format, value, CloudSaveDecorator::GetName(element));
}

}  // namespace

std::string CloudSaveDecorator::GetName(CloudSaveComparisonElement element) {
    const Decoration* decoration = Find(element);
    return decoration ? Strings::Get(decoration->textKey) : std::string();
}

std::string CloudSaveDecorator::GetIconName(CloudSaveComparisonElement element) {
    const Decoration* decoration = Find(element);
    return decoration ? decoration->icon : "";
}

std::string CloudSaveDecorator::FormatDateTime(DateTime utc) {
    // Without this check the subtraction below would report an age of many centuries.
    if (utc == DateTime::Min()) {
        return "-";
    }
    return Format(Strings::Get("CLOUDSAVE_STATS_SAVED_DAYS_AGO"), NicifyTimeString(CDateTime::UtcNow() - utc));
}

std::string CloudSaveDecorator::FormatValue(CloudSaveComparisonElement element, double value) {
    using Element = CloudSaveComparisonElement;
    // The magnitude counts, so 0.05 and -0.05 both become a dash in the cases that look at this
    // flag.
    const bool isNone = std::fabs(value) < SMALLEST_SHOWN;
    switch (element) {
        case Element::Multiplier:
            return Number("x{0:N0}", value);
        case Element::Highscore:
        // Zero stays a number for these two, as it does for the multiplier; the later cases show a
        // dash instead.
        case Element::Characters:
            return Number("{0:N0}", value);
        case Element::Keys:
        case Element::Upgrades:
        case Element::Boards:
        case Element::Outfits:
        case Element::BoardThemes:
            return isNone ? "-" : Number("{0:N0}", value);
        case Element::Awards:
            return isNone ? "-" : Number("{0:N0} %", value);
        default:
            return {};
    }
}

// Unlike FormatValue, this has no dash: zero keys give "0" followed by the title. The high score
// goes without a title.
std::string CloudSaveDecorator::FormatValueWithTitle(CloudSaveComparisonElement element, double value) {
    using Element = CloudSaveComparisonElement;
    switch (element) {
        case Element::Multiplier:
            return Titled("x{0:N0} {1}", value, element);
        case Element::Highscore:
            return Number("{0:N0}", value);
        case Element::Awards:
            return Titled("{0:N0} % {1}", value, element);
        case Element::Keys:
        case Element::Upgrades:
        case Element::Characters:
        case Element::Boards:
        case Element::Outfits:
        case Element::BoardThemes:
            return Titled("{0:N0} {1}", value, element);
        default:
            return {};
    }
}

}  // namespace zemlin
