/*
 * Builds and fills described objects from value trees. Reader chooses by the kind of type: leaves
 * are converted, containers are filled item by item, and records go through
 * ReflectionDeserializeOnto and ReadField, which comes back to Reader for each field stored by
 * value. A field stored by key is registered with the context instead, and ReadReference turns
 * such keys into objects from the context's store. CollectReferenceUnknownKeys makes the same
 * walk, but gathers the keys that the store lacks. The batches that settle the pending work are
 * opened and closed in Deserialize and around custom serializers.
 */
#include "engine/platform/Console.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/text/Text.h"
#include "engine/runtime/time/DateTime.h"
#include "storage/json/JsonReflectionParser.h"
#include "storage/logging/Log.h"
#include "storage/mapper/GeneralConversion.h"

namespace zemlin {

namespace {

// Returns void so that it can stand beside a Write in a conditional expression, as in ReadLeaf.
[[noreturn]] void Refuse(const Value& json, std::string_view wanted) {
    throw FormatError(Format("Cannot translate value {0} to a {1}", PlainText(json), wanted));
}

const std::string& TextFor(const Value& json, std::string_view wanted) {
    if (!json.IsText()) {
        Refuse(json, wanted);
    }
    return json.AsText();
}

/// Anything but a list stands for its text, split at commas.
ValueList ItemsOf(const Value& json) {
    if (json.IsList()) {
        return json.AsList();
    }
    ValueList items;
    // The text "1, 2" gives the texts "1" and "2", and the bare number 5 gives the one text "5".
    // Reading each item later turns it into the element type.
    for (const std::string& piece : Text::Split(PlainText(json), ',')) {
        items.emplace_back(Text::Trim(piece));
    }
    return items;
}

// Just an InvalidCastError leads to the default value. Other kinds of failure reach the caller.
void ConvertOrDefault(TypedPointer target, const Value& json) {
    try {
        ConvertPlain(json, target, Culture::Current());
    } catch (const InvalidCastError&) {
        target.Reset();
    }
}

// The text is taken as UTC and turned into local time, the reverse of what the writer does. A text
// that fits neither pattern is not refused: it is printed to the console with both patterns, and a
// default date is returned.
DateTime ReadDate(const std::string& text) {
    const std::string_view patterns[] = {JsonReflectionParser::DateTimeFormatString,
                                         JsonReflectionParser::DateTimeFormatString2};
    for (const std::string_view pattern : patterns) {
        if (const auto date = DateTime::TryParsePattern(text, pattern, DateReading::Utc)) {
            return date->ToLocal();
        }
    }
    for (const std::string_view line : {std::string_view(text), patterns[0], patterns[1]}) {
        Console::Message(line);
    }
    return {};
}

// A text is looked up among the members. Anything else is converted to a number, which is not
// checked against the members.
int ReadEnum(const EnumTable& members, const Value& json) {
    if (json.IsText()) {
        return members.Parse(json.AsText(), true);
    }
    int number = 0;
    ConvertPlain(json, TypedPointer::To(number));
    return number;
}

Bytes ReadBytes(const Value& json) {
    Bytes bytes;
    for (const Value& item : ItemsOf(json)) {
        // The byte is added before it is converted, so an item that falls back to the default
        // still keeps its place in the row.
        ConvertOrDefault(TypedPointer::To(bytes.emplace_back()), item);
    }
    return bytes;
}

void ReadLeaf(TypedPointer target, const Value& json) {
    const Type& type = target.GetType();
    switch (type.Kind()) {
        case TypeKind::Bool:
            // No conversion is tried: a stored 1 or "true" is refused.
            return json.IsBool() ? target.Write(json) : Refuse(json, "bool");
        case TypeKind::Text:
            return target.Write(PlainText(json));
        case TypeKind::Date:
            return target.Write(ReadDate(TextFor(json, "DateTime")));
        case TypeKind::Guid:
            return target.Write(Guid::Parse(TextFor(json, "Guid")));
        case TypeKind::Enum:
            return target.Write(ReadEnum(*type.Enumeration(), json));
        case TypeKind::Bytes:
            return target.Write(ReadBytes(json));
        // Refused whatever is stored, just as the writer throws for this kind.
        case TypeKind::UInt64:
            Refuse(json, type.QualifiedName());
        default:
            // A primitive that cannot be cast gets its default, while a leaf of another kind takes
            // the stored value as it is.
            return type.IsPrimitive() ? ConvertOrDefault(target, json) : target.Write(json);
    }
}

// Keys of a JSON map are texts, so each is turned back into the key type of the dictionary.
Boxed DictionaryResolveKey(const std::string& text, const Type& keyType, const JsonContext& context) {
    const Boxed key = keyType.Create();
    if (keyType.Kind() == TypeKind::Shared) {
        // Looked up at once, unlike a field stored by key, so the object has to be in the store by
        // now.
        context.ObjectStore.Refer(key, *keyType.Element(), text);
    } else if (const EnumTable* members = keyType.Enumeration()) {
        const std::optional<int> member = members->TryParse(text, false);
        // Names come first, and a text that names no member has to be a number, such as 3.
        key.Write(member ? *member : ParseNumber<int>(text));
    } else {
        ConvertPlain(text, key, Culture::Current());
    }
    return key;
}

/// `readItem` makes an element of the given type from its stored value.
template <class ReadItem>
void FillContainer(TypedPointer container, const Value& json, const JsonContext& context, const ReadItem& readItem) {
    const Type& type = container.GetType();
    // What the container held before is dropped, so the stored items replace it and are not added
    // to it. A type without a key type is filled as a plain list, and readItem decides whether
    // items are read as values or as references.
    container.Clear();
    if (!type.Key()) {
        for (const Value& item : ItemsOf(json)) {
            container.Add(readItem(*type.Element(), item));
        }
        return;
    }
    if (!json.IsMap()) {
        Refuse(json, "Dictionary");
    }
    for (const auto& [key, item] : json.AsMap()) {
        container.Add(DictionaryResolveKey(key, *type.Key(), context), readItem(*type.Element(), item));
    }
}

}  // namespace

// Holds a reference to the caller's shared context, so it must not outlive it; here it is used as
// a temporary. It has no state of its own that changes, since pending work is kept in the context.
class JsonReflectionParser::Reader {
public:
    explicit Reader(const Shared<JsonContext>& context) : _context(context) {}

