#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// An enumeration is declared once, and that declaration also makes its table of names:
//
//     ENGINE_ENUM(Lane, Left = -1, Middle, Right);
//     ENGINE_FLAGS(Sides, None = 0, Left = 1, Right = 2, Both = Left | Right);
//
// Both declare an `enum class` over `int`; flags also get the bit operators. Inside a class use the `NESTED` forms. The
// last member takes no comma.

#define ENGINE_ENUM(Name, ...) ENGINE_DECLARE_ENUM(inline, Name, false, #__VA_ARGS__, __VA_ARGS__)
#define ENGINE_NESTED_ENUM(Name, ...) ENGINE_DECLARE_ENUM(friend, Name, false, #__VA_ARGS__, __VA_ARGS__)

#define ENGINE_FLAGS(Name, ...)                                         \
    ENGINE_DECLARE_ENUM(inline, Name, true, #__VA_ARGS__, __VA_ARGS__); \
    ENGINE_DECLARE_BIT_OPERATORS(inline, Name)
#define ENGINE_NESTED_FLAGS(Name, ...)                                  \
    ENGINE_DECLARE_ENUM(friend, Name, true, #__VA_ARGS__, __VA_ARGS__); \
    ENGINE_DECLARE_BIT_OPERATORS(friend, Name)

// The member list is compiled a second time as a list of variables, whose constructors report the values. That costs
// no macro expansion per member, however many there are.
// clang-format off
#define ENGINE_DECLARE_ENUM(linkage, Name, isFlags, text, ...)                                        \
    enum class Name : int { __VA_ARGS__ };                                                            \
    [[maybe_unused]] linkage const ::engine::EnumTable& EnumTableOf(Name) {                           \
        _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Wshadow\"")             \
        static const auto& table = *new ::engine::EnumTable(#Name, text, isFlags, [] {                \
            [[maybe_unused]] ::engine::EnumTable::Probe __VA_ARGS__;                                  \
        });                                                                                           \
        _Pragma("clang diagnostic pop")                                                               \
        return table;                                                                                 \
    }                                                                                                 \
    static_assert(true)

#define ENGINE_DECLARE_BIT_OPERATORS(linkage, Name)                                                   \
    [[maybe_unused]] linkage constexpr Name operator|(Name a, Name b) { return Name(int(a) | int(b)); } \
    [[maybe_unused]] linkage constexpr Name operator&(Name a, Name b) { return Name(int(a) & int(b)); } \
    [[maybe_unused]] linkage constexpr Name operator^(Name a, Name b) { return Name(int(a) ^ int(b)); } \
    [[maybe_unused]] linkage constexpr Name operator~(Name a) { return Name(~int(a)); }               \
    [[maybe_unused]] linkage constexpr Name& operator|=(Name& a, Name b) { return a = a | b; }        \
    [[maybe_unused]] linkage constexpr Name& operator&=(Name& a, Name b) { return a = a & b; }        \
    static_assert(true)
// clang-format on

namespace engine {

/// The names and values of one enumeration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    /// Stands in for one member while the table is built.
    class Probe {
    public:
        Probe();
        Probe(int value);
        Probe(const Probe& other) : Probe(other._value) {}
        operator int() const { return _value; }

    private:
        int _value;
    };

    EnumTable(std::string_view name, std::string_view memberList, bool isFlags, void (*declareProbes)());

    std::string_view Name() const { return _name; }
    bool IsFlags() const { return _isFlags; }

    /// By ascending value, compared as unsigned numbers: negative members come last.
    std::span<const Entry> Entries() const { return _byValue; }

    bool IsDefined(int value) const { return FindValue(value) != nullptr; }

    /// The member's name; for combined flags their names joined by ", "; otherwise the number.
    std::string Format(int value) const;

    /// Reads a name, names separated by commas (their values combined), or a decimal number, which needs no member.
    std::optional<int> TryParse(std::string_view text, bool ignoreCase) const;
    /// Throws `ArgumentError` where `TryParse` has no answer.
    int Parse(std::string_view text, bool ignoreCase) const;

private:
    const Entry* FindValue(int value) const;
    const Entry* FindName(std::string_view name, bool ignoreCase) const;
    std::string FormatFlags(int value) const;

    std::string_view _name;
    bool _isFlags;
    std::vector<Entry> _byValue;
    std::vector<Entry> _byName;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) { EnumTableOf(value); };

template <DescribedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).Format(static_cast<int>(value));
}

template <DescribedEnum E>
bool IsEnumMember(E value) {
    return EnumTableOf(value).IsDefined(static_cast<int>(value));
}

template <DescribedEnum E>
std::optional<E> TryParseEnum(std::string_view text, bool ignoreCase = false) {
    const std::optional<int> value = EnumTableOf(E()).TryParse(text, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <DescribedEnum E>
E ParseEnum(std::string_view text, bool ignoreCase = false) {
    return static_cast<E>(EnumTableOf(E()).Parse(text, ignoreCase));
}

/// Every member, in the order of `EnumTable::Entries`.
template <DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf(E()).Entries()) {
        values.push_back(static_cast<E>(entry.value));
    }
    return values;
}

template <DescribedEnum E>
constexpr bool HasAnyFlag(E flags, E wanted) {
    return (static_cast<int>(flags) & static_cast<int>(wanted)) != 0;
}

}  // namespace engine
