/*
 * Finds the mistakes that no job can see alone: resources made twice, references to nothing or to
 * the wrong type, and names that nobody offers. Add must have seen the reports of all sources
 * before MistakesOf is asked about any, or sound references would be reported as missing.
 */
#include "bake/core/CrossCheck.h"

#include <algorithm>

#include <fmt/core.h>

#include "bake/core/DocumentWriter.h"
#include "engine/assets/BakedFile.h"
#include "engine/assets/Document.h"
#include "engine/platform/Files.h"

namespace bake {

std::string ResourceFile(const std::string& output, std::string_view resource) {
    return Paths::Combine(output, resource).append(BakedFile::EXTENSION);
}

void CrossCheck::Add(const std::string& source, const Report& report, const std::string& output) {
    for (const auto& [path, resource] : report.resources.AsMap()) {
        _resources.try_emplace(path, Made{source, ResourceFile(output, path), resource["types"]});
    }
    for (const auto& [key, offer] : report.offers.AsMap()) {
        _offers.insert(key);
    }
}

std::vector<std::string> CrossCheck::MistakesOf(const std::string& source, const Report& report) const {
    std::vector<std::string> mistakes;
    for (const auto& [path, resource] : report.resources.AsMap()) {
        // Throws for a path that was never added, so a source's own report has to be among those
        // given to Add.
        const std::string& maker = _resources.at(path).source;
        // In the pool folder several sources may make one path without complaint.
        if (maker != source && Paths::Parent(path) != POOL_FOLDER) {
            mistakes.push_back(fmt::format("'{}' is also made by {}.", path, maker));
        }
    }
    for (const Value& reference : report.references.AsList()) {
        const ValueList& parts = reference.AsList();
        // A reference is recorded as its spelling, the wanted type, and the beginning of the
        // message, which says where it stands.
        if (const std::string fault = FaultOfReference(parts[0].AsText(), parts[1].AsText()); !fault.empty()) {
            mistakes.push_back(parts[2].AsText() + fault);
        }
    }
    for (const auto& [key, complaint] : report.expectations.AsMap()) {
        if (!_offers.contains(key)) {
            mistakes.push_back(complaint.AsText());
        }
    }
    return mistakes;
}

std::string CrossCheck::FaultOfReference(const std::string& spelling, const std::string& wanted) const {
    const std::size_t separator = spelling.find(PART_SEPARATOR);
    const std::string path = spelling.substr(0, separator);
    const auto found = _resources.find(path);
    if (found == _resources.end()) {
        return fmt::format("There is no resource '{}'.", path);
    }

    const Made& made = found->second;
    // The report knows the types of the resource as a whole. For a part of it the baked file is
    // read, so that must have been written to the output by now.
    const ValueList types = separator == std::string::npos
                                ? made.types.AsList()
                                : TypesAt(BakedFile::Decode(Files::Read(made.file)), spelling.substr(separator + 1));
    if (types.empty()) {
        return fmt::format("'{}' is neither an asset nor an object of a template.", spelling);
    }
    const auto fits = [&](const Value& type) {
        return IsKindOf(type.AsText(), _inputs.TypeNamed(type.AsText()), wanted);
    };
    // One fitting type is enough: a template can be given where a component is wanted if its root
    // object has such a component.
    return std::ranges::any_of(types, fits) ? "" : fmt::format("'{}' is no {} and has none.", spelling, wanted);
}

}  // namespace bake
