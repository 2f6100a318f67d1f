#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Value.h"
#include "foundation/UsingEngine.h"

// Any text that crosses the native bridge may be null.

namespace zemlin {

inline std::optional<std::string> TextOrNone(const Value& value) {
    return value.IsText() ? std::optional(value.AsText()) : std::nullopt;
}

inline std::string TextOrEmpty(const Value& value) {
    return TextOrNone(value).value_or("");
}

inline Value TextOrNull(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value();
}

}  // namespace zemlin
