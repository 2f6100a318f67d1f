/*
 * Turns an enumeration's table of entries into value lists and maps between a value and its
 * position there, as the untemplated half of the header's templates.
 */
#include "foundation/reflection/EnumUtility.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/runtime/Errors.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

std::vector<int> EnumUtility::ValuesOf(const EnumTable& table) {
    std::vector<int> values;
    std::ranges::transform(table.Entries(), std::back_inserter(values), &EnumTable::Entry::value);
    return values;
}

// The bounds are tested before indexing: with three entries, positions 0 to 2 pass, while -1 and 3
// throw.
int EnumUtility::ValueAt(const EnumTable& table, int position) {
    if (position < 0 || position >= std::ssize(table.Entries())) {
        throw ArgumentRangeError(fmt::format("{} has no member at position {}.", table.Name(), position), "position");
    }
    return table.Entries()[position].value;
}

// An unknown value is logged and gives -1, which ValueAt rejects, so test the result before
// passing it on.
int EnumUtility::PositionOf(const EnumTable& table, int value) {
    const auto entry = std::ranges::find(table.Entries(), value, &EnumTable::Entry::value);
    if (entry == table.Entries().end()) {
        QuexDebug::LogError("Did not find enumvalue: " + table.Format(value) + " in Enum");
        return -1;
    }
    return static_cast<int>(entry - table.Entries().begin());
}

}  // namespace zemlin
