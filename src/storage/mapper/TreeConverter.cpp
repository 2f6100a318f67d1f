#include "storage/mapper/TreeConverter.h"

#include <algorithm>
#include <regex>

#include <fmt/core.h>

#include "engine/runtime/Guid.h"
#include "engine/runtime/text/Ascii.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Text.h"
#include "engine/runtime/text/Unicode.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/reflection/ReflectionWrapper.h"
#include "storage/mapper/BsonFormat.h"
#include "storage/mapper/ConversionHelper.h"
#include "storage/mapper/Nesting.h"
#include "storage/mapper/TarvoSerializerMapping.h"

namespace zemlin {

namespace {

bool IsValidCharacter(char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_';
}

bool HasValidKey(const ValueMap::Entry& entry) {
    return std::ranges::all_of(entry.first, IsValidCharacter);
}

bool IsHolder(const Type& type) {
    return type.Kind() == TypeKind::Optional || type.Kind() == TypeKind::Shared;
}

bool AcceptsNull(const Type& type) {
    return IsHolder(type) || !ReflectionWrapper::IsValueType(type);
}

std::string GetDisplayValue(const Value& value) {
    if (value.IsNull()) {
        return "null";
    }
    return value.IsText() ? '"' + value.AsText() + '"' : PlainText(value);
}

std::string FailureText(const Type& type, const Value& value, std::string_view memberName) {
    return fmt::format("{}Could not convert {} to {}",
                       memberName.empty() ? "" : fmt::format("Error assigning {}. ", memberName),
                       GetDisplayValue(value), (IsHolder(type) ? *type.Element() : type).QualifiedName());
}

int ConvertToEnum(const EnumTable& table, const Value& value) {
    if (value.IsText()) {
        return table.Parse(value.AsText(), true);
    }
    const int number = value.IsBool() ? value.AsBool() : value.AsInt();
    if (!table.IsDefined(number)) {
        throw Error("Enum value not defined");
    }
    return number;
}

/// Takes "GMT", "Z" or an offset such as "+05:30" or "-3" off the end of the text.
Duration TakeZone(std::string_view& text) {
    for (const std::string_view utc : {"GMT", "Z"}) {
        if (Text::EndsWithIgnoringCase(text, utc)) {
            text.remove_suffix(utc.size());
            return {};
        }
    }
    static const std::regex& suffix = *new std::regex(R"(([+-])(0?\d|1[0-4])(?::([0-5]\d))?$)");
    std::cmatch zone;
    if (!std::regex_search(text.begin(), text.end(), zone, suffix)) {
        return {};
    }
    text.remove_suffix(zone.length());
    const Duration offset =
        Duration::Hours(std::stoi(zone[2])) + Duration::Minutes(zone[3].matched ? std::stoi(zone[3]) : 0);
    return zone[1] == "-" ? -offset : offset;
}

DateWithOffset ParseDateTimeOffset(std::string_view text, const Culture& culture) {
    text = Text::Trimmed(text);
    const Duration offset = TakeZone(text);
    return {DateTime::Parse(text, DateReading::Utc, culture).WithKind(DateKind::Unspecified), offset};
}

/// The items of whatever can be enumerated, as a list; null for anything else.
Value ItemsOf(const Value& value) {
    switch (value.Kind()) {
        case ValueKind::List:
            return value;
        case ValueKind::Bytes:
            return ValueList(value.AsBytes().begin(), value.AsBytes().end());
        case ValueKind::Text: {
            const std::u32string characters = Unicode::ToUtf32(value.AsText());
            return ValueList(characters.begin(), characters.end());
        }
        case ValueKind::Map:
            // An entry converts to no item, so only an empty map fills a list.
            return value.AsMap().IsEmpty() ? ValueList() : Value();
        default:
            return {};
    }
}

}  // namespace

Boxed TreeConverter::Convert(const Type& type, const Value& value, std::string_view memberName) {
    std::exception_ptr cause;
    try {
        if (Boxed result = Build(type, value)) {
            return result;
        }
    } catch (const std::exception&) {
        cause = std::current_exception();
    }
    if (_options.ignoreErrors) {
        return ConversionHelper::GetDefault(type);
    }
    throw InvalidCastError(FailureText(type, value, memberName), cause);
}

Boxed TreeConverter::Build(const Type& type, const Value& value) {
    if (value.IsNull() && AcceptsNull(type)) {
        return type.Create();
    }
    if (type.IsLeaf()) {
        return ConvertToLeaf(type, value);
    }
    if (IsHolder(type)) {
        return ConvertToHolder(type, value);
    }
    const NestingLevel level(_depth);
    if (type.Kind() == TypeKind::Map && value.IsMap()) {
        return ConvertToMap(type, value.AsMap());
    }
    if (type.IsContainer()) {
        return ConvertToCollection(type, value);
    }
    return type.Kind() == TypeKind::Record && value.IsMap() ? ConvertToObject(type, value.AsMap()) : Boxed();
}

Boxed TreeConverter::ConvertToHolder(const Type& type, const Value& value) {
    const Boxed content = Build(*type.Element(), value);
    if (!content) {
        return {};
    }
    Boxed holder = type.Create();
    holder.SetContent(content);
    return holder;
}

Boxed TreeConverter::ConvertToLeaf(const Type& type, const Value& value) {
    const Culture& culture = *_options.formatProvider;
    const TypeKind kind = type.Kind();
    Boxed leaf = type.Create();
    if (kind == TypeKind::Tree || IsAlready(type, value)) {
        leaf.Write(value);
    } else if (kind == TypeKind::Enum) {
        leaf.Write(ConvertToEnum(*type.Enumeration(), value));
    } else if (kind == TypeKind::Text && value.Kind() == ValueKind::Guid) {
        leaf.Write(PlainText(value));
    } else if (kind == TypeKind::Guid && value.IsText()) {
        leaf.Write(Guid::Parse(value.AsText()));
    } else if (kind == TypeKind::Guid && value.Kind() == ValueKind::Bytes) {
        leaf.Write(bson::GuidFromStored(value.AsBytes()));
    } else if (kind == TypeKind::Date && value.IsText()) {
        leaf.Write(DateTime::Parse(value.AsText(), DateReading::Utc, culture));
    } else if (kind == TypeKind::DateWithOffset && value.IsText()) {
        *leaf.As<DateWithOffset>() = ParseDateTimeOffset(value.AsText(), culture);
    } else if (kind == TypeKind::DateWithOffset && value.Kind() == ValueKind::Date) {
        *leaf.As<DateWithOffset>() = DateWithOffset(value.AsDate());
    } else if (kind == TypeKind::Span && value.IsText()) {
        leaf.Write(value);
    } else if (kind == TypeKind::Bytes && value.IsText()) {
        leaf.Write(DecodeBase64(value.AsText()));
    } else if (kind == TypeKind::Bytes && value.IsList()) {
        leaf.Write(ConvertToBytes(value.AsList()));
    } else if (IsPlainConvertible(value)) {
        ConvertPlain(value, leaf, culture);
    } else {
        return {};
    }
    return leaf;
}

Bytes TreeConverter::ConvertToBytes(const ValueList& numbers) {
    Bytes bytes;
    for (const Value& number : numbers) {
        bytes.push_back(*Convert(TypeOf<std::uint8_t>(), number).As<std::uint8_t>());
    }
    return bytes;
}

Boxed TreeConverter::ConvertToCollection(const Type& type, const Value& value) {
    const Value items = ItemsOf(value);
    if (items.IsNull()) {
        return {};
    }
    if (type.Kind() == TypeKind::Map) {
        throw NotSupportedError("No suitable collection initializer found in " + type.QualifiedName());
    }
    Boxed collection = type.Create();
    for (const Value& item : items.AsList()) {
        if (const Boxed element = Convert(*type.Element(), item)) {
            collection.Add(element);
        }
    }
    return collection;
}

Boxed TreeConverter::ConvertToMap(const Type& type, const ValueMap& entries) {
    Boxed map = type.Create();
    for (const auto& [name, entry] : entries) {
        const Boxed key = Convert(*type.Key(), name);
        const Boxed item = Convert(*type.Element(), entry);
        if (!key || !item) {
            continue;
        }
        const std::size_t count = map.Count();
        map.Add(key, item);
        if (map.Count() == count) {
            throw ArgumentError("The key '" + name + "' is in the map already.", "key");
        }
    }
    return map;
}

Boxed TreeConverter::ConvertToObject(const Type& declared, const ValueMap& map) {
    const Type& type = _options.mapping ? _options.mapping->GetConcreteType(declared) : declared;
    const bool keysAreValid = std::ranges::all_of(map, HasValidKey);
    const ValueMap sanitized = keysAreValid ? ValueMap() : SanitizeKeys(map);
    const ValueMap& entries = keysAreValid ? map : sanitized;

    Boxed object = Construct(type, entries);
    FillMembers(object, entries);
    return object;
}

Boxed TreeConverter::Construct(const Type& type, const ValueMap& map) {
    if (type.HasPublicDefaultConstructor()) {
        return type.Create();
    }
    for (const TypeConstructor& constructor : type.Constructors()) {
        if (Boxed object = type.IsAbstract() ? Boxed() : TryConstruct(type, constructor, map)) {
            return object;
        }
    }
    throw NotSupportedError("No suitable constructor for " + type.QualifiedName());
}

Boxed TreeConverter::TryConstruct(const Type& type, const TypeConstructor& constructor, const ValueMap& map) {
    try {
        std::vector<Boxed> arguments;
        for (const auto& parameter : constructor.parameters) {
            arguments.push_back(Convert(parameter.type(), map[parameter.name]));
        }
        return type.Create(constructor, arguments);
    } catch (const std::exception&) {
        return {};
    }
}

void TreeConverter::FillMembers(TypedPointer object, const ValueMap& map) {
    const Type& type = object.GetType();
    ConversionHelper::ForEachStoredMember(type, [&](const Member& member) {
        const Value* stored = member.CanWrite() ? TryGetValueForMember(type, member, map) : nullptr;
        if (const Boxed value = stored ? Convert(member.ValueType(), *stored, member.Name()) : Boxed()) {
            member.Set(object, value);
        }
    });
}

const Value* TreeConverter::TryGetValueForMember(const Type& type, const Member& member, const ValueMap& map) const {
    return _options.mapping ? _options.mapping->TryGetValueForMember(type, member.Name(), map, member.IsProperty())
                            : map.Find(member.Name());
}

/// Lets a key such as "first-name" fill the member `firstName`.
ValueMap TreeConverter::SanitizeKeys(const ValueMap& map) const {
    ValueMap sanitized = ValueMap::WithKeyCase(_options.ignoreCase);
    sanitized.Reserve(map.Count());
    for (const auto& [key, value] : map) {
        std::string plainKey;
        std::ranges::copy_if(key, std::back_inserter(plainKey), IsValidCharacter);
        sanitized.Set(key, value);
        sanitized.Set(plainKey, value);
    }
    return sanitized;
}

}  // namespace zemlin
