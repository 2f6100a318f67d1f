#pragma once

#include <map>

#include "engine/reflect/Type.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Shared.h"
#include "storage/json/JsonNodes.h"

namespace zemlin {

class JsonContext;

/// Takes over the mapping of one type: a list type through the last two operations, any other through the first two.
/// What is read is given none if the stored value is of the wrong kind.
class JsonCustomSerializer {
public:
    virtual ~JsonCustomSerializer() = default;

    virtual Boxed Deserialize(std::optional<JsonDict> /*json*/, const Shared<JsonContext>& /*context*/) { Refuse(); }
    virtual JsonDict Serialize(TypedPointer /*object*/, const Shared<JsonContext>& /*context*/) { Refuse(); }
    virtual Boxed DeserializeList(std::optional<JsonList> /*json*/, const Shared<JsonContext>& /*context*/) {
        Refuse();
    }
    virtual JsonList SerializeList(TypedPointer /*list*/, const Shared<JsonContext>& /*context*/) { Refuse(); }

private:
    [[noreturn]] static void Refuse() {
        throw NotSupportedError("The custom serializer does not implement this operation.");
    }
};

class JsonCustomSerializerCollection {
public:
    /// Replaces an earlier one.
    void AddSerializer(const Type& type, Shared<JsonCustomSerializer> serializer) {
        _serializers[&type] = std::move(serializer);
    }
    bool HasSerializer(const Type& type) const { return _serializers.contains(&type); }
    int CustomSerializerCount() const { return static_cast<int>(_serializers.size()); }
    JsonCustomSerializerCollection Duplicate() const { return *this; }

    // Each throws `KeyNotFoundError` for a type without a serializer.
    Boxed Deserialize(const Type& type, std::optional<JsonDict> json, const Shared<JsonContext>& context) const {
        return For(type).Deserialize(std::move(json), context);
    }
    JsonDict Serialize(const Type& type, TypedPointer object, const Shared<JsonContext>& context) const {
        return For(type).Serialize(object, context);
    }
    Boxed DeserializeList(const Type& type, std::optional<JsonList> json, const Shared<JsonContext>& context) const {
        return For(type).DeserializeList(std::move(json), context);
    }
    JsonList SerializeList(const Type& type, TypedPointer list, const Shared<JsonContext>& context) const {
        return For(type).SerializeList(list, context);
    }

private:
    JsonCustomSerializer& For(const Type& type) const {
        if (!HasSerializer(type)) {
            throw KeyNotFoundError("There is no custom serializer for " + type.QualifiedName() + ".");
        }
        return *_serializers.at(&type);
    }

    std::map<const Type*, Shared<JsonCustomSerializer>> _serializers;
};

}  // namespace zemlin
