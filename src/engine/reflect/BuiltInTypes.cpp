/*
 * Describes the built-in types to the reflection system: how each is copied, read into a `Value`
 * and written from one. `Leaf` joins a pair of converters to a type, `Tuple` lays out math types
 * as fields, and the `BuiltInType` overloads choose between them by tag. Enumerations and
 * containers are described at run time by the two functions at the end. Converters throw on a
 * value that doesn't fit, and do so before the target is touched.
 */
#include <cmath>
#include <cstring>
#include <limits>

#include <fmt/core.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/Value.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/time/DateTime.h"

namespace engine::shapes {

namespace {

/// Content scripts do not tell 2 from 2.0.
Value AsWholeNumber(const Value& value) {
    // Up to 2^53 a double holds every whole number exactly. The bound also keeps infinity from the
    // cast, and NaN fails the comparison with itself: 2.0 becomes 2, while 2.5 stays as it is.
    constexpr double LARGEST_EXACT = 0x1p53;
    if (!value.IsNumber() || value.IsInteger()) {
        return value;
    }
    const double number = value.AsDouble();
    return std::trunc(number) == number && std::abs(number) <= LARGEST_EXACT ? static_cast<std::int64_t>(number)
                                                                             : value;
}

// For types whose whole range lies within `std::int64_t`. 300 for a `std::uint8_t` throws, as does
// -1, instead of wrapping round.
template <class T>
T Narrow(std::int64_t number) {
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
        throw OverflowError(fmt::format("{} does not fit into a {}.", number, KindName(Value::KindOf<T>())));
    }
    return static_cast<T>(number);
}

template <class T>
T NumberFrom(const Value& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value.AsDouble());
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        return AsWholeNumber(value).AsUInt64();
    } else {
        return Narrow<T>(AsWholeNumber(value).AsInt64());
    }
}

// Takes a text of exactly one byte as its character, and leaves anything else to `AsChar`. The
// range check uses the unsigned twin, so a `char` accepts codes 0 to 255 even where it is signed.
template <class T>
T CharacterFrom(const Value& value) {
    const bool isLetter = value.IsText() && value.AsText().size() == 1;
    const char32_t code = (isLetter ? Value(value.AsText().front()) : value).AsChar();
    return static_cast<T>(Narrow<std::make_unsigned_t<T>>(code));
}

// A free function, since `Leaf` takes its converters as function pointers and a member function
// would not fit.
bool BoolFrom(const Value& value) {
    return value.AsBool();
}

std::string TextFrom(const Value& value) {
    return value.AsText();
}

Bytes BytesFrom(const Value& value) {
    return value.IsText() ? ToBytes(value.AsText()) : value.AsBytes();
}

DateTime DateFrom(const Value& value) {
    return value.IsText() ? DateTime::Parse(value.AsText(), DateReading::AsWritten) : value.AsDate();
}

// Needs a static `T::TryParse` that returns an optional; an empty result becomes a `FormatError`
// that names the type.
template <class T>
T ParsedFrom(const Value& value) {
    if (const std::optional<T> parsed = T::TryParse(value.AsText())) {
        return *parsed;
    }
    throw FormatError(fmt::format("'{}' is not a {}.", value.AsText(), TypeOf<T>().Name()));
}

// Written as text because `ParsedFrom` reads this type back from text.
Value DateWithOffsetText(const DateWithOffset& date) {
    return date.ToString("O");
}

// A number counts as seconds, so 1.5 is a second and a half. Anything else is parsed as text, the
// form in which `SpanText` writes it.
Duration SpanFrom(const Value& value) {
    return value.IsNumber() ? Duration::Seconds(value.AsDouble()) : ParsedFrom<Duration>(value);
}

Value SpanText(const Duration& duration) {
    return duration.ToString();
}

Guid GuidFrom(const Value& value) {
    return value.IsText() ? ParsedFrom<Guid>(value) : value.AsGuid();
}

// An empty list is taken as an empty map; a list with elements goes to `AsMap` like any other
// value.
ValueMap MapFrom(const Value& value) {
    return value == ValueList() ? ValueMap() : value.AsMap();
}

Value TreeFrom(const Value& value) {
    return value;
}

// The default for `TO_VALUE`: the leaf converts to a `Value` implicitly.
template <class T>
Value Itself(const T& leaf) {
    return leaf;
}

// Assigns and does not construct, so the target must already hold a live `T`.
template <class T>
void Copy(void* to, const void* from) {
    At<T>(to) = At<T>(from);
}

