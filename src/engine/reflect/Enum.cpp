/*
 * Builds the name table of an enumeration and looks it up in both directions. The constructor runs
 * the probes to learn the values, pairs them with names cut from the member list, and keeps the
 * pairs in two orders: by unsigned value for formatting and by name for parsing. Entry names are
 * views into the member list, so that text must outlive the table.
 */
#include "engine/reflect/Enum.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Ascii.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"

namespace engine {

namespace {

/// Where the probes of the table that this thread is building report to.
thread_local std::vector<int>* probedValues = nullptr;

bool IsNameCharacter(char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_';
}

/// Takes the text up to the next comma outside parentheses off the front of `rest`.
std::string_view TakeItem(std::string_view& rest) {
    std::size_t end = 0;
    // Commas within parentheses do not split: "A = F(1, 2), B" yields "A = F(1, 2)", then "B".
    for (int depth = 0; end < rest.size() && (depth > 0 || rest[end] != ','); ++end) {
        depth += (rest[end] == '(') - (rest[end] == ')');
    }
    const std::string_view item = rest.substr(0, end);
    // The last item has no comma after it, and removing more than is left would be undefined.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return Text::Trimmed(item);
}

unsigned UnsignedValue(const EnumTable::Entry& entry) {
    return static_cast<unsigned>(entry.value);
}

}  // namespace

// Counts as C++ does: the first member is 0, later ones are one more than their predecessor. After
// `Left = -1` come 0 and 1. Probes may only be made while the constructor below has `probedValues`
// set.
EnumTable::Probe::Probe() : Probe(probedValues->empty() ? 0 : probedValues->back() + 1) {}

EnumTable::Probe::Probe(int value) : _value(value) {
    probedValues->push_back(value);
}

EnumTable::EnumTable(std::string_view name, std::string_view memberList, bool isFlags, void (*declareProbes)())
    : _name(name), _isFlags(isFlags) {
    std::vector<int> values;
    probedValues = &values;
    declareProbes();
    probedValues = nullptr;

    for (const int value : values) {
        const std::string_view declaration = TakeItem(memberList);
        // Probes report in declaration order, so the n-th value belongs to the n-th item. "Left =
        // -1" is cut to "Left" at the space.
        _byValue.push_back({{declaration.begin(), std::ranges::find_if_not(declaration, IsNameCharacter)}, value});
    }
    _byName = _byValue;
    // Stable sorting keeps members of equal value in declaration order, so `FindValue` returns the
    // first declared.
    std::ranges::stable_sort(_byValue, {}, UnsignedValue);
    std::ranges::stable_sort(_byName, CaseBlindLess(), &Entry::name);
}

std::string EnumTable::Format(int value) const {
    if (const Entry* entry = FindValue(value)) {
        return std::string(entry->name);
    }
    return _isFlags ? FormatFlags(value) : std::to_string(value);
}

std::optional<int> EnumTable::TryParse(std::string_view text, bool ignoreCase) const {
    text = Text::Trimmed(text);
    if (const std::optional<int> number = TryParseNumber<int>(text)) {
        return number;
    }
    // `TakeItem` swallows a comma at the end, so "Left," would otherwise pass as "Left".
    if (text.empty() || text.ends_with(',')) {
        return std::nullopt;
    }
    int combined = 0;
    while (!text.empty()) {
        const Entry* entry = FindName(TakeItem(text), ignoreCase);
        if (!entry) {
            return std::nullopt;
        }
        combined |= entry->value;
    }
    return combined;
}

int EnumTable::Parse(std::string_view text, bool ignoreCase) const {
    if (const std::optional<int> value = TryParse(text, ignoreCase)) {
        return *value;
    }
    throw ArgumentError(fmt::format("'{}' is not a member of {}.", text, _name), "text");
}

const EnumTable::Entry* EnumTable::FindValue(int value) const {
    // The key must be compared as in the sort: -1 counts as 4294967295 and is found at the end.
    const auto entry = std::ranges::lower_bound(_byValue, static_cast<unsigned>(value), {}, UnsignedValue);
    return entry != _byValue.end() && entry->value == value ? &*entry : nullptr;
}

const EnumTable::Entry* EnumTable::FindName(std::string_view name, bool ignoreCase) const {
    // The range holds the names that differ at most in case. An exact match wins; otherwise the
    // first declared is taken, if case is ignored.
    const auto candidates = std::ranges::equal_range(_byName, name, CaseBlindLess(), &Entry::name);
    if (const auto exact = std::ranges::find(candidates, name, &Entry::name); exact != candidates.end()) {
        return &*exact;
    }
    return ignoreCase && !candidates.empty() ? &candidates.front() : nullptr;
}

std::string EnumTable::FormatFlags(int value) const {
    std::string names;
    int rest = value;
    // Largest first, so that a member made of several flags is preferred to its parts.
    for (auto entry = _byValue.rbegin(); entry != _byValue.rend(); ++entry) {
        // With Left 1, Right 2, Both 3 and Top 4, the value 7 gives up 4 to Top, then 3 to Both,
        // and reads "Both, Top". For 9 a bit is left over, so the result is "9".
        if (entry->value != 0 && (rest & entry->value) == entry->value) {
            rest &= ~entry->value;
            names = std::string(entry->name) + (names.empty() ? "" : ", ") + names;
        }
    }
    return rest == 0 && !names.empty() ? names : std::to_string(value);
}

}  // namespace engine
