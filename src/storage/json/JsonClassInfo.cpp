/*
 * Decides from a class's reflected fields and their marks which of them take part in JSON, under
 * what name and with what limits. The JsonClassInfo constructor sends the instance fields and then
 * the static ones through Collect, which also notes the key field and the context field that
 * GetKey and Construct rely on later. Results are shared through one cache, filled on first
 * request by GetJsonTypeReflection. A JsonFieldInfo goes back to that cache only when it is asked
 * for a key.
 */
#include "storage/json/JsonClassInfo.h"

#include <unordered_map>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Unicode.h"
#include "foundation/reflection/ReflectionWrapper.h"
#include "storage/json/JsonAttributes.h"
#include "storage/json/JsonContext.h"
#include "storage/json/JsonErrors.h"
#include "storage/logging/Log.h"
#include "storage/mapper/GeneralConversion.h"

namespace zemlin {

namespace {

// Keyed by the address of the Type, so a class is found again only through the same Type object.
constinit FirstUse<std::unordered_map<const Type*, Shared<const JsonClassInfo>>> cache;

}  // namespace

// Opens wrappers one by one: an optional of a Shared of T becomes a Shared of T, then T.
// Containers are not opened, so an optional list of T gives the list.
const Type& BareType(const Type& type) {
    return type.Kind() == TypeKind::Optional || type.Kind() == TypeKind::Shared ? BareType(*type.Element()) : type;
}

JsonFieldInfo::JsonFieldInfo(const Member& field)
    : Field(&field),
      ValueType(&JsonClassInfo::LookupValueType(field)),
      SerializedName(JsonClassInfo::GetSerializedName(field)),
      SerializeByKey(field.Marks().Has<JsonSerializeKeyOnlyAttribute>()),
      EnumAsString(field.Marks().Has<EnumAsStringAttribute>()) {
    if (const auto* limit = field.Marks().Find<SerializedSizeLimitAttribute>()) {
        SizeLimit = limit->Size;
        FailOnSizeLimit = limit->FailOnLimit;
    }
    if (const auto* file = field.Marks().Find<SerializeFileAttribute>()) {
        SerializedFileName = file->SerializedFilename;
    }
}

std::optional<std::string> JsonFieldInfo::GetKey(TypedPointer object) const {
    // Looked up at the time of the call and not in the constructor: a class with a field of its
    // own type would otherwise need its own info while that is still being built.
    return JsonClassInfo::GetJsonTypeReflection(*ValueType)->GetKey(object);
}

// A negative limit means none. With a limit of 5, a text of length 5 passes unchanged, while one
// of length 7 is cut to its first 5 or throws, depending on FailOnSizeLimit. Length and cut both
// go through Unicode, so they count in the same unit.
std::string JsonFieldInfo::ToLimitedString(std::string text) const {
    if (SizeLimit < 0 || std::cmp_less_equal(Unicode::Length(text), SizeLimit)) {
        return text;
    }
    if (FailOnSizeLimit) {
        throw SizeLimitException(Format("JsonField {0} Failed on Size Limit\nSize: {1}\nLimit: {2}\nFull string: {3}",
                                        SerializedName, Unicode::Length(text), SizeLimit, text));
    }
    Log::Json().LogErrorFormat("Json - Truncating field value due to limit ({0})\n{1}", SizeLimit, text);
    return Unicode::Prefix(text, SizeLimit);
}

Shared<const JsonClassInfo> JsonClassInfo::GetJsonTypeReflection(const Type& type) {
    // Indexing adds an empty entry for a new type, and the reference lets it be filled in place
    // without a second lookup.
    Shared<const JsonClassInfo>& info = (*cache)[&type];
    if (!info) {
        info = MakeShared<JsonClassInfo>(type);
    }
    return info;
}

bool JsonClassInfo::IsClassInfoCached(const Type& type) {
    return cache->contains(&type);
}

void JsonClassInfo::DiscardClassInfoCache() {
    // Infos already handed out stay alive through their Shared; the next request for a type builds
    // a new one.
    cache->clear();
}

std::string JsonClassInfo::GetSerializedName(const Member& field) {
    const auto* renamed = field.Marks().Find<SerializedAsAttribute>();
    return renamed ? renamed->SerializedAsName : std::string(field.Name());
}

// For an optional list of Shared T, the first BareType gives the list and the second turns its
// element into T. Only one container is opened: a list of lists of T gives the inner list.
const Type& JsonClassInfo::LookupValueType(const Member& field) {
    const Type& bare = BareType(field.ValueType());
    return bare.IsContainer() ? BareType(*bare.Element()) : bare;
}

// A public field starts as taking part, any other as left out. The marks are then applied in
// order, so SerializeField followed by NotStored leaves the field out.
bool JsonClassInfo::ShouldSerializeField(const Member& field) {
    bool takesPart = field.IsPublic();
    for (const Boxed& mark : field.Marks().All()) {
        takesPart = (takesPart || mark.As<SerializeField>()) && !mark.As<NotStored>();
    }
    return takesPart;
}

JsonClassInfo::JsonClassInfo(const Type& described) : type(&described) {
    constexpr MemberFilter ANY_ACCESS = MemberFilter::Public | MemberFilter::NonPublic;
    // The static pass comes second, so a key or context field found there replaces one found among
    // the instance fields.
    Collect(ReflectionWrapper::GetFieldsForTree(described, MemberFilter::Instance | ANY_ACCESS),
            CachedSerializedFields);
    Collect(ReflectionWrapper::GetFieldsForTree(described, MemberFilter::Static | ANY_ACCESS),
            CachedSerializedStaticFields);
}

std::optional<std::string> JsonClassInfo::GetKey(TypedPointer object) const {
    // Comes before the type check, so a class without a key field gives none for an object of
    // whatever class.
    if (!object || !_keyField) {
        return std::nullopt;
    }
    if (!object.GetType().IsA(*type)) {
        throw JsonReflectionException(
            Format("Object must be descendant of the type associated with the JsonClassInfo instance. ({0})",
                   type->QualifiedName()));
    }
    // Kept in a local because the key below may point into it.
    const Boxed field = _keyField->Get(object);
    const TypedPointer key = Unwrap(field);
    return key ? std::optional(PlainText(key)) : std::nullopt;
}

Boxed JsonClassInfo::Construct(const Shared<JsonContext>& context) const {
    if (type->IsAbstract()) {
        return {};
    }
    const Boxed object =
        type->HasPublicDefaultConstructor() ? type->Create() : ReflectionWrapper::GetUninitializedObject(*type);
    if (_contextField) {
        Shared<JsonContext> given = context;
        _contextField->Set(object, TypedPointer::To(given));
    }
    return object;
}

// Fields come root base first and a later match overwrites an earlier one, so a key marked in a
// derived class wins over that of its base. A key field must take part, whereas the context field
// need not: a private, unmarked one is still noted.
void JsonClassInfo::Collect(const std::vector<const Member*>& fields, std::vector<JsonFieldInfo>& takingPart) {
    for (const Member* field : fields) {
        if (field->ValueType() == TypeOf<Shared<JsonContext>>()) {
            _contextField = field;
        }
        if (ShouldSerializeField(*field)) {
            takingPart.emplace_back(*field);
            _keyField = field->Marks().Has<JsonKeyAttribute>() ? field : _keyField;
        }
    }
}

}  // namespace zemlin
