/*
 * Builds, reads, copies and compares the nodes of a document tree. Numbers, dates, GUIDs and
 * decimals sit inside the node, while text, bytes, lists and maps sit behind a shared pointer
 * without a type, so the kind tag alone tells what a node holds. The accessors therefore check the
 * tag before they cast or unpack. Integer reads throw when the number does not fit, and failed
 * lookups answer one shared null node.
 */
#include "engine/reflect/Value.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include <fmt/core.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/time/DateTime.h"

namespace engine {

namespace {

// Constant initialization makes it ready even for lookups made while other globals are being
// constructed.
constinit const Value NOTHING;

[[noreturn]] void ThrowWrongKind(std::string_view wanted, ValueKind found) {
    throw InvalidCastError(fmt::format("Expected {}, found {}.", wanted, KindName(found)));
}

[[noreturn]] void ThrowTooLarge(ValueKind wanted) {
    throw OverflowError(fmt::format("The number does not fit into a {}.", KindName(wanted)));
}

// Zeroes both words first, so the bytes that a smaller type leaves over are defined.
template <class T>
std::array<std::uint64_t, 2> Pack(const T& small) {
    std::array<std::uint64_t, 2> raw{};
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(raw));
    std::memcpy(raw.data(), &small, sizeof(T));
    return raw;
}

// Reverses `Pack`. T must be the type that was packed, which the callers ensure by checking the
// kind.
template <class T>
T Unpack(const std::array<std::uint64_t, 2>& raw) {
    T small;
    std::memcpy(static_cast<void*>(&small), raw.data(), sizeof(T));
    return small;
}

/// Divides in place and answers the remainder.
std::uint32_t DivideByTen(std::array<std::uint32_t, 3>& words) {
    // Long division in base 2^32, high word first. {0, 1, 0} is 4294967296: the middle word leaves
    // carry 1, the low word becomes 429496729, and 6 is returned. The carry stays below 10, so
    // each quotient fits into 32 bits.
    std::uint64_t carry = 0;
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        const std::uint64_t dividend = carry << 32 | *word;
        *word = static_cast<std::uint32_t>(dividend / 10);
        carry = dividend % 10;
    }
    return static_cast<std::uint32_t>(carry);
}

bool HaveSameEntries(const ValueMap& a, const ValueMap& b) {
    // With equal counts and one case rule, finding each entry of `a` in `b` is enough, since keys
    // are unique and none can be left over.
    return a.Count() == b.Count() && std::ranges::all_of(a, [&](const ValueMap::Entry& entry) {
               const Value* other = b.Find(entry.first);
               return other && *other == entry.second;
           });
}

}  // namespace

// Builds the text backwards, because division yields the last digit first. Coefficient 150 with
// scale 2 gives "051", then "05.1", and reversed "1.50".
std::string Decimal::ToString() const {
    constexpr std::array<std::uint32_t, 3> ZERO{};
    std::string text;
    // The size test goes on after the coefficient is used up, to leave a digit before the point: 5
    // with scale 2 becomes "0.05", and zero becomes "0".
    for (auto rest = coefficient; rest != ZERO || text.size() <= scale;) {
        text += static_cast<char>('0' + DivideByTen(rest));
    }
    if (scale > 0) {
        text.insert(scale, ".");
    }
    if (negative && coefficient != ZERO) {
        text += '-';
    }
    std::ranges::reverse(text);
    return text;
}

double Decimal::ToDouble() const {
    // Going through text leaves the rounding to one step in `from_chars`, which also ignores the
    // locale.
    const std::string text = ToString();
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string_view KindName(ValueKind kind) {
    // Indexed by the enumerator's number, so the order must match `ValueKind`.
    static constexpr std::string_view NAMES[] = {
        "null",
        "boolean",
        "character",
        "8-bit integer",
        "8-bit unsigned integer",
        "16-bit integer",
        "16-bit unsigned integer",
        "32-bit integer",
        "32-bit unsigned integer",
        "64-bit integer",
        "64-bit unsigned integer",
        "float",
        "double",
        "decimal",
        "text",
        "bytes",
        "date",
        "GUID",
        "list",
        "map",
    };
    return NAMES[static_cast<std::size_t>(kind)];
}

// A null pointer becomes a null value, as `std::string` must not be built from one.
Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}

Value::Value(std::string_view text) : Value(std::string(text)) {}

// `make_shared` records how to destroy the real type, so the untyped pointer still frees the
// string correctly.
Value::Value(std::string text) : _kind(ValueKind::Text), _heap(std::make_shared<std::string>(std::move(text))) {}

Value::Value(Bytes bytes) : _kind(ValueKind::Bytes), _heap(std::make_shared<Bytes>(std::move(bytes))) {}

Value::Value(const Decimal& decimal) : _kind(ValueKind::Decimal), _scalar{Pack(decimal)} {}

Value::Value(const DateTime& date) : _kind(ValueKind::Date), _scalar{Pack(date)} {}

Value::Value(const Guid& guid) : _kind(ValueKind::Guid), _scalar{Pack(guid)} {}

Value::Value(ValueList list) : _kind(ValueKind::List), _heap(std::make_shared<ValueList>(std::move(list))) {}

Value::Value(ValueMap map) : _kind(ValueKind::Map), _heap(std::make_shared<ValueMap>(std::move(map))) {}

void Value::Require(ValueKind kind) const {
    if (_kind != kind) {
        ThrowWrongKind(KindName(kind), _kind);
    }
}

bool Value::AsBool() const {
    Require(ValueKind::Bool);
    return _scalar.integer != 0;
}

