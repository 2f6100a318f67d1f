#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/Described.h"
#include "engine/reflect/Marks.h"
#include "engine/runtime/Object.h"

// Type descriptions: what a type is made of, known at run time. Templates, cloning, named handlers, animation and the
// game's object mappers all work through them.
//
// This header is the reading side. A `Type` lists its `Member`s and `NamedHandler`s; a `TypedPointer` is an instance of
// any type, with the operations of its kind; a `Boxed` owns one. Descriptions are written with TypeBuilder.h, which
// also defines `TypeOf<T>()`. Each is built on first use, never changes and is never freed, so any thread may read it.

namespace engine {

class Boxed;
class EnumTable;
class Value;

enum class TypeKind : std::uint8_t {
    Bool,
    Char,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    Text,
    Bytes,
    Date,
    DateWithOffset,
    Span,
    Guid,
    Enum,
    Tree,       ///< A `Value`, or a class that converts itself to and from one. The last of the leaves.
    Optional,   ///< `std::optional<Element>`
    Shared,     ///< `Shared<Element>`
    Reference,  ///< `Ref<Element>`
    List,
    Set,
    Map,
    Record,  ///< Any other class: components, assets, plain structs, math types.
};

using TypeGetter = const Type& (*)();

/// The address of an instance together with its type. It owns nothing, and does not track constness.
class TypedPointer {
public:
    constexpr TypedPointer() = default;
    TypedPointer(const Type& type, const void* address) : _type(&type), _address(const_cast<void*>(address)) {}

    /// With the type that the compiler sees.
    template <class T>
    static TypedPointer To(const T& instance) {
        return {TypeOf<T>(), &instance};
    }

    /// With the type that the object was made as.
    static TypedPointer ToObject(const Object& object);

    explicit operator bool() const { return _address != nullptr; }
    const Type& GetType() const { return *_type; }
    void* Address() const { return _address; }

    /// The same instance with the type that it was made as.
    TypedPointer Dynamic() const;

    /// Null unless the instance's type is the given one or derives from it.
    void* As(const std::type_info& type) const;
    template <class T>
    T* As() const {
        return static_cast<T*>(As(typeid(T)));
    }

    /// Moves from an instance of the same type.
    void MoveFrom(TypedPointer source) const;
    /// Assigns a default-constructed value.
    void Reset() const;

    /// Of a leaf. An enumeration reads as its number; a date with offset and a span as their round-trip text.
    Value Read() const;
    /// Takes what `Read` gives, any number that fits, an enumeration's names, a date or GUID as text, or a span in
    /// seconds.
    void Write(const Value& value) const;

    /// What an optional, a shared record or a reference holds, with its dynamic type. Null if it is empty or destroyed.
    TypedPointer Content() const;
    /// Fills an optional, by moving, or makes a shared record share the box.
    void SetContent(const Boxed& content) const;

    /// Of a reference.
    ObjectHandle Handle() const;
    /// Throws `InvalidCastError` unless the object is null or of the reference's type.
    void Refer(Object* object) const;

    /// Of a list, a set or a map.
    std::size_t Count() const;
    /// Empties a container, an optional, a shared record or a reference.
    void Clear() const;
    /// Appends to a list or a set, moving from the item.
    void Add(TypedPointer item) const;
    /// Sets an entry of a map, moving from both.
    void Add(TypedPointer key, TypedPointer item) const;

    /// Calls `visit(key, item)` for everything in a container. The key is null except in a map.
    template <class Visit>
    void ForEach(const Visit& visit) const {
        ForEach(&visit, [](const void* context, TypedPointer key, TypedPointer item) {
            (*static_cast<const Visit*>(context))(key, item);
        });
    }

private:
    void ForEach(const void* context, void (*visit)(const void*, TypedPointer, TypedPointer)) const;

    const Type* _type = nullptr;
    void* _address = nullptr;
};

/// A `TypedPointer` that keeps its instance alive. Copies share the instance.
class Boxed : public TypedPointer {
public:
    Boxed() = default;
    /// Takes over an instance fresh from `new`.
    Boxed(const Type& type, void* fresh);

    /// For an instance that something else keeps alive.
    static Boxed Borrow(TypedPointer instance) { return Boxed(instance); }

    /// For an instance that a shared pointer owns.
    static Boxed Share(TypedPointer instance, std::shared_ptr<void> owner) {
        Boxed box(instance);
        box._owner = std::move(owner);
        return box;
    }

    const std::shared_ptr<void>& Owner() const { return _owner; }

private:
    explicit Boxed(TypedPointer borrowed) : TypedPointer(borrowed) {}

