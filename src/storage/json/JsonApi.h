#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "storage/json/JsonAttributes.h"
#include "storage/json/JsonParser.h"
#include "storage/json/JsonReflectionParser.h"

namespace zemlin {

/// The JSON library of the static settings, the analytics and the remote log: tab-indented text, with the mapping
/// steered by the marks of JsonAttributes.h. Saves and the backend use `TarvoSerializer` instead. One thread at a time.
class JsonApi : public JsonParser {
public:
    using Context = Shared<JsonContext>;

    /// A default `T` if the text does not parse. Ask for a `Shared` to tell that case apart.
    template <class T>
    static T Deserialize(std::string_view text, const Context& context = nullptr) {
        return ReflectionDeserializeDom<T>(DeserializeDom(text), context);
    }

    template <class T>
    static std::optional<std::string> Serialize(const T& value, const Context& context = nullptr) {
        return SerializeDom(ReflectionSerializeDom(value, context), context);
    }

    static Boxed ReflectionDeserializeDom(const Type& type, const Value& tree, const Context& context = nullptr) {
        return JsonReflectionParser::Deserialize(type, tree, context);
    }

    template <class T>
    static T ReflectionDeserializeDom(const Value& tree, const Context& context = nullptr) {
        return std::move(*ReflectionDeserializeDom(TypeOf<T>(), tree, context).template As<T>());
    }

    template <class T>
    static Value ReflectionSerializeDom(const T& value, const Context& context = nullptr) {
        return JsonReflectionParser::Serialize(TypedPointer::To(value), context);
    }

    static Boxed ReflectionDeserializeDomAsType(const Type& type, const JsonDict& json,
                                                const Context& context = nullptr) {
        return JsonReflectionParser::ReflectionDeserialize(type, json, context);
    }

    static JsonDict ReflectionSerializeDomAsType(TypedPointer object, const Context& context) {
        return JsonReflectionParser::ReflectionSerialize(Boxed::Borrow(object), context);
    }

    static void PrepareReflectionForSerialization(std::span<const Type* const> types) {
        JsonReflectionParser::PrepareReflectionForSerialization(types);
    }
};

}  // namespace zemlin
