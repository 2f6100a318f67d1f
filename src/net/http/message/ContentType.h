#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/text/Text.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The value of a "Content-Type" header, taken apart. Any text will do.
class ContentType {
public:
    using Parameters = std::map<std::string, std::string, CaseBlindLess>;

    explicit ContentType(std::string_view text);

    /// Values are as they were written, with their quotes.
    const Parameters& parameters() const { return _parameters; }
    std::optional<std::string> GetParameter(std::string_view name) const;

    std::string type;     ///< In lower case.
    std::string subType;  ///< In lower case.

private:
    Parameters _parameters;
};

}  // namespace zemlin