    std::shared_ptr<void> _owner;
};

/// The marks of a type or a member, in the order given.
class MarkList {
public:
    std::span<const Boxed> All() const { return _marks; }

    const void* Find(const std::type_info& markType) const;
    template <class Mark>
    const Mark* Find() const {
        return static_cast<const Mark*>(Find(typeid(Mark)));
    }
    template <class Mark>
    bool Has() const {
        return Find(typeid(Mark)) != nullptr;
    }

private:
    friend class TypeBuilderCore;

    std::vector<Boxed> _marks;
};

/// A method, a function or a lambda without captures, called with an instance and at most one value.
struct BoundCall {
    void (*thunk)(const void* target, void* instance, void* value) = nullptr;
    std::array<void*, 2> target{};

    void operator()(void* instance, void* value) const { thunk(target.data(), instance, value); }
};

/// A field or a property. Its address is its identity. A static one ignores the `owner` that it is given.
class Member {
public:
    std::string_view Name() const { return _name; }
    const Type& DeclaringType() const { return *_declaringType; }
    const Type& ValueType() const { return _valueType(); }
    const MarkList& Marks() const { return _marks; }

    bool IsProperty() const { return _getter.thunk || _setter.thunk; }
    bool IsStatic() const { return _staticAddress != nullptr; }
    bool IsPublic() const { return _isPublic; }
    /// False if it is marked `NotStored`.
    bool IsStored() const { return _isStored; }
    bool CanRead() const { return !IsProperty() || _getter.thunk; }
    bool CanWrite() const { return !IsProperty() || _setter.thunk; }

    /// Of a field, within its declaring type.
    std::ptrdiff_t Offset() const { return _offset; }

    /// A field itself, or a copy of a property's value.
    Boxed Get(TypedPointer owner) const;
    /// Assigns a property's value to `result`, without allocating.
    void GetProperty(TypedPointer owner, TypedPointer result) const;
    /// Moves from `value`, which has the member's type.
    void Set(TypedPointer owner, TypedPointer value) const;

private:
    friend class TypeBuilderCore;

    void* OwnerAddress(TypedPointer owner) const;

    std::string _name;
    const Type* _declaringType = nullptr;
    TypeGetter _valueType = nullptr;
    std::ptrdiff_t _offset = 0;
    void* _staticAddress = nullptr;
    BoundCall _getter;
    BoundCall _setter;
    MarkList _marks;
    bool _isPublic = true;
    bool _isStored = true;
};

/// A method that messages, buttons and animation events call by name.
class NamedHandler {
public:
    std::string_view Name() const { return _name; }
    /// Null if it takes none. An object taken by reference shows as a `Ref` to it.
    const Type* ParameterType() const { return _parameterType ? &_parameterType() : nullptr; }

    /// A handler without a parameter ignores the argument, and a missing argument is a default value. One of another
    /// type is converted: between numbers, from a `Value`, from an object or a reference to a reference. Throws
    /// `InvalidCastError` if it does not fit.
    void Call(TypedPointer target, TypedPointer argument = {}) const;

private:
    friend class TypeBuilderCore;

    std::string _name;
    const Type* _declaringType = nullptr;
    TypeGetter _parameterType = nullptr;
    BoundCall _call;
};

/// A public constructor with named parameters.
struct TypeConstructor {
    struct Parameter {
        std::string_view name;
        TypeGetter type;
    };

    std::vector<Parameter> parameters;
    void* (*construct)(const Boxed* arguments) = nullptr;
};

/// What only the compiler can do for a type. Each is null where it does not apply.
struct TypeOperations {
    using Visit = void (*)(const void* context, const void* key, const void* item);

    void* (*create)() = nullptr;
    void (*destroy)(void* instance) = nullptr;
    void (*move)(void* to, void* from) = nullptr;
    void (*copy)(void* to, const void* from) = nullptr;  ///< Where an assignment is a deep copy, and of references.
    const std::type_info& (*findDynamic)(void*& instance) = nullptr;

    void (*read)(const void* leaf, Value& result) = nullptr;
    void (*write)(void* leaf, const Value& value) = nullptr;

    void* (*content)(void* holder) = nullptr;
    void (*share)(void* shared, const std::shared_ptr<void>& owner, void* content) = nullptr;
    ObjectHandle (*handle)(const void* reference) = nullptr;
    bool (*refer)(void* reference, Object* object) = nullptr;

