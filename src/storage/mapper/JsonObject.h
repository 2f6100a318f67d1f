#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "storage/mapper/GeneralConversion.h"

namespace zemlin {

/// An untyped view of one JSON object, with typed getters. Copies, and every view made over the same map, share it.
///
/// A getter answers null, or a missing key, with an empty text, list, optional or object. For a number, a boolean or a
/// date that is an error. Ask for a `Value` to get a list or a map itself, and not a copy.
class JsonObject {
public:
    static void Describe(TypeBuilder<JsonObject>& type);

    JsonObject() : JsonObject(Value()) {}
    /// Over a map, or over a new one for null. Anything else throws `InvalidCastError`.
    explicit JsonObject(const Value& json);

    /// Keys are case-sensitive.
    static JsonObject Deserialize(std::string_view text);
    /// Indented.
    std::string Serialize() const;

    const Value& Json() const { return _json; }
    const Value& operator[](std::string_view key) const { return _json[key]; }

    /// A date is stored as its UTC text, and whatever else JSON has no form for as its plain text.
    void Set(std::string_view key, const Value& value);
    void Set(std::string_view key, const JsonObject& object) { Set(key, object._json); }
    template <shapes::Storable T>
        requires(!std::is_convertible_v<T, Value>)
    void Set(std::string_view key, const T& value) {
        SetDescribed(key, TypedPointer::To(value));
    }

    void Remove(std::string_view key) { _json.AsMap().Remove(key); }
    bool HasKey(std::string_view key) const { return HasKey(_json, key); }
    static bool HasKey(const Value& object, std::string_view key);

    bool CanSerialize() const { return CanSerialize(_json); }
    static bool CanSerialize(const Value& value);

    /// Throws if the value does not convert.
    template <class T>
    T Get(std::string_view key, const Culture& culture = Culture::Invariant()) const {
        return GetFrom<T>(_json, key, culture);
    }
    template <class T>
    T Get(std::string_view key, T defaultValue, const Culture& culture = Culture::Invariant()) const {
        return GetFrom<T>(_json, key, std::move(defaultValue), culture);
    }
    template <class T>
    bool TryGet(std::string_view key, T& result, const Culture& culture = Culture::Invariant()) const {
        return TryGetFrom(_json, key, result, culture);
    }

    // The same for any value, which need not be a map.

    template <class T>
    static T GetFrom(const Value& object, std::string_view key, const Culture& culture = Culture::Invariant()) {
        return ConvertValue<T>(object[key], culture);
    }
    template <class T>
    static T GetFrom(const Value& object, std::string_view key, T defaultValue,
                     const Culture& culture = Culture::Invariant()) {
        T result{};
        return TryGetFrom(object, key, result, culture) ? result : defaultValue;
    }
    /// Where it answers false, the result is a default value.
    template <class T>
    static bool TryGetFrom(const Value& object, std::string_view key, T& result,
                           const Culture& culture = Culture::Invariant()) {
        result = T();
        return HasKey(object, key) && TryConvert(object[key], TypedPointer::To(result), culture);
    }

    template <class T>
    static T ConvertValue(const Value& value, const Culture& culture = Culture::Invariant()) {
        T result{};
        Convert(value, TypedPointer::To(result), culture);
        return result;
    }

private:
    void SetDescribed(std::string_view key, TypedPointer value);

    /// Both expect a result that holds its default value.
    static void Convert(const Value& value, TypedPointer result, const Culture& culture);
    static bool TryConvert(const Value& value, TypedPointer result, const Culture& culture);

    Value _json;
};

}  // namespace zemlin
