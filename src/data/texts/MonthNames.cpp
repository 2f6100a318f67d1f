/*
 * Finds a month's short name in a fixed table with one row per language. The culture's region is
 * ignored, and a language without a row gets the first one, so the English row must stay on top.
 */
#include "data/texts/MonthNames.h"

#include "engine/runtime/text/Text.h"

namespace zemlin {

namespace {

struct MonthNames {
    std::string_view language;
    std::string_view names[12];
};

// The first row also serves every language that has no row.
// clang-format off
constexpr MonthNames MONTH_NAMES[] = {
    {"en", {"Jan",   "Feb",   "Mar",  "Apr",  "May", "Jun",  "Jul",   "Aug",  "Sep",   "Oct",  "Nov",  "Dec"}},
    {"de", {"Jan.",  "Feb.",  "März", "Apr.", "Mai", "Juni", "Juli",  "Aug.", "Sept.", "Okt.", "Nov.", "Dez."}},
    {"es", {"ene",   "feb",   "mar",  "abr",  "may", "jun",  "jul",   "ago",  "sept",  "oct",  "nov",  "dic"}},
    {"fr", {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."}},
    {"it", {"gen",   "feb",   "mar",  "apr",  "mag", "giu",  "lug",   "ago",  "set",   "ott",  "nov",  "dic"}},
    {"pt", {"jan",   "fev",   "mar",  "abr",  "mai", "jun",  "jul",   "ago",  "set",   "out",  "nov",  "dez"}},
};
// clang-format on

}  // namespace

std::string_view AbbreviatedMonthName(const Culture& culture, int month) {
    // "pt-BR" gives "pt". Without a hyphen `find` returns `npos`, and `substr` then takes the
    // whole name.
    const std::string_view language = culture.name.substr(0, culture.name.find('-'));
    for (const MonthNames& row : MONTH_NAMES) {
        if (Text::EqualsIgnoringCase(row.language, language)) {
            // Months count from 1 and the array from 0: month 3 in French reads `names[2]`,
            // "mars". The range isn't checked here.
            return row.names[month - 1];
        }
    }
    return MONTH_NAMES[0].names[month - 1];
}

}  // namespace zemlin
