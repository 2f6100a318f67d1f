/*
 * Turns described objects into value trees. Serialize opens a write batch and hands the value to a
 * Writer, which writes leaves and containers itself and passes records to ReflectionSerialize.
 * That function stores a keyed object in the context and uses a new Writer for each field, so the
 * settings of a field also apply to the elements inside it. Where a field is stored by key, the
 * key alone is written and the reference is registered with the context.
 */
#include "engine/reflect/Enum.h"
#include "engine/runtime/time/DateTime.h"
#include "storage/json/JsonErrors.h"
#include "storage/json/JsonReflectionParser.h"
#include "storage/mapper/GeneralConversion.h"

namespace zemlin {

namespace {

// An object with a key field is written as that key, which is what the reader looks up in the
// store when it meets a dictionary key. An empty key field gives an empty text.
std::string KeyText(TypedPointer key) {
    const auto info = JsonClassInfo::GetJsonTypeReflection(BareType(key.GetType()));
    return info->TypeHasKey() ? info->GetKey(Unwrap(key)).value_or("") : PlainText(key);
}

void Prepare(const Type& type, std::set<const Type*>& seen) {
    // The type is noted before its fields are followed, so a type that leads back to itself ends
    // the recursion.
    if (seen.insert(&type).second) {
        for (const JsonFieldInfo& field : JsonClassInfo::GetJsonTypeReflection(type)->CachedSerializedFields) {
            Prepare(*field.ValueType, seen);
        }
    }
}

}  // namespace

/// Writes the value of one field, or of none at the top of a batch. Elements are written as their field is.
class JsonReflectionParser::Writer {
public:
    Writer(const Shared<JsonContext>& context, const JsonFieldInfo* field) : _context(context), _field(field) {}

    Value RecursiveWriteValue(TypedPointer declared) const {
        const Boxed value = Boxed::Borrow(Unwrap(declared));
        if (!value) {
            return nullptr;
        }
        // Wrappers are taken off the declared type, and this type is asked first for a custom
        // serializer. A record without one is then written by the type of the object itself, which
        // WriteObject asks again.
        const Type& type = BareType(declared.GetType());
        const bool isByKey = _field && _field->SerializeByKey;
        // Storing by key goes ahead of a custom serializer, which would otherwise write the object
        // itself in place of its key.
        if (!isByKey && _context->CustomSerializers.HasSerializer(type)) {
            return WriteObject(value, type);
        }
        if (type.IsLeaf()) {
            return WriteLeaf(value);
        }
        if (type.IsContainer()) {
            return WriteContainer(value);
        }
        return isByKey ? WriteKey(value) : WriteObject(value, value.GetType());
    }

private:
    Value WriteLeaf(TypedPointer value) const {
        const Type& type = value.GetType();
        switch (type.Kind()) {
            case TypeKind::UInt64:
                throw JsonSerializationException("ulongs are not supported.");
            case TypeKind::Text:
            case TypeKind::Guid:
                return Limited(PlainText(value));
            case TypeKind::Date:
                // Converted to UTC because the pattern ends in a literal Z. ReadDate expects this
                // form and returns to local time.
                return Limited(value.Read().AsDate().ToUtc().ToString(DateTimeFormatString));
            case TypeKind::Enum:
                // Without a field, at the top of a batch, there is no setting to ask and the enum
                // is written as its plain value.
                return _field && _field->EnumAsString ? Limited(type.Enumeration()->Format(value.Read().AsInt()))
                                                      : value.Read();
            default:
                return value.Read();
        }
    }

    Value WriteContainer(TypedPointer container) const {
        Value json = container.GetType().Key() ? Value(ValueMap()) : Value(ValueList());
        container.ForEach([&](TypedPointer key, TypedPointer item) {
            // A key is given for dictionaries alone, so the branch agrees with the map or list
            // made above.
            if (key) {
                json.AsMap().Set(KeyText(key), RecursiveWriteValue(item));
            } else {
                json.AsList().push_back(RecursiveWriteValue(item));
            }
        });
        return json;
    }

    // Needs a field, which holds because it is called just where a field asks for keys. An object
    // without a key is written as null and not registered.
    Value WriteKey(TypedPointer object) const {
        const std::optional<std::string> key = _field->GetKey(object);
        if (!key) {
            return nullptr;
        }
        _context->RegisterSerializeByKeyReference(*_field, *key);
        return *key;
    }

    /// A batch of its own, which is what ends a cycle.
    Value WriteObject(const Boxed& object, const Type& type) const {
        _context->BeginSerialize();
        Value json;
        if (!_context->CustomSerializers.HasSerializer(type)) {
            json = ReflectionSerialize(object, _context).Node();
        } else if (type.Kind() == TypeKind::List) {
            // Lists have their own method in the custom serializers, as they do in reading.
            json = _context->CustomSerializers.SerializeList(type, object, _context).Node();
        } else {
            json = _context->CustomSerializers.Serialize(type, object, _context).Node();
        }
        _context->EndSerialize();
        return json;
    }

    // The limit comes from the field, so text outside any field is kept whole.
    Value Limited(std::string text) const { return _field ? _field->ToLimitedString(std::move(text)) : text; }

    const Shared<JsonContext>& _context;
    const JsonFieldInfo* _field;
};

Value JsonReflectionParser::Serialize(TypedPointer value, const Shared<JsonContext>& context) {
    const Shared<JsonContext> used = JsonContext::OrFresh(context);
    used->BeginSerialize();
    Value json = Writer(used, nullptr).RecursiveWriteValue(value);
    used->EndSerialize();
    return json;
}

JsonDict JsonReflectionParser::ReflectionSerialize(const Boxed& object, const Shared<JsonContext>& context) {
    // Stored before the fields are written, the reverse of reading, because the key is already in
    // the object. The context must not be null here, since no fresh one is made.
    StoreIfKeyed(object, *context);
    JsonDict json;
    ForEachField(object, *context, [&](const JsonFieldInfo& field) {
        field.WriteValue(Writer(context, &field).RecursiveWriteValue(field.GetValue(object)), json.Entries());
    });
    return json;
}

void JsonReflectionParser::PrepareReflectionForSerialization(std::span<const Type* const> types) {
    std::set<const Type*> seen;
    for (const Type* type : types) {
        Prepare(BareType(*type), seen);
    }
}

/// An object whose key field is empty cannot be referred to, and is left out.
void JsonReflectionParser::StoreIfKeyed(const Boxed& object, JsonContext& context) {
    if (const auto key = JsonClassInfo::GetJsonTypeReflection(object.GetType())->GetKey(object)) {
        context.ObjectStore.Set(object.GetType(), *key, object);
    }
}

}  // namespace zemlin
