#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/Bytes.h"

namespace engine {

class DateTime;
class Guid;
class Value;
class ValueMap;

using ValueList = std::vector<Value>;

/// Integer widths stay distinct, because stored formats tell them apart.
enum class ValueKind : std::uint8_t {
    Null,
    Bool,
    Char,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    Decimal,
    Text,
    Bytes,
    Date,
    Guid,
    List,
    Map,
};

/// A base-10 number as BSON documents carry it. It can be stored, printed and converted, but has no arithmetic.
struct Decimal {
    std::array<std::uint32_t, 3> coefficient{};  ///< 96 bits, the low word first.
    std::uint8_t scale = 0;                      ///< Digits after the point.
    bool negative = false;

    /// With every stored digit: "1.50".
    std::string ToString() const;
    double ToDouble() const;

    bool operator==(const Decimal&) const = default;
};

/// One node of a document tree: what baked resources, JSON and BSON are read into and written from.
///
/// Copies of a list or a map share it, so a change through one shows in all; `Clone` makes a separate tree. Each `As`
/// throws `InvalidCastError` for a value of another kind.
///
///     Value gate = ValueMap{{"name", "Gate"}, {"lanes", ValueList{0, 2}}};
///     gate["lanes"].AsList().size();
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}

    template <class T>
        requires std::is_arithmetic_v<T>
    Value(T number) : _kind(KindOf<T>()) {
        if constexpr (std::is_floating_point_v<T>) {
            _scalar.real = number;
        } else if constexpr (std::is_same_v<T, char>) {
            _scalar.integer = static_cast<unsigned char>(number);
        } else {
            _scalar.integer = static_cast<std::int64_t>(number);
        }
    }

    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Bytes bytes);
    Value(const Decimal& decimal);
    Value(const DateTime& date);
    Value(const Guid& guid);
    Value(ValueList list);
    Value(ValueMap map);

    Value(const Value&) = default;
    Value(Value&& other) noexcept
        : _kind(std::exchange(other._kind, ValueKind::Null)), _scalar(other._scalar), _heap(std::move(other._heap)) {}
    Value& operator=(Value other) noexcept {
        _kind = other._kind;
        _scalar = other._scalar;
        _heap.swap(other._heap);
        return *this;
    }

    ValueKind Kind() const { return _kind; }
    bool IsNull() const { return _kind == ValueKind::Null; }
    bool IsBool() const { return _kind == ValueKind::Bool; }
    bool IsInteger() const { return _kind >= ValueKind::Int8 && _kind <= ValueKind::UInt64; }
    bool IsNumber() const { return _kind >= ValueKind::Int8 && _kind <= ValueKind::Decimal; }
    bool IsText() const { return _kind == ValueKind::Text; }
    bool IsList() const { return _kind == ValueKind::List; }
    bool IsMap() const { return _kind == ValueKind::Map; }

    bool AsBool() const;
    char32_t AsChar() const;

    /// An integer of any width. Throws `OverflowError` if it does not fit.
    int AsInt() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;

    /// A number of any kind.
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;

    Decimal AsDecimal() const;
    const std::string& AsText() const;
    const Bytes& AsBytes() const;
    DateTime AsDate() const;
    Guid AsGuid() const;
    const ValueList& AsList() const;
    ValueList& AsList();
    const ValueMap& AsMap() const;
    ValueMap& AsMap();

    /// The entry of a map. A null value if there is none, or if this is no map.
    const Value& operator[](std::string_view key) const;

    Value Clone() const;

    /// Compares contents. Integers are equal across widths, as are floats with doubles; the order of keys is ignored.
    bool operator==(const Value& other) const;

    template <class T>
    static constexpr ValueKind KindOf() {
        if constexpr (std::is_same_v<T, bool>) {
            return ValueKind::Bool;
        } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>) {
            return ValueKind::Char;
        } else if constexpr (std::is_floating_point_v<T>) {
            return sizeof(T) == sizeof(float) ? ValueKind::Float : ValueKind::Double;
        } else if constexpr (sizeof(T) == 1) {
            return std::is_signed_v<T> ? ValueKind::Int8 : ValueKind::UInt8;
        } else if constexpr (sizeof(T) == 2) {
            return std::is_signed_v<T> ? ValueKind::Int16 : ValueKind::UInt16;
        } else if constexpr (sizeof(T) == 4) {
            return std::is_signed_v<T> ? ValueKind::Int32 : ValueKind::UInt32;
        } else {
            return std::is_signed_v<T> ? ValueKind::Int64 : ValueKind::UInt64;
        }
    }

private:
    void Require(ValueKind kind) const;

    union Scalar {
        std::array<std::uint64_t, 2> raw;  ///< The bytes of a decimal, a date or a GUID.
        std::int64_t integer;
        double real;
    };

    ValueKind _kind = ValueKind::Null;
    Scalar _scalar{};
    std::shared_ptr<void> _heap;  ///< Text, bytes, a list or a map.
};

/// For messages: "text", "list", "32-bit integer".
std::string_view KindName(ValueKind kind);

/// Values by text key, in the order in which the keys were first added.
class ValueMap {
public:
    using Entry = std::pair<std::string, Value>;

    ValueMap() = default;
    ValueMap(std::initializer_list<Entry> entries);

    /// An empty map whose keys compare with or without regard to letter case. A key keeps its first spelling.
    static ValueMap WithKeyCase(bool ignoreCase);

    bool IgnoresCase() const { return _ignoreCase; }
    std::size_t Count() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.empty(); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// Null if there is no such key. Valid until a key is added or removed.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);

    /// A null value if there is no such key.
    const Value& operator[](std::string_view key) const;

    /// Adds the key, or replaces its value in place.
    Value& Set(std::string_view key, Value value);
    /// Throws `ArgumentError` if the key is there already.
    Value& Add(std::string_view key, Value value);
    bool Remove(std::string_view key);
    void Clear();
    void Reserve(std::size_t count) { _entries.reserve(count); }

    const Entry* begin() const { return _entries.data(); }
    const Entry* end() const { return _entries.data() + _entries.size(); }

private:
    const Entry* FindEntry(std::string_view key) const;
    Value& Append(std::string_view key, Value value);
    void AddToIndex(std::size_t position);
    void RebuildIndex();

    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _index;  ///< Open hash table of positions plus one; empty while the map is small.
    bool _ignoreCase = false;
};

}  // namespace engine
