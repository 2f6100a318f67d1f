#pragma once

#include <unordered_set>

#include "bake/core/Inputs.h"
#include "bake/core/Report.h"

namespace bake {

/// Checks what each source expects against what all of them made.
class CrossCheck {
public:
    explicit CrossCheck(const Inputs& inputs) : _inputs(inputs) {}

    /// Of two resources with one path, the first counts.
    void Add(const std::string& source, const Report& report, const std::string& output);

    std::vector<std::string> MistakesOf(const std::string& source, const Report& report) const;

private:
    struct Made {
        std::string source;
        std::string file;
        Value types;
    };

    /// Empty if it is sound.
    std::string FaultOfReference(const std::string& spelling, const std::string& wanted) const;

    const Inputs& _inputs;
    std::unordered_map<std::string, Made> _resources;
    std::unordered_set<std::string> _offers;
};

std::string ResourceFile(const std::string& output, std::string_view resource);

}  // namespace bake
