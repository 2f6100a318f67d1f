#include "storage/mapper/ConversionHelper.h"

#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Unicode.h"
#include "engine/runtime/time/DateTime.h"
#include "storage/mapper/Nesting.h"
#include "storage/mapper/TarvoSerializerMapping.h"

namespace zemlin {

namespace {

bool IsCharacterSequence(const Type& type) {
    return type.IsContainer() && !type.Key() && type.Element()->Kind() == TypeKind::Char;
}

std::string JoinCharacters(TypedPointer sequence) {
    std::string text;
    sequence.ForEach([&](TypedPointer, TypedPointer character) { Unicode::Append(text, character.Read().AsChar()); });
    return text;
}

template <class Visit>
void ForEachMember(TypedPointer record, const TarvoSerializerMapping* mapping, const Visit& visit) {
    const Type& type = record.GetType();
    ConversionHelper::ForEachStoredMember(type, [&](const Member& member) {
        if (const Boxed value = member.CanRead() ? member.Get(record) : Boxed(); Unwrap(value)) {
            const std::string_view name = member.Name();
            visit(mapping ? mapping->GetSerializedNameForMember(type, name, member.IsProperty()) : name, value);
        }
    });
}

/// Calls `visit(name, value)` for the entries of a map or the members of a record.
template <class Visit>
void ForEachPair(TypedPointer object, const TarvoSerializerMapping* mapping, const Visit& visit) {
    if (object.GetType().Kind() != TypeKind::Map) {
        return ForEachMember(object, mapping, visit);
    }
    object.ForEach([&](TypedPointer key, TypedPointer item) {
        const std::optional<std::string> name = ConversionHelper::ValueAsString(key);
        visit(name ? *name : PlainText(key), Boxed::Borrow(item));
    });
}

class TreeBuilder {
public:
    explicit TreeBuilder(const TarvoSerializerMapping* mapping) : _mapping(mapping) {}

    Value Build(TypedPointer wrapped) {
        const TypedPointer value = Unwrap(wrapped);
        if (!value) {
            return {};
        }
        const Type& type = value.GetType();
        if (type.Kind() == TypeKind::Enum || IsCharacterSequence(type)) {
            return ConversionHelper::ValueAsString(value).value();
        }
        if (type.IsLeaf()) {
            return value.Read();
        }
        const NestingLevel level(_depth);
        return type.IsContainer() && !type.Key() ? BuildList(value) : BuildMap(value);
    }

private:
    Value BuildList(TypedPointer sequence) {
        ValueList list;
        list.reserve(sequence.Count());
        sequence.ForEach([&](TypedPointer, TypedPointer item) { list.push_back(Build(item)); });
        return list;
    }

    Value BuildMap(TypedPointer object) {
        ValueMap map;
        map.Reserve(object.GetType().Key() ? object.Count() : object.GetType().Members().size());
        ForEachPair(object, _mapping, [&](std::string_view name, TypedPointer value) { map.Set(name, Build(value)); });
        return map;
    }

    const TarvoSerializerMapping* _mapping;
    int _depth = 0;
};

}  // namespace

std::optional<std::string> ConversionHelper::ValueAsString(const Value& value, const Culture& culture) {
    switch (value.Kind()) {
        case ValueKind::Null:
        case ValueKind::List:
        case ValueKind::Map:
            return std::nullopt;
        case ValueKind::Date:
            return StoredInstant(value.AsDate()).ToString("O");
        case ValueKind::Bytes:
            return EncodeBase64(value.AsBytes());
        default:
            return PlainText(value, culture);
    }
}

std::optional<std::string> ConversionHelper::ValueAsString(TypedPointer value, const Culture& culture) {
    value = Unwrap(value);
    if (!value) {
        return std::nullopt;
    }
    const Type& type = value.GetType();
    if (type.Kind() == TypeKind::Enum) {
        return PlainText(value);
    }
    if (IsCharacterSequence(type)) {
        return JoinCharacters(value);
    }
    return type.IsLeaf() ? ValueAsString(value.Read(), culture) : std::nullopt;
}

std::vector<ConversionHelper::Pair> ConversionHelper::ValueAsKeyValuePairs(TypedPointer obj,
                                                                           const TarvoSerializerMapping* mapping) {
    obj = Unwrap(obj);
    if (!obj) {
        throw NullArgumentError("obj");
    }
    std::vector<Pair> pairs;
    if (const Value tree = obj.GetType().Kind() == TypeKind::Tree ? obj.Read() : Value(); tree.IsMap()) {
        for (const auto& [name, value] : tree.AsMap()) {
            pairs.emplace_back(name, Boxed(TypeOf<Value>(), new Value(value)));
        }
    } else {
        ForEachPair(obj, mapping, [&](std::string_view name, const Boxed& value) { pairs.emplace_back(name, value); });
    }
    return pairs;
}

Value ConversionHelper::ValueAsDictionary(TypedPointer obj, const TarvoSerializerMapping* mapping) {
    if (!Unwrap(obj)) {
        return {};
    }
    ValueMap map;
    for (const auto& [name, value] : ValueAsKeyValuePairs(obj, mapping)) {
        map.Add(name, ToTree(value, mapping));
    }
    return map;
}

Value ConversionHelper::ToTree(TypedPointer value, const TarvoSerializerMapping* mapping) {
    return TreeBuilder(mapping).Build(value);
}

Boxed ConversionHelper::GetDefault(const Type& type) {
    return type.CanCreate() ? type.Create() : Boxed();
}

DateTime ConversionHelper::StoredInstant(const DateTime& date) {
    const bool isEndOfTime = date == DateTime::Min() || date == DateTime::Max();
    return isEndOfTime ? date.WithKind(DateKind::Utc) : date.ToUtc();
}

}  // namespace zemlin
