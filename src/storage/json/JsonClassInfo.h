#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Type.h"
#include "engine/reflect/Value.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class JsonContext;

/// What lies inside any optionals and `Shared`s of a type.
const Type& BareType(const Type& type);

/// A field that takes part, with what its marks say.
struct JsonFieldInfo {
    explicit JsonFieldInfo(const Member& field);

    Boxed GetValue(TypedPointer object) const { return Field->Get(object); }
    void SetValue(TypedPointer object, TypedPointer value) const { Field->Set(object, value); }
    const Value& ReadValue(const ValueMap& json) const { return json[SerializedName]; }
    void WriteValue(Value value, ValueMap& json) const { json.Set(SerializedName, std::move(value)); }

    /// Of an object that the field refers to.
    std::optional<std::string> GetKey(TypedPointer object) const;
    /// Cuts a text that is too long, or throws `SizeLimitException`.
    std::string ToLimitedString(std::string text) const;

    const Member* Field;
    const Type* ValueType;  ///< The bare type of the field, or of its elements.
    std::string SerializedName;
    std::string SerializedFileName;  ///< Empty unless it is kept in a file of its own.
    bool SerializeByKey;
    bool EnumAsString;
    int SizeLimit = -1;
    bool FailOnSizeLimit = false;
};

/// The fields of a class that take part, those of its root base first. Worked out once for each class.
class JsonClassInfo {
public:
    static Shared<const JsonClassInfo> GetJsonTypeReflection(const Type& type);
    static JsonClassInfo GetNonCachedTypeReflection(const Type& type) { return JsonClassInfo(type); }
    static bool IsClassInfoCached(const Type& type);
    static void DiscardClassInfoCache();

    static std::string GetSerializedName(const Member& field);
    static const Type& LookupValueType(const Member& field);
    static bool ShouldSerializeField(const Member& field);

    explicit JsonClassInfo(const Type& described);

    bool TypeHasKey() const { return _keyField != nullptr; }
    /// None without an object, a key field or a value in it. Throws for an object of another class.
    std::optional<std::string> GetKey(TypedPointer object) const;

    /// Null for an abstract class.
    Boxed Construct(const Shared<JsonContext>& context) const;

    const Type* type;
    std::vector<JsonFieldInfo> CachedSerializedFields;
    std::vector<JsonFieldInfo> CachedSerializedStaticFields;

private:
    void Collect(const std::vector<const Member*>& fields, std::vector<JsonFieldInfo>& takingPart);

    const Member* _keyField = nullptr;
    const Member* _contextField = nullptr;
};

}  // namespace zemlin