    std::size_t (*count)(const void* container) = nullptr;
    void (*clear)(void* container) = nullptr;
    void (*add)(void* container, void* key, void* item) = nullptr;
    void (*forEach)(const void* container, const void* context, Visit visit) = nullptr;
};

/// The description of one type. There is one per type, so addresses can be compared.
class Type {
public:
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    /// By unique or qualified name, among the classes and enumerations of the program. Null if there is none.
    static const Type* Find(std::string_view name);
    /// Every described class and enumeration, by unique name.
    static std::vector<const Type*> All();
    /// Of any class. One that the program never describes has its name and its first base, and no factory.
    static const Type& Of(const std::type_info& native);
    static const Type& Of(const Object& object) { return Of(typeid(object)); }

    bool operator==(const Type& other) const { return this == &other; }

    TypeKind Kind() const { return _kind; }
    const std::type_info& Native() const { return *_native; }

    /// "CharacterId"
    const std::string& Name() const { return _name; }
    /// As content and the baker know it, with enclosing classes: "Characters.CharacterId", "List<Ref<Transform>>".
    const std::string& UniqueName() const { return _uniqueName; }
    /// As file names, keys and messages spell it: the unique name, unless the description gives a namespace.
    const std::string& QualifiedName() const { return _qualifiedName; }

    /// Whether `TypedPointer::Read` and `Write` apply.
    bool IsLeaf() const { return _kind <= TypeKind::Tree; }
    /// A boolean, a character or a number.
    bool IsPrimitive() const { return _kind <= TypeKind::Double; }
    bool IsContainer() const { return _kind >= TypeKind::List && _kind <= TypeKind::Map; }
    bool IsAbstract() const { return _isAbstract; }
    bool IsObject() const { return _isObject; }
    bool BelongsToEngine() const { return _belongsToEngine; }

    /// What a container, an optional, a shared record or a reference holds; else null.
    const Type* Element() const { return _element; }
    /// Of a map; else null.
    const Type* Key() const { return _key; }
    /// Of an enumeration; else null.
    const EnumTable* Enumeration() const { return _enumeration; }

    /// "Range" for a `Range<int>`; empty unless this is an instance of a template.
    std::string_view TemplateName() const;
    std::vector<const Type*> TemplateArguments() const;

    const Type* Base() const { return _base; }
    /// Those that it declares, then those of its bases.
    std::span<const Type* const> Interfaces() const { return _interfaces; }
    /// Whether it is `other`, derives from it or implements it, declared or not.
    bool IsA(const Type& other) const;
    /// Every described class that `IsA` this one, itself included.
    std::vector<const Type*> DerivedTypes() const;

    /// The fields and properties of an instance, in declaration order, those of the base first.
    std::span<const Member* const> Members() const { return _members; }
    std::span<const Member* const> StaticFields() const { return _staticFields; }
    std::span<const NamedHandler* const> Handlers() const { return _handlers; }
    std::span<const TypeConstructor> Constructors() const { return _constructors; }

    /// Null if there is none. A derived type's hides its base's.
    const Member* FindMember(std::string_view name) const;
    const NamedHandler* FindHandler(std::string_view name) const;

    /// Its own marks.
    const MarkList& Marks() const { return _marks; }
    /// Its own mark of that type, or else that of the nearest base.
    template <class Mark>
    const Mark* FindMark() const {
        return static_cast<const Mark*>(FindMark(typeid(Mark)));
    }

    bool CanCreate() const { return _operations.create != nullptr; }
    /// False where `Create` goes through a factory that the description gives.
    bool HasPublicDefaultConstructor() const { return _hasPublicDefaultConstructor; }
    /// Throws `NotSupportedError` unless `CanCreate`.
    Boxed Create() const;
    /// Moves from the arguments, which have the types of the parameters.
    Boxed Create(const TypeConstructor& constructor, std::span<const Boxed> arguments) const;
    /// For a type that `IsObject`. The caller owns the hold that the object is born with.
    Object* CreateObject() const;

    const TypeOperations& Operations() const { return _operations; }

private:
    friend class TypeBuilderCore;

    Type() = default;

    const void* FindMark(const std::type_info& markType) const;
    void* CreateUnowned() const;

    TypeKind _kind = TypeKind::Record;
    const std::type_info* _native = nullptr;
    std::string _name;
    std::string _uniqueName;
    std::string _qualifiedName;
    bool _isAbstract = false;
    bool _isObject = false;
    bool _belongsToEngine = true;
    bool _hasPublicDefaultConstructor = false;
    const Type* _base = nullptr;
    const Type* _element = nullptr;
    const Type* _key = nullptr;
    const EnumTable* _enumeration = nullptr;
    std::vector<TypeGetter> _templateArguments;
    std::vector<const Type*> _interfaces;
    std::vector<const Member*> _members;
    std::vector<const Member*> _staticFields;
    std::vector<const NamedHandler*> _handlers;
    std::vector<TypeConstructor> _constructors;
    MarkList _marks;
    TypeOperations _operations;
};

}  // namespace engine