    /// Null where there is no object to be had: for an abstract class, or from a custom serializer.
    Boxed ReadBare(const Type& type, const Value& json) const {
        // Asked before the kind of the type is looked at, so a custom serializer can take over any
        // type, not just records.
        if (_context->CustomSerializers.HasSerializer(type)) {
            return ReadCustom(type, json);
        }
        // ReadNew sends nothing but records back to this method, so the two cannot call each other
        // forever.
        if (type.Kind() != TypeKind::Record) {
            return ReadNew(type, json);
        }
        const Boxed object = Construct(type);
        if (object) {
            FillObject(object, json);
        }
        return object;
    }

    /// A default value where nothing is stored. Null only for an abstract class.
    Boxed ReadNew(const Type& type, const Value& json) const {
        if (type.Kind() == TypeKind::Record) {
            const Boxed object = json.IsNull() ? Boxed() : ReadBare(type, json);
            _context->Retain(object);
            // A record that is stored as null, or for which a custom serializer gave nothing, is
            // replaced by a newly constructed one.
            return object ? object : Construct(type);
        }
        const Boxed value = type.Create();
        if (!json.IsNull()) {
            RecursiveReadValue(value, json);
        }
        return value;
    }

    /// In place, so that pending work on a record finds it where it stays.
    void RecursiveReadValue(const Boxed& target, const Value& json) const {
        const Type& type = target.GetType();
        if (type.Kind() == TypeKind::Optional || type.Kind() == TypeKind::Shared) {
            const Boxed content = ReadBare(*type.Element(), json);
            _context->Retain(content);
            // Both callers of this method skip a stored null, so an empty content means that no
            // object could be made, and the target is emptied.
            content ? target.SetContent(content) : target.Clear();
        } else if (_context->CustomSerializers.HasSerializer(type)) {
            const Boxed value = ReadCustom(type, json);
            value ? target.MoveFrom(value) : target.Reset();
        } else if (type.IsLeaf()) {
            ReadLeaf(target, json);
        } else if (type.IsContainer()) {
            FillContainer(target, json, *_context,
                          [this](const Type& element, const Value& item) { return ReadNew(element, item); });
        } else {
            // The new object is moved in before it is filled, so fields missing from the JSON have
            // their constructed values and not what the target held. In the other order, a hook or
            // reference would be registered for the temporary object.
            target.MoveFrom(Construct(type));
            FillObject(target, json);
        }
    }

private:
    Boxed Construct(const Type& type) const { return JsonClassInfo::GetJsonTypeReflection(type)->Construct(_context); }

    void FillObject(const Boxed& object, const Value& json) const {
        if (!json.IsMap()) {
            Refuse(json, object.GetType().QualifiedName());
        }
        ReflectionDeserializeOnto(object, JsonDict(json), _context);
        // The hook is registered and not called here, because fields stored by key may still be
        // waiting for their objects.
        if (object.As<IAfterDeserializeHook>()) {
            _context->RegisterSerializationCallBack(object);
        }
    }