char32_t Value::AsChar() const {
    Require(ValueKind::Char);
    return static_cast<char32_t>(_scalar.integer);
}

int Value::AsInt() const {
    // Kind and sign are checked there first. 3000000000 held as a 32-bit unsigned integer passes
    // that call and throws below.
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) {
        ThrowTooLarge(ValueKind::Int32);
    }
    return static_cast<int>(number);
}

std::int64_t Value::AsInt64() const {
    if (!IsInteger()) {
        ThrowWrongKind("an integer", _kind);
    }
    // Unsigned 64-bit numbers are stored by their bits, so those from 2^63 up read as negative:
    // 18446744073709551615 reads as -1.
    if (_kind == ValueKind::UInt64 && _scalar.integer < 0) {
        ThrowTooLarge(ValueKind::Int64);
    }
    return _scalar.integer;
}

std::uint64_t Value::AsUInt64() const {
    // An unsigned 64-bit value must skip `AsInt64`, which would reject its upper half. Other kinds
    // go through it for the kind check.
    if (_kind != ValueKind::UInt64 && AsInt64() < 0) {
        ThrowTooLarge(ValueKind::UInt64);
    }
    return static_cast<std::uint64_t>(_scalar.integer);
}

double Value::AsDouble() const {
    if (!IsNumber()) {
        ThrowWrongKind("a number", _kind);
    }
    if (IsInteger()) {
        // Floats are widened when stored, so both floating kinds are read from `real` below.
        return _kind == ValueKind::UInt64 ? static_cast<double>(AsUInt64()) : static_cast<double>(_scalar.integer);
    }
    return _kind == ValueKind::Decimal ? AsDecimal().ToDouble() : _scalar.real;
}

Decimal Value::AsDecimal() const {
    Require(ValueKind::Decimal);
    return Unpack<Decimal>(_scalar.raw);
}

const std::string& Value::AsText() const {
    Require(ValueKind::Text);
    return *static_cast<const std::string*>(_heap.get());
}

const Bytes& Value::AsBytes() const {
    Require(ValueKind::Bytes);
    return *static_cast<const Bytes*>(_heap.get());
}

DateTime Value::AsDate() const {
    Require(ValueKind::Date);
    return Unpack<DateTime>(_scalar.raw);
}

Guid Value::AsGuid() const {
    Require(ValueKind::Guid);
    return Unpack<Guid>(_scalar.raw);
}

const ValueList& Value::AsList() const {
    Require(ValueKind::List);
    return *static_cast<const ValueList*>(_heap.get());
}

ValueList& Value::AsList() {
    // Casting const away is legal because the constructor made the list non-const.
    return const_cast<ValueList&>(std::as_const(*this).AsList());
}

const ValueMap& Value::AsMap() const {
    Require(ValueKind::Map);
    return *static_cast<const ValueMap*>(_heap.get());
}

ValueMap& Value::AsMap() {
    return const_cast<ValueMap&>(std::as_const(*this).AsMap());
}

const Value& Value::operator[](std::string_view key) const {
    // Since a value that is no map also answers null, `doc["a"]["b"]` can be read without testing
    // the first step.
    return IsMap() ? AsMap()[key] : NOTHING;
}

// Rebuilds lists and maps recursively, so the tree must not contain itself. Text and bytes stay
// shared, which does not show because their accessors give only const references.
Value Value::Clone() const {
    if (IsList()) {
        ValueList list;
        list.reserve(AsList().size());
        for (const Value& item : AsList()) {
            list.push_back(item.Clone());
        }
        return list;
    }
    if (IsMap()) {
        // The case rule has to be set before any key goes in, as it governs both matching and
        // hashing.
        ValueMap map = ValueMap::WithKeyCase(AsMap().IgnoresCase());
        map.Reserve(AsMap().Count());
        for (const auto& [key, value] : AsMap()) {
            map.Add(key, value.Clone());
        }
        return map;
    }
    return *this;
}

bool Value::operator==(const Value& other) const {
    if (IsInteger() && other.IsInteger()) {
        // The bits of -1 and of 18446744073709551615 are the same, so a signed and an unsigned
        // 64-bit value are equal only if those bits read as non-negative.
        const bool sameReading = (_kind == ValueKind::UInt64) == (other._kind == ValueKind::UInt64);
        return _scalar.integer == other._scalar.integer && (sameReading || _scalar.integer >= 0);
    }
    // A floating value never equals an integer or a decimal: 1.0 differs from 1.
    if (_kind == ValueKind::Float || _kind == ValueKind::Double) {
        return (other._kind == ValueKind::Float || other._kind == ValueKind::Double) &&
               _scalar.real == other._scalar.real;
    }
    if (_kind != other._kind) {
        return false;
    }
    switch (_kind) {
        case ValueKind::Null:
            return true;
        case ValueKind::Decimal:
            return AsDecimal() == other.AsDecimal();
        case ValueKind::Text:
            return AsText() == other.AsText();
        case ValueKind::Bytes:
            return AsBytes() == other.AsBytes();
        case ValueKind::Date:
            return AsDate() == other.AsDate();
        case ValueKind::Guid:
            return AsGuid() == other.AsGuid();
        case ValueKind::List:
            // Comparing elements comes back to this operator, so nested trees are compared all the
            // way down.
            return AsList() == other.AsList();
        case ValueKind::Map:
            return HaveSameEntries(AsMap(), other.AsMap());
        // Only booleans and characters get here; integers and floats were settled above.
        default:
            return _scalar.integer == other._scalar.integer;
    }
}

const Value& ValueMap::operator[](std::string_view key) const {
    const Value* value = Find(key);
    return value ? *value : NOTHING;
}

}  // namespace engine
