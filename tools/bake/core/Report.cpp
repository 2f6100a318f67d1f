/*
 * Stores a report as a list without keys, so FromTree and ToTree must agree on the order of its
 * six parts.
 */
#include "bake/core/Report.h"

#include <fmt/core.h>

namespace bake {

Report Report::FromTree(const Value& tree) {
    const ValueList& parts = tree.AsList();
    return {parts.at(0), parts.at(1), parts.at(2), parts.at(3), parts.at(4), parts.at(5)};
}

Value Report::ToTree() const {
    return ValueList{facts, resources, offers, expectations, references, made};
}

std::string Report::NameKey(std::string_view group, std::string_view name, std::string_view within) {
    // The line breaks keep "ab", "c" distinct from "a", "bc".
    return fmt::format("{}\n{}\n{}", group, within, name);
}

}  // namespace bake