    Boxed ReadCustom(const Type& type, const Value& json) const {
        const JsonCustomSerializerCollection& serializers = _context->CustomSerializers;
        // The custom serializer works inside a read batch of its own. JSON of the wrong shape,
        // such as a number for a list, is handed over as none and not refused.
        _context->BeginDeserialize();
        const Boxed value =
            type.Kind() == TypeKind::List
                ? serializers.DeserializeList(type, json.IsList() ? std::optional(JsonList(json)) : std::nullopt,
                                              _context)
                : serializers.Deserialize(type, json.IsMap() ? std::optional(JsonDict(json)) : std::nullopt, _context);
        _context->EndDeserialize();
        return value;
    }

    const Shared<JsonContext>& _context;
};

Boxed JsonReflectionParser::Deserialize(const Type& type, const Value& json, const Shared<JsonContext>& context) {
    const Shared<JsonContext> used = JsonContext::OrFresh(context);
    used->BeginDeserialize();
    // Read inside the batch, because references and hooks registered on the way stay pending until
    // a read batch ends.
    const Boxed value = Reader(used).ReadNew(type, json);
    used->EndDeserialize();
    return value;
}

Boxed JsonReflectionParser::ReflectionDeserialize(const Type& type, const JsonDict& json,
                                                  const Shared<JsonContext>& context) {
    const Shared<JsonContext> used = JsonContext::OrFresh(context);
    const Boxed object = JsonClassInfo::GetJsonTypeReflection(type)->Construct(used);
    // An abstract class gives no object, and null is returned without looking at the JSON.
    if (object) {
        ReflectionDeserializeOnto(object, json, used);
    }
    return object;
}

// Does not register an after-deserialize hook for the object itself; Reader::FillObject does so
// after this call.
void JsonReflectionParser::ReflectionDeserializeOnto(const Boxed& object, const JsonDict& json,
                                                     const Shared<JsonContext>& context) {
    const Shared<JsonContext> used = JsonContext::OrFresh(context);
    ForEachField(object, *used,
                 [&](const JsonFieldInfo& field) { ReadField(object, field, field.ReadValue(json.Entries()), used); });
    // Has to follow the fields, since the key is taken from the object and has just been read into
    // it.
    StoreIfKeyed(object, *used);
}

void JsonReflectionParser::ReadField(const Boxed& object, const JsonFieldInfo& field, const Value& json,
                                     const Shared<JsonContext>& context) {
    // A reference is registered even if its JSON is null, whereas a null for any other field
    // leaves the field's present value alone.
    if (field.SerializeByKey) {
        context->RegisterDeserializeByKeyReference(object, field, json);
    } else if (!json.IsNull()) {
        Reader(context).RecursiveReadValue(field.GetValue(object), json);
    }
}

// Containers are walked down to their shared elements, so for a list of those both ["a", "b"] and
// "a,b" look up two objects. A null gives the default value of the type, and so does an
// unsupported type, which is also logged.
Boxed JsonReflectionParser::ReadReference(const Type& type, const Value& json, const JsonContext& context) {
    const Boxed value = type.Create();
    if (json.IsNull()) {
        return value;
    }
    if (type.IsContainer()) {
        FillContainer(value, json, context,
                      [&](const Type& element, const Value& item) { return ReadReference(element, item, context); });
    } else if (type.Kind() == TypeKind::Shared) {
        context.ObjectStore.Refer(value, *type.Element(), PlainText(json));
    } else {
        Log::Json().LogErrorFormat("Unsupported data type in Settings: {0}", type.QualifiedName());
    }
    return value;
}

void JsonReflectionParser::CollectReferenceUnknownKeys(const Type& type, const Value& json, const JsonContext& context,
                                                       JsonContext::UnknownKeys& unknown) {
    if (json.IsNull()) {
        return;
    }
    // Notes the missing key under the element type and carries on, where ReadReference would throw
    // at the first one. A null holds no key and is passed over above.
    if (type.Kind() == TypeKind::Shared && !context.ObjectStore.HasObject(*type.Element(), PlainText(json))) {
        unknown[type.Element()].insert(PlainText(json));
    } else if (type.Key() && json.IsMap()) {
        for (const auto& [key, item] : json.AsMap()) {
            // The keys of a dictionary may be references themselves, so they are checked as well
            // as the items.
            CollectReferenceUnknownKeys(*type.Key(), key, context, unknown);
            CollectReferenceUnknownKeys(*type.Element(), item, context, unknown);
        }
    } else if (type.IsContainer() && !type.Key()) {
        for (const Value& item : ItemsOf(json)) {
            CollectReferenceUnknownKeys(*type.Element(), item, context, unknown);
        }
    }
}

}  // namespace zemlin
