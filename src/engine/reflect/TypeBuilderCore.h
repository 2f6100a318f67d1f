#pragma once

#include "engine/reflect/Type.h"

namespace engine {

/// Makes a type known by name and by `typeid`. Constructing one only links it into a list.
class TypeRegistration {
public:
    TypeRegistration(const std::type_info& native, TypeGetter getter);

private:
    friend class TypeRegistry;

    const std::type_info& _native;
    TypeGetter _getter;
    const TypeRegistration* _next;
};

/// The part of `TypeBuilder` that does not depend on the type.
class TypeBuilderCore {
public:
    TypeBuilderCore(const std::type_info& native, TypeKind kind, const TypeOperations& operations);

    void SetBuiltInName(std::string_view name);
    void SetNamespace(std::string_view name);
    void SetQualifiedName(std::string_view name);
    void SetAbstract(bool isAbstract);
    void SetBase(const Type& base);
    /// For a class that describes nothing itself.
    void InheritFromFirstBase();
    void SetContents(const Type* key, const Type& element);
    void SetEnumeration(const EnumTable& table);
    void SetFactory(void* (*create)());
    void SetTreeConversion(const TypeOperations& conversion);

    void AddInterface(const Type& interface);
    void AddTemplateArgument(TypeGetter argument);
    void AddConstructor(std::span<const char* const> names, const TypeGetter* types, void* (*construct)(const Boxed*));
    void AddField(std::string_view name, TypeGetter type, std::ptrdiff_t offset);
    void AddStaticField(std::string_view name, TypeGetter type, void* address);
    void AddProperty(std::string_view name, TypeGetter type, const BoundCall& getter, const BoundCall& setter);
    void AddHandler(std::string_view name, TypeGetter parameter, const BoundCall& call);

    /// Both take over a mark fresh from `new`.
    void MarkType(const Type& markType, void* mark);
    void MarkLastMember(const Type& markType, void* mark);

    const Type& Finish();

private:
    void SetName(std::string_view name);
    Member& AddMember(std::string_view name, TypeGetter type, std::vector<const Member*>& list);

    Type* _type;
    Member* _lastMember = nullptr;
};

}  // namespace engine
