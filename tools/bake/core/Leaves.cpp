/*
 * Turns the values of a description into the form in which a document stores them. CheckLeaf
 * resolves enums to numbers and passes other kinds through the engine's own built-in type, found
 * by name in LEAF_KINDS. ExpandShorthand works one level higher, on whole math records, and yields
 * plain lists of numbers. Input that cannot be understood ends in a FormatError where this code
 * itself detects it.
 */
#include "bake/core/Leaves.h"

#include <cmath>

#include <fmt/core.h>

#include "bake/Extension.h"
#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Encodings.h"

namespace bake {

namespace {

template <class T>
const Type& BuiltIn() {
    return shapes::BuiltInType(shapes::Tag<T>());
}

struct LeafKind {
    std::string_view name;
    TypeGetter type;
    bool isStoredAsGiven = false;  ///< Since a baked file has no value of that kind.
};

constexpr LeafKind LEAF_KINDS[] = {
    {"Bool", &BuiltIn<bool>},           {"Float", &BuiltIn<float>},
    {"Double", &BuiltIn<double>},       {"Text", &BuiltIn<std::string>},
    {"Int8", &BuiltIn<std::int8_t>},    {"UInt8", &BuiltIn<std::uint8_t>},
    {"Int16", &BuiltIn<std::int16_t>},  {"UInt16", &BuiltIn<std::uint16_t>},
    {"Int32", &BuiltIn<std::int32_t>},  {"UInt32", &BuiltIn<std::uint32_t>},
    {"Int64", &BuiltIn<std::int64_t>},  {"UInt64", &BuiltIn<std::uint64_t>},
    {"Bytes", &BuiltIn<Bytes>},         {"Char", &BuiltIn<char32_t>, true},
    {"Date", &BuiltIn<DateTime>, true}, {"DateWithOffset", &BuiltIn<DateWithOffset>, true},
    {"Span", &BuiltIn<Duration>, true}, {"Guid", &BuiltIn<Guid>, true},
};

// Integers are taken as they are, names are looked up in the type's values. For a flags type, a
// list is resolved entry by entry and joined with OR: names worth 1 and 4 give 5, and an empty
// list gives 0.
int NumberOfEnum(std::string_view typeName, const Value& type, const Value& value) {
    if (value.IsInteger()) {
        return value.AsInt();
    }
    if (value.IsList() && type["flags"] == true) {
        int combined = 0;
        for (const Value& flag : value.AsList()) {
            combined |= NumberOfEnum(typeName, type, flag);
        }
        return combined;
    }
    const Value& number = type["values"][value.AsText()];
    if (number.IsNull()) {
        throw FormatError(fmt::format("{} has no value '{}'.", typeName, value.AsText()));
    }
    return number.AsInt();
}

ValueList ChannelsOf(std::string_view color, bool asFractions) {
    // A missing '#' ends up as no bytes, so it fails with the same message as bad digits or a
    // wrong length.
    const std::optional<Bytes> bytes = color.starts_with('#') ? TryDecodeHex(color.substr(1)) : std::nullopt;
    if (!bytes || bytes->size() < 3 || bytes->size() > 4) {
        throw FormatError(fmt::format("'{}' is no colour.", color));
    }
    ValueList channels;
    for (const std::uint8_t byte : *bytes) {
        // "#FF8000" gives 255, 128, 0 as bytes, or about 1, 0.502, 0 as fractions.
        channels.push_back(asFractions ? Value(byte / 255.0f) : Value(byte));
    }
    // Without an alpha pair the colour is opaque, and full alpha depends on the scale in use.
    if (channels.size() == 3) {
        channels.push_back(asFractions ? 1 : 255);
    }
    return channels;
}

}  // namespace

Value CheckLeaf(std::string_view typeName, const Value& type, const Value& value) {
    const std::string& kind = type["kind"].AsText();
    if (kind == "Enum") {
        return NumberOfEnum(typeName, type, value);
    }
    // Tested ahead of the table, so it also covers kinds that are not in it. Infinity passes this
    // test.
    if (value.IsNumber() && std::isnan(value.AsDouble())) {
        throw FormatError("This is not a number.");
    }
    for (const LeafKind& leaf : LEAF_KINDS) {
        if (leaf.name == kind) {
            // The value is written into a fresh instance of the built-in type and read back, so
            // what is stored is what that type made of it. For kinds stored as given, the write
            // serves only as the check.
            const Boxed trial = leaf.type().Create();
            trial.Write(value);
            return leaf.isStoredAsGiven ? value : trial.Read();
        }
    }
    return value;  // A tree holds anything.
}

Value ExpandShorthand(std::string_view typeName, const Value& value) {
    if (value.IsText() && (typeName == "Color" || typeName == "Color32")) {
        return ChannelsOf(value.AsText(), typeName == "Color");
    }
    // The count tells the forms apart: three entries are angles, while four are already x, y, z, w
    // and pass through unchanged.
    if (typeName == "Quat" && value.IsList() && value.AsList().size() == 3) {
        const Quat rotation = FromEuler(ReadAs<Vec3>(value));
        return ValueList{rotation.x, rotation.y, rotation.z, rotation.w};
    }
    return value;
}

}  // namespace bake
