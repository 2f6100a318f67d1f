#include "storage/mapper/GeneralConversion.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Unicode.h"
#include "engine/runtime/time/DateTime.h"

namespace zemlin {

namespace {

bool ToBool(const Value& value) {
    if (!value.IsText()) {
        return value.IsBool() ? value.AsBool() : value.AsDouble() != 0;
    }
    if (const std::optional<bool> parsed = TryParseBool(value.AsText())) {
        return *parsed;
    }
    throw FormatError(fmt::format("'{}' is neither True nor False.", value.AsText()));
}

Value RoundToInteger(double number) {
    const double rounded = std::nearbyint(number);
    if (!(rounded >= -0x1p63 && rounded < 0x1p64)) {
        throw OverflowError("The number does not fit into an integer.");
    }
    return rounded < 0 ? Value(static_cast<std::int64_t>(rounded)) : Value(static_cast<std::uint64_t>(rounded));
}

Value ParseInteger(std::string_view text) {
    const auto natural = TryParseNumber<std::uint64_t>(text);
    return natural ? Value(*natural) : Value(ParseNumber<std::int64_t>(text));
}

/// Of whichever width holds it. Writing it to its target checks the range.
Value ToInteger(const Value& value) {
    switch (value.Kind()) {
        case ValueKind::Bool:
            return static_cast<int>(value.AsBool());
        case ValueKind::Char:
            return static_cast<std::uint32_t>(value.AsChar());
        case ValueKind::Text:
            return ParseInteger(value.AsText());
        case ValueKind::Decimal:
            // A whole one may have more digits than a double.
            return value.AsDecimal().scale == 0 ? ParseInteger(PlainText(value)) : RoundToInteger(value.AsDouble());
        default:
            return value.IsInteger() ? value : RoundToInteger(value.AsDouble());
    }
}

char32_t ToCharacter(const Value& value) {
    constexpr std::uint64_t LAST_CHARACTER = 0x10FFFF;
    if (value.IsText() && Unicode::Length(value.AsText()) == 1) {
        return Unicode::ToUtf32(value.AsText()).front();
    }
    const std::uint64_t code = ToInteger(value).AsUInt64();
    if (code > LAST_CHARACTER) {
        throw OverflowError(fmt::format("No character has the code {}.", code));
    }
    return static_cast<char32_t>(code);
}

template <class Real>
Real ToReal(const Value& value, const Culture& culture) {
    if (value.IsText()) {
        return ParseNumber<Real>(value.AsText(), culture);
    }
    return value.IsBool() ? value.AsBool() : static_cast<Real>(value.AsDouble());
}

Value Converted(const Value& value, const Type& type, const Culture& culture) {
    switch (type.Kind()) {
        case TypeKind::Bool:
            return ToBool(value);
        case TypeKind::Char:
            return ToCharacter(value);
        case TypeKind::Float:
            return ToReal<float>(value, culture);
        case TypeKind::Double:
            return ToReal<double>(value, culture);
        case TypeKind::Text:
            return PlainText(value, culture);
        case TypeKind::Date:
            return value.IsText() ? DateTime::Parse(value.AsText(), DateReading::Local, culture) : value.AsDate();
        default:
            return ToInteger(value);
    }
}

}  // namespace

bool IsPlainConvertible(const Value& value) {
    return value.IsBool() || value.IsNumber() || value.IsText() || value.Kind() == ValueKind::Char ||
           value.Kind() == ValueKind::Date;
}

bool IsAlready(const Type& type, const Value& value) {
    switch (type.Kind()) {
        case TypeKind::Text:
            return value.IsText();
        case TypeKind::Bytes:
            return value.Kind() == ValueKind::Bytes;
        case TypeKind::Date:
            return value.Kind() == ValueKind::Date;
        case TypeKind::Guid:
            return value.Kind() == ValueKind::Guid;
        default:
            return false;
    }
}

void ConvertPlain(const Value& value, TypedPointer target, const Culture& culture) {
    const Type& type = target.GetType();
    const bool isPlainType = type.IsPrimitive() || type.Kind() == TypeKind::Text || type.Kind() == TypeKind::Date;
    if (!isPlainType || !IsPlainConvertible(value)) {
        throw InvalidCastError(
            fmt::format("There is no conversion from {} to {}.", KindName(value.Kind()), type.QualifiedName()));
    }
    target.Write(Converted(value, type, culture));
}

std::string PlainText(const Value& value, const Culture& culture) {
    switch (value.Kind()) {
        case ValueKind::Null:
            return {};
        case ValueKind::Bool:
            return value.AsBool() ? "True" : "False";
        case ValueKind::Char:
            return Unicode::FromUtf32(std::u32string(1, value.AsChar()));
        case ValueKind::UInt64:
            return FormatNumber(value.AsUInt64(), {}, culture);
        case ValueKind::Float:
            return FormatNumber(value.AsFloat(), {}, culture);
        case ValueKind::Double:
            return FormatNumber(value.AsDouble(), {}, culture);
        case ValueKind::Decimal:
            return value.AsDecimal().ToString();
        case ValueKind::Text:
            return value.AsText();
        case ValueKind::Date:
            return value.AsDate().ToString({}, culture);
        case ValueKind::Guid:
            return value.AsGuid().ToString();
        default:
            return value.IsInteger() ? FormatNumber(value.AsInt64(), {}, culture) : std::string(KindName(value.Kind()));
    }
}

std::string PlainText(TypedPointer value) {
    value = Unwrap(value);
    if (!value) {
        return {};
    }
    const Type& type = value.GetType();
    if (type.Enumeration()) {
        return type.Enumeration()->Format(value.Read().AsInt());
    }
    if (const auto* date = value.As<DateWithOffset>()) {
        return date->ToString();
    }
    return type.IsLeaf() ? PlainText(value.Read()) : type.QualifiedName();
}

TypedPointer Unwrap(TypedPointer value) {
    if (!value) {
        return {};
    }
    switch (value.GetType().Kind()) {
        case TypeKind::Optional:
        case TypeKind::Shared:
        case TypeKind::Reference:
            return Unwrap(value.Content());
        case TypeKind::Tree:
            return value.Read().IsNull() ? TypedPointer() : value;
        default:
            return value.Dynamic();
    }
}

}  // namespace zemlin