// Builds the description on the first call and returns the same one from then on. The static
// belongs to one set of template arguments, so `kind` and `name` count only in that first call.
// The converters are template arguments so that the lambdas below can use them without capturing
// anything.
template <class T, T (*FROM_VALUE)(const Value&), Value (*TO_VALUE)(const T&) = Itself<T>>
const Type& Leaf(TypeKind kind, std::string_view name) {
    static const Type& type = [&]() -> const Type& {
        TypeOperations operations = LifetimeOperations<T>();
        // `Value` and `ValueMap`, the tree kinds, get a null `copy`, which users of the operations
        // have to allow for.
        operations.copy = kind != TypeKind::Tree ? Copy<T> : nullptr;
        operations.read = [](const void* leaf, Value& result) { result = TO_VALUE(At<T>(leaf)); };
        // The conversion runs before the assignment, so a throw leaves the leaf with its old
        // value.
        operations.write = [](void* leaf, const Value& value) { At<T>(leaf) = FROM_VALUE(value); };
        TypeBuilderCore builder(typeid(T), kind, operations);
        builder.SetBuiltInName(name);
        return builder.Finish();
    }();
    return type;
}

template <class T>
const Type& Number(TypeKind kind, std::string_view name) {
    return Leaf<T, NumberFrom<T>>(kind, name);
}

template <class T>
const Type& Character(std::string_view name) {
    return Leaf<T, CharacterFrom<T>>(TypeKind::Char, name);
}

/// A math type that is a row of parts of one type, the first at its own address.
template <class T, class Part = float>
const Type& Tuple(std::string_view name, std::initializer_list<std::string_view> parts) {
    static const Type& type = [&]() -> const Type& {
        TypeOperations operations = LifetimeOperations<T>();
        operations.copy = Copy<T>;
        TypeBuilderCore builder(typeid(T), TypeKind::Record, operations);
        builder.SetBuiltInName(name);
        builder.MarkType(TypeOf<Positional>(), new Positional());
        std::ptrdiff_t offset = 0;
        for (const std::string_view part : parts) {
            // Passes the function `TypeOf<Part>` itself and not its result.
            builder.AddField(part, &TypeOf<Part>, offset);
            offset += sizeof(Part);
        }
        return builder.Finish();
    }();
    return type;
}

// Any kind without a case of its own is named "List", so a new holder kind needs a case here.
std::string_view HolderName(TypeKind kind) {
    switch (kind) {
        case TypeKind::Optional:
            return "Optional";
        case TypeKind::Shared:
            return "Shared";
        case TypeKind::Reference:
            return "Ref";
        case TypeKind::Set:
            return "Set";
        case TypeKind::Map:
            return "Map";
        default:
            return "List";
    }
}

}  // namespace

