/*
 * Parses arbitrary text as properties and as sets, and checks the results by formatting the
 * properties again and by looking for the sets' fields in the input.
 */
#include "Require.h"
#include "engine/runtime/text/Text.h"
#include "foundation/text/StringUtility.h"

using namespace zemlin;

namespace {

/// The writer escapes nothing and leaves out what is empty.
bool CanBeWritten(std::string_view text) {
    return !text.empty() && text.find_first_of("[]") == text.npos && !text.ends_with('\\');
}

void CheckProperties(std::string_view text) {
    StringUtility::Properties writable;
    // Pairs that the writer cannot express are dropped first, since they could not come back
    // equal.
    for (const auto& [key, value] : StringUtility::ParseProperties(text)) {
        if (CanBeWritten(key) && CanBeWritten(value)) {
            writable[key] = value;
        }
    }
    Require(StringUtility::ParseProperties(StringUtility::FormatProperties(writable)) == writable);
}

void CheckSets(std::string_view text) {
    for (const std::vector<std::string>& fields : StringUtility::ParseSets(text)) {
        // Fields "a" and "b" must occur in the text as "a;b", so a set may not reorder or alter
        // them.
        Require(!fields.empty() && Text::Contains(text, Text::Join(fields, ";")));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckProperties(AsText({data, size}));
    CheckSets(AsText({data, size}));
    return 0;
}
