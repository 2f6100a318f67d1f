#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A 128-bit identifier; all zeros by default.
class Guid {
public:
    /// In the order in which the text shows them.
    using Octets = std::array<std::uint8_t, 16>;

    /// A random one (version 4), from `Entropy`.
    static Guid Generate();

    /// Reads 32 hexadecimal digits, plain or with the usual hyphens; the latter also in braces or parentheses.
    static std::optional<Guid> TryParse(std::string_view text);
    /// Throws `FormatError`.
    static Guid Parse(std::string_view text);

    constexpr Guid() = default;
    constexpr explicit Guid(const Octets& octets) : _octets(octets) {}

    const Octets& ToOctets() const { return _octets; }
    bool IsZero() const { return *this == Guid(); }

    /// In lower case, grouped 8-4-4-4-12; without the hyphens for the pattern "N".
    std::string ToString(std::string_view pattern = {}) const;

    auto operator<=>(const Guid&) const = default;

private:
    Octets _octets{};
};

}  // namespace engine
