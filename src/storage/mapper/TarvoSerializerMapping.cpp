#include "storage/mapper/TarvoSerializerMapping.h"

#include "engine/runtime/Errors.h"

namespace zemlin {

namespace {

void RequireText(std::string_view text, const char* parameter) {
    if (text.empty()) {
        throw ArgumentError("Value cannot be null or empty.", parameter);
    }
}

/// The types whose mappings apply, in the order in which they are tried.
std::vector<const Type*> TypesToSearch(const Type& type, bool withBaseTypes) {
    std::vector<const Type*> types{&type};
    if (withBaseTypes) {
        for (const Type* base = type.Base(); base; base = base->Base()) {
            types.push_back(base);
        }
        types.insert(types.end(), type.Interfaces().begin(), type.Interfaces().end());
    }
    return types;
}

}  // namespace

TarvoSerializerMapping& TarvoSerializerMapping::Map(const Type& containingType, std::string_view memberName,
                                                    std::string_view serializedPropertyName, bool useWhenSerializing) {
    RequireText(memberName, "memberName");
    const engine::Member* member = containingType.FindMember(memberName);
    if (!member || !member->IsPublic()) {
        throw ArgumentError("Value does not match a public instance field or property in type.", "memberName");
    }
    return Map({&containingType, std::string(memberName)}, serializedPropertyName, useWhenSerializing);
}

TarvoSerializerMapping& TarvoSerializerMapping::Map(const Member& member, std::string_view serializedPropertyName,
                                                    bool useWhenSerializing) {
    RequireText(serializedPropertyName, "serializedPropertyName");
    _deserializeMemberMapping[member].emplace_back(serializedPropertyName);
    if (useWhenSerializing && !_serializeMemberMapping.emplace(member, serializedPropertyName).second) {
        throw ArgumentError("'" + member.name + "' already has a name that it is written under.", "member");
    }
    return *this;
}

TarvoSerializerMapping& TarvoSerializerMapping::Map(const Type& abstractType, const Type& concreteType) {
    if (!concreteType.IsA(abstractType)) {
        throw InvalidCastError("Cannot assign a " + concreteType.QualifiedName() + " to a " +
                               abstractType.QualifiedName());
    }
    if (!_bindings.emplace(&abstractType, &concreteType).second) {
        throw ArgumentError(abstractType.QualifiedName() + " is already bound to a concrete type.", "abstractType");
    }
    return *this;
}

const Type& TarvoSerializerMapping::GetConcreteType(const Type& type) const {
    const auto binding = _bindings.find(&type);
    return binding != _bindings.end() ? *binding->second : type;
}

std::string_view TarvoSerializerMapping::GetSerializedNameForMember(const Type& containingType,
                                                                    std::string_view memberName,
                                                                    bool useMappingOfBaseTypes) const {
    for (const Type* type : TypesToSearch(containingType, useMappingOfBaseTypes)) {
        const auto mapped = _serializeMemberMapping.find({type, std::string(memberName)});
        if (mapped != _serializeMemberMapping.end()) {
            return mapped->second;
        }
    }
    return memberName;
}

const Value* TarvoSerializerMapping::TryGetValueForMember(const Type& containingType, std::string_view memberName,
                                                          const ValueMap& document, bool useMappingOfBaseTypes) const {
    for (const Type* type : TypesToSearch(containingType, useMappingOfBaseTypes)) {
        if (const Value* value = TryGetMappedValueForMember(*type, memberName, document)) {
            return value;
        }
    }
    return document.Find(memberName);
}

const Value* TarvoSerializerMapping::TryGetMappedValueForMember(const Type& containingType, std::string_view memberName,
                                                                const ValueMap& document) const {
    const auto mapped = _deserializeMemberMapping.find({&containingType, std::string(memberName)});
    if (mapped == _deserializeMemberMapping.end()) {
        return nullptr;
    }
    for (const std::string& name : mapped->second) {
        if (const Value* value = document.Find(name)) {
            return value;
        }
    }
    return nullptr;
}

std::string_view TarvoSerializerMapping::FieldNameAt(const Type& type, std::ptrdiff_t offset) {
    for (const engine::Member* member : type.Members()) {
        if (member->DeclaringType() == type && !member->IsProperty() && member->Offset() == offset) {
            return member->Name();
        }
    }
    throw ArgumentError("Parameter must be a member expression", "memberExpression");
}

}  // namespace zemlin
