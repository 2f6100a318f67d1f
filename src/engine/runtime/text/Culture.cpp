/*
 * Resolves a region name to one row of a constant table and holds the row the process currently
 * uses. An exact name wins, then the first row of the same language, and `Named` turns a miss into
 * the invariant row. Rows live as long as the program, so references handed out stay valid after
 * `SetCurrent`, which only swaps an atomic pointer.
 */
#include "engine/runtime/text/Culture.h"

#include <atomic>

#include "engine/runtime/text/Text.h"

namespace engine {

namespace {

using enum DateOrder;

// Takes two bytes in UTF-8, so a group separator has to be handled as text and not as one `char`.
constexpr std::string_view NO_BREAK_SPACE = "\u00A0";

// The first row of a language stands for its other regions too.
// clang-format off
constexpr Culture INVARIANT = {"", ".", ",", MonthFirst, "MM/dd/yyyy", "HH:mm:ss"};
constexpr Culture CULTURES[] = {
    {"en-US", ".", ",",            MonthFirst, "M/d/yyyy",   "h:mm:ss tt"},
    {"en-GB", ".", ",",            DayFirst,   "dd/MM/yyyy", "HH:mm:ss"},
    {"da-DK", ",", ".",            DayFirst,   "dd-MM-yyyy", "HH:mm:ss"},
    {"de-DE", ",", ".",            DayFirst,   "dd.MM.yyyy", "HH:mm:ss"},
    {"de-CH", ".", "'",            DayFirst,   "dd.MM.yyyy", "HH:mm:ss"},
    {"es-ES", ",", ".",            DayFirst,   "dd/MM/yyyy", "H:mm:ss"},
    {"fr-FR", ",", NO_BREAK_SPACE, DayFirst,   "dd/MM/yyyy", "HH:mm:ss"},
    {"id-ID", ",", ".",            DayFirst,   "dd/MM/yyyy", "HH:mm:ss"},
    {"it-IT", ",", ".",            DayFirst,   "dd/MM/yyyy", "HH:mm:ss"},
    {"ja-JP", ".", ",",            YearFirst,  "yyyy/MM/dd", "H:mm:ss"},
    {"ko-KR", ".", ",",            YearFirst,  "yyyy-MM-dd", "HH:mm:ss"},
    {"nl-NL", ",", ".",            DayFirst,   "d-M-yyyy",   "HH:mm:ss"},
    {"pl-PL", ",", NO_BREAK_SPACE, DayFirst,   "dd.MM.yyyy", "HH:mm:ss"},
    {"pt-BR", ",", ".",            DayFirst,   "dd/MM/yyyy", "HH:mm:ss"},
    {"ru-RU", ",", NO_BREAK_SPACE, DayFirst,   "dd.MM.yyyy", "H:mm:ss"},
    {"sv-SE", ",", NO_BREAK_SPACE, YearFirst,  "yyyy-MM-dd", "HH:mm:ss"},
    {"tr-TR", ",", ".",            DayFirst,   "d.MM.yyyy",  "HH:mm:ss"},
    {"zh-CN", ".", ",",            YearFirst,  "yyyy/M/d",   "H:mm:ss"},
};
// clang-format on

constinit std::atomic<const Culture*> current = &INVARIANT;

// Without a hyphen `find` gives `npos`, so a bare "da" comes back whole.
std::string_view LanguageOf(std::string_view name) {
    return name.substr(0, name.find('-'));
}

}  // namespace

const Culture& Culture::Invariant() {
    return INVARIANT;
}

const Culture* Culture::Find(std::string_view name) {
    // Names with an underscore match too: "pt_br" becomes "pt-br", which equals "pt-BR" without
    // regard to case.
    const std::string wanted = Text::Replace(name, "_", "-");
    const Culture* sameLanguage = nullptr;
    for (const Culture& culture : CULTURES) {
        if (Text::EqualsIgnoringCase(culture.name, wanted)) {
            return &culture;
        }
        // Only the first hit is kept while the loop goes on looking for an exact name: "de-AT"
        // ends at "de-DE", but "de-CH" still reaches its own row.
        if (!sameLanguage && Text::EqualsIgnoringCase(LanguageOf(culture.name), LanguageOf(wanted))) {
            sameLanguage = &culture;
        }
    }
    return sameLanguage;
}

const Culture& Culture::Named(std::string_view name) {
    const Culture* culture = Find(name);
    return culture ? *culture : INVARIANT;
}

const Culture& Culture::Current() {
    return *current;
}

void Culture::SetCurrent(std::string_view name) {
    // An unknown name selects the invariant culture; it does not keep the previous one.
    current = &Named(name);
}

}  // namespace engine
