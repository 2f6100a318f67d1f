#pragma once

#include <string>
#include <string_view>

namespace zemlin {

/// The game's texts, in the player's language.
class Strings {
public:
    /// Empty for an empty key, and for one that the language lacks.
    static std::string Get(std::string_view key);
};

}  // namespace zemlin
