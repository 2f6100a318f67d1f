#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/runtime/text/Numbers.h"

// Composite formats, as the localized texts use them: `Format("{0:00}:{1:00}", minutes, seconds)`.
//
// A placeholder is "{index}", optionally with ",width" (negative pads on the right) and ":pattern"; "{{" and "}}" are
// braces. Arguments may be repeated or left unused. For the patterns see Numbers.h, DateTime.h and Duration.h.

namespace engine {

/// The text of a number, a bool ("True"), a character, a text, an enumeration (its name), a vector, an optional (empty
/// when absent), or anything that has a `ToString`.
template <class T>
std::string ToText(const T& value, std::string_view pattern = {}, const Culture& culture = Culture::Invariant()) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (NumberType<T>) {
        return FormatNumber(value, pattern, culture);
    } else if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { EnumTableOf(value); }) {
        return EnumTableOf(value).Format(static_cast<int>(value));
    } else if constexpr (std::is_enum_v<T>) {
        return FormatNumber(static_cast<std::underlying_type_t<T>>(value), pattern, culture);
    } else if constexpr (requires { value.ToString(pattern, culture); }) {
        return value.ToString(pattern, culture);
    } else if constexpr (requires { value.ToString(pattern); }) {
        return value.ToString(pattern);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value.has_value(); }) {
        return value ? ToText(*value, pattern, culture) : std::string();
    } else if constexpr (requires { value.x + value[T::length() - 1]; }) {
        std::string text;
        for (int part = 0; part < T::length(); ++part) {
            text += (part == 0 ? "(" : ", ") + ToText(value[part], pattern.empty() ? "F1" : pattern, culture);
        }
        return text + ")";
    } else {
        static_assert(!sizeof(T), "This type has no text form: give it a ToString().");
    }
}

/// Refers to a value without owning it, so it is only good for the length of a call.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value) : _value(&value), _write(&Write<T>) {}

    std::string ToString(std::string_view pattern, const Culture& culture) const {
        return _write(_value, pattern, culture);
    }

private:
    template <class T>
    static std::string Write(const void* value, std::string_view pattern, const Culture& culture) {
        return ToText(*static_cast<const T*>(value), pattern, culture);
    }

    const void* _value;
    std::string (*_write)(const void*, std::string_view, const Culture&);
};

/// Throws `FormatError` for a stray brace or an index without an argument.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments,
                       const Culture& culture = Culture::Invariant());

template <class... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... arguments) {
    const std::initializer_list<FormatArgument> list = {FormatArgument(arguments)...};
    return FormatList(format, list, culture);
}

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return Format(Culture::Invariant(), format, arguments...);
}

}  // namespace engine