// clang-format off
const Type& BuiltInType(Tag<bool>)          { return Leaf<bool, BoolFrom>(TypeKind::Bool, "Bool"); }
// The three share a converter and differ in range: code 300 is too large for `Char` but fits
// `Char16`.
const Type& BuiltInType(Tag<char>)          { return Character<char>("Char"); }
const Type& BuiltInType(Tag<char16_t>)      { return Character<char16_t>("Char16"); }
const Type& BuiltInType(Tag<char32_t>)      { return Character<char32_t>("Char32"); }
const Type& BuiltInType(Tag<std::int8_t>)   { return Number<std::int8_t>(TypeKind::Int8, "Int8"); }
const Type& BuiltInType(Tag<std::uint8_t>)  { return Number<std::uint8_t>(TypeKind::UInt8, "UInt8"); }
const Type& BuiltInType(Tag<std::int16_t>)  { return Number<std::int16_t>(TypeKind::Int16, "Int16"); }
const Type& BuiltInType(Tag<std::uint16_t>) { return Number<std::uint16_t>(TypeKind::UInt16, "UInt16"); }
const Type& BuiltInType(Tag<std::int32_t>)  { return Number<std::int32_t>(TypeKind::Int32, "Int32"); }
const Type& BuiltInType(Tag<std::uint32_t>) { return Number<std::uint32_t>(TypeKind::UInt32, "UInt32"); }
const Type& BuiltInType(Tag<std::int64_t>)  { return Number<std::int64_t>(TypeKind::Int64, "Int64"); }
const Type& BuiltInType(Tag<std::uint64_t>) { return Number<std::uint64_t>(TypeKind::UInt64, "UInt64"); }
const Type& BuiltInType(Tag<float>)         { return Number<float>(TypeKind::Float, "Float"); }
const Type& BuiltInType(Tag<double>)        { return Number<double>(TypeKind::Double, "Double"); }
const Type& BuiltInType(Tag<std::string>)   { return Leaf<std::string, TextFrom>(TypeKind::Text, "Text"); }
const Type& BuiltInType(Tag<Bytes>)         { return Leaf<Bytes, BytesFrom>(TypeKind::Bytes, "Bytes"); }
const Type& BuiltInType(Tag<Value>)         { return Leaf<Value, TreeFrom>(TypeKind::Tree, "Value"); }
// Has the same kind as `Value`, but its converter insists on a map.
const Type& BuiltInType(Tag<ValueMap>)      { return Leaf<ValueMap, MapFrom>(TypeKind::Tree, "ValueMap"); }
const Type& BuiltInType(Tag<DateTime>)      { return Leaf<DateTime, DateFrom>(TypeKind::Date, "DateTime"); }
const Type& BuiltInType(Tag<Duration>)      { return Leaf<Duration, SpanFrom, SpanText>(TypeKind::Span, "Duration"); }
const Type& BuiltInType(Tag<Guid>)          { return Leaf<Guid, GuidFrom>(TypeKind::Guid, "Guid"); }
const Type& BuiltInType(Tag<Vec2>)          { return Tuple<Vec2>("Vec2", {"x", "y"}); }
const Type& BuiltInType(Tag<Vec3>)          { return Tuple<Vec3>("Vec3", {"x", "y", "z"}); }
const Type& BuiltInType(Tag<Vec4>)          { return Tuple<Vec4>("Vec4", {"x", "y", "z", "w"}); }
const Type& BuiltInType(Tag<Quat>)          { return Tuple<Quat>("Quat", {"x", "y", "z", "w"}); }
// Four parts that are each a `Vec4`, so the names stand for whole vectors and the offsets grow by
// `sizeof(Vec4)`.
const Type& BuiltInType(Tag<Mat4>)          { return Tuple<Mat4, Vec4>("Mat4", {"x", "y", "z", "w"}); }
// clang-format on

const Type& BuiltInType(Tag<DateWithOffset>) {
    return Leaf<DateWithOffset, ParsedFrom<DateWithOffset>, DateWithOffsetText>(TypeKind::DateWithOffset,
                                                                                "DateWithOffset");
}

// `Tuple` can't check its names against the members. If w were stored first, the field "x" would
// silently read it.
static_assert(offsetof(Quat, x) == 0, "The description expects w last.");

// Describes an enumeration known only at run time, so there is no static here as in `Leaf`. Values
// travel as plain numbers, and writing does not look them up in the table.
const Type& MakeEnumType(const std::type_info& native, const EnumTable& table) {
    TypeOperations operations = LifetimeOperations<int>();
    // Every described enumeration is laid out as an `int`. Its bytes are copied, since it may not be accessed as one.
    operations.copy = [](void* to, const void* from) { std::memmove(to, from, sizeof(int)); };
    operations.move = [](void* to, void* from) { std::memmove(to, from, sizeof(int)); };
    operations.read = [](const void* leaf, Value& result) {
        int number = 0;
        std::memcpy(&number, leaf, sizeof(int));
        result = number;
    };
    operations.write = [](void* leaf, const Value& value) {
        // Converted into a local first: a number outside the range of `int` throws while the
        // enumeration's bytes are still untouched.
        const int number = NumberFrom<int>(value);
        std::memcpy(leaf, &number, sizeof(int));
    };
    TypeBuilderCore builder(native, TypeKind::Enum, operations);
    builder.SetEnumeration(table);
    return builder.Finish();
}

// Describes a container by its kind and contents. `key` is null for holders without one, and the
// name then has a single part: an element named "Float" gives "List<Float>", and a key "Text" with
// an element "Int32" gives "Map<Text, Int32>". Unique names of the parts keep holders of different
// contents apart, nested ones included.
const Type& MakeHolderType(const std::type_info& native, TypeKind kind, const TypeOperations& operations,
                           const Type* key, const Type& element) {
    TypeBuilderCore builder(native, kind, operations);
    builder.SetBuiltInName(
        fmt::format("{}<{}{}>", HolderName(kind), key ? key->UniqueName() + ", " : "", element.UniqueName()));
    builder.SetContents(key, element);
    return builder.Finish();
}

}  // namespace engine::shapes
