#include "storage/mapper/JsonObject.h"

#include <algorithm>

#include "engine/runtime/Errors.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/reflection/ReflectionWrapper.h"
#include "storage/mapper/ConversionHelper.h"
#include "storage/mapper/TarvoJson.h"

namespace zemlin {

void JsonObject::Describe(TypeBuilder<JsonObject>& type) {
    type.Namespace("Tarvo.Common")
        .AsTree([](const JsonObject& object) { return object._json; },
                [](JsonObject& object, const Value& json) { object = JsonObject(json); });
}

JsonObject::JsonObject(const Value& json) : _json(json.IsNull() ? ValueMap() : json) {
    if (!_json.IsMap()) {
        throw InvalidCastError("Expected a JSON object, found " + std::string(KindName(json.Kind())) + ".");
    }
}

JsonObject JsonObject::Deserialize(std::string_view text) {
    return JsonObject(TarvoJson::Deserialize(text));
}

std::string JsonObject::Serialize() const {
    return TarvoJson::Serialize(_json, true);
}

void JsonObject::Set(std::string_view key, const Value& value) {
    if (value.Kind() == ValueKind::Date) {
        _json.AsMap().Set(key, ConversionHelper::ValueAsString(value).value());
    } else {
        _json.AsMap().Set(key, CanSerialize(value) ? value : PlainText(value));
    }
}

void JsonObject::SetDescribed(std::string_view key, TypedPointer value) {
    value = Unwrap(value);
    const bool isRecord = value && value.GetType().Kind() == TypeKind::Record;
    Set(key, isRecord ? PlainText(value) : ConversionHelper::ToTree(value, nullptr));
}

bool JsonObject::HasKey(const Value& object, std::string_view key) {
    return object.IsMap() && object.AsMap().Contains(key);
}

bool JsonObject::CanSerialize(const Value& value) {
    const auto accepts = [](const Value& item) { return CanSerialize(item); };
    if (value.IsList()) {
        return std::ranges::all_of(value.AsList(), accepts);
    }
    if (value.IsMap()) {
        return std::ranges::all_of(value.AsMap(), accepts, &ValueMap::Entry::second);
    }
    return value.Kind() != ValueKind::Date && value.Kind() != ValueKind::Guid;
}

void JsonObject::Convert(const Value& value, TypedPointer result, const Culture& culture) {
    const Type& type = result.GetType();
    if (value.IsNull() && (type.Kind() == TypeKind::Optional || !ReflectionWrapper::IsValueType(type))) {
        return;
    }
    if (type.Kind() == TypeKind::Optional) {
        const Boxed content = type.Element()->Create();
        Convert(value, content, culture);
        result.SetContent(content);
    } else if (type.Kind() == TypeKind::Tree || IsAlready(type, value)) {
        result.Write(value);
    } else if (type == TypeOf<ValueList>()) {
        *result.As<ValueList>() = value.AsList();
    } else if (type.Kind() == TypeKind::Date && value.IsText()) {
        result.Write(DateTime::Parse(value.AsText(), DateReading::Utc, culture));
    } else if (type.Kind() == TypeKind::Text) {
        result.Write(PlainText(value, culture));
    } else {
        ConvertPlain(value, result, culture);
    }
}

bool JsonObject::TryConvert(const Value& value, TypedPointer result, const Culture& culture) {
    try {
        Convert(value, result, culture);
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace zemlin
