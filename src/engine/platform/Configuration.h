#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A server address, a salt or a key: declared beside its user, with its default, and replaceable without a rebuild.
///
///     constexpr ConfigValue SCORES_URL{"scores.url", "https://scores.example/"};
///     Send(SCORES_URL.Get());
struct ConfigValue {
    std::string_view name;
    std::string_view defaultValue;

    std::string Get() const;
};

/// What replaces the defaults of `ConfigValue`s. Usable from any thread.
class Configuration {
public:
    /// Reads a JSON object of texts, numbers and booleans. Nesting joins names with dots: {"scores": {"url": "..."}}
    /// sets "scores.url". Throws an `IoError` or a `FormatError` fit to show to the user, and then changes nothing.
    static void Load(const std::string& path);

    static void Set(std::string_view name, std::string value);
};

}  // namespace engine
