#pragma once

#include <span>

#include "storage/json/JsonContext.h"

namespace zemlin {

/// Maps described objects to value trees and back, by their fields. Where no context is given, a fresh one is used.
class JsonReflectionParser {
public:
    static constexpr const char* DateTimeFormatString = "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFF'Z'";
    static constexpr const char* DateTimeFormatString2 = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'Z'";  ///< Only read.

    // One batch each.
    static Boxed Deserialize(const Type& type, const Value& json, const Shared<JsonContext>& context = nullptr);
    static Value Serialize(TypedPointer value, const Shared<JsonContext>& context = nullptr);

    // Outside a batch: references and hooks stay pending in the context until a read batch on it ends.
    static Boxed ReflectionDeserialize(const Type& type, const JsonDict& json,
                                       const Shared<JsonContext>& context = nullptr);
    static void ReflectionDeserializeOnto(const Boxed& object, const JsonDict& json,
                                          const Shared<JsonContext>& context = nullptr);
    static void ReadField(const Boxed& object, const JsonFieldInfo& field, const Value& json,
                          const Shared<JsonContext>& context);
    static JsonDict ReflectionSerialize(const Boxed& object, const Shared<JsonContext>& context);

    template <class T>
    static void DeserializeOnto(T& object, const JsonDict& json, const Shared<JsonContext>& context = nullptr) {
        ReflectionDeserializeOnto(Boxed::Borrow(TypedPointer::To(object)), json, context);
    }

    /// Works out the class information of these types, and of all that their fields lead to, ahead of use.
    static void PrepareReflectionForSerialization(std::span<const Type* const> types);

    /// A value of the type, with the stored objects in place of their keys.
    static Boxed ReadReference(const Type& type, const Value& json, const JsonContext& context);
    static void CollectReferenceUnknownKeys(const Type& type, const Value& json, const JsonContext& context,
                                            JsonContext::UnknownKeys& unknown);

private:
    class Reader;
    class Writer;

    /// Calls `visit` for each field that is in the object's own text, and notes those that have files.
    template <class Visit>
    static void ForEachField(const Boxed& object, JsonContext& context, const Visit& visit);
    static void StoreIfKeyed(const Boxed& object, JsonContext& context);
};

template <class Visit>
void JsonReflectionParser::ForEachField(const Boxed& object, JsonContext& context, const Visit& visit) {
    const auto info = JsonClassInfo::GetJsonTypeReflection(object.GetType());
    const auto visitAll = [&](const std::vector<JsonFieldInfo>& fields) {
        for (const JsonFieldInfo& field : fields) {
            if (context.ShouldFilterField(field)) {
                continue;
            }
            if (field.SerializedFileName.empty()) {
                visit(field);
            } else {
                context.JsonFileReferences.push_back({field.SerializedFileName, object, field});
            }
        }
    };
    visitAll(info->CachedSerializedFields);
    if (context.IncludeStatics) {
        visitAll(info->CachedSerializedStaticFields);
    }
}

}  // namespace zemlin
