#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Described.h"
#include "engine/reflect/Value.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class JsonList;

/// A JSON object with forgiving getters. It is a view of a `Value` map, which its copies share.
class JsonDict {
public:
    static void Describe(TypeBuilder<JsonDict>& type);

    static JsonDict EmptyDict() { return {}; }
    /// Empty unless the text is an object.
    static JsonDict Deserialize(std::string_view text);

    JsonDict() = default;
    /// A new, empty one unless the value is a map.
    explicit JsonDict(const Value& node) : _node(node.IsMap() ? node : ValueMap()) {}

    const Value& Node() const { return _node; }
    ValueMap& Entries() { return _node.AsMap(); }
    const ValueMap& Entries() const { return _node.AsMap(); }

    /// Indented. None if it holds something that JSON has no form for.
    std::optional<std::string> Serialize() const;

    // An entry of another kind gives an empty node that is not stored, or makes the creation throw.
    JsonDict GetDict(std::string_view name) const { return JsonDict(_node[name]); }
    JsonList GetList(std::string_view name) const;
    JsonDict GetOrCreateDict(std::string_view name);
    JsonList GetOrCreateList(std::string_view name);

    // Numbers are converted from whatever can be; a stored null is 0.
    int GetInt(std::string_view name, int fallback = 0) const;
    std::int64_t GetInt64(std::string_view name, std::int64_t fallback = 0) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    double GetDouble(std::string_view name, double fallback = 0) const;
    bool GetBool(std::string_view name, bool fallback = false) const;
    /// None for a stored null.
    std::optional<std::string> GetString(std::string_view name, std::optional<std::string> fallback = {}) const;

private:
    Value _node = ValueMap();
};

/// A JSON array, with the getters of `JsonDict`. An index outside it throws.
class JsonList {
public:
    static void Describe(TypeBuilder<JsonList>& type);

    static JsonList EmptyList() { return {}; }
    /// None unless the text is an array.
    static std::optional<JsonList> ParseString(std::string_view text);

    JsonList() = default;
    /// A new, empty one unless the value is a list.
    explicit JsonList(const Value& node) : _node(node.IsList() ? node : ValueList()) {}

    const Value& Node() const { return _node; }
    ValueList& Items() { return _node.AsList(); }
    const ValueList& Items() const { return _node.AsList(); }

    JsonDict GetDict(int index) const { return JsonDict(At(index)); }
    JsonList GetList(int index) const { return JsonList(At(index)); }
    int GetInt(int index, int fallback = 0) const;
    std::int64_t GetInt64(int index, std::int64_t fallback = 0) const;
    float GetFloat(int index, float fallback = 0) const;
    double GetDouble(int index, double fallback = 0) const;
    bool GetBool(int index, bool fallback = false) const { return At(index).IsBool() ? At(index).AsBool() : fallback; }
    /// The fallback for a null too.
    std::optional<std::string> GetString(int index, std::optional<std::string> fallback = {}) const;

private:
    const Value& At(int index) const;

    Value _node = ValueList();
};

}  // namespace zemlin
