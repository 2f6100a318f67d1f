/*
 * Fills in one `Type` step by step and hands it out as const. The constructor allocates it and,
 * for records and enumerations, derives its names from the native name; the setters and adders
 * then record what a description says. `Finish` merges in what the base has, so it comes last.
 * Members and handlers are allocated one by one and listed by pointer, so that a derived type's
 * lists can share those of its base.
 */
#include "engine/reflect/TypeBuilderCore.h"

#include <algorithm>

#include "engine/reflect/NativeTypes.h"
#include "engine/runtime/text/Text.h"

namespace engine {

namespace {

/// Drops every outermost namespace, which says only which layer a type is in: "a::B<c::D::E>" becomes "B<D.E>".
std::string UniqueNameFrom(std::string name) {
    std::string unique;
    bool inOutermostName = true;
    std::size_t nameStart = 0;
    // Done before the loop, where the space inside this text would count as the start of a new
    // name.
    name = Text::Replace(name, "(anonymous namespace)", "@");
    name = Text::Replace(name, "::", ".");
    for (const char c : name) {
        // Only the first dot of a name drops what precedes it. In "a.B<c.D.E>" the first dot cuts
        // "a", "<" starts a new name, the next dot cuts "c", and the dot in "D.E" stays.
        if (c == '.' && inOutermostName) {
            unique.resize(nameStart);
            inOutermostName = false;
            continue;
        }
        unique += c;
        if (c == '<' || c == ' ' || c == '>') {
            nameStart = unique.size();
            // After ">" a dot leads to a nested class: "a.B<c.D>.E" must become "B<D>.E", not "E".
            inOutermostName = c != '>';
        }
    }
    // An anonymous namespace inside a named one is still there: "engine.@.X" has become "@.X".
    unique = Text::Replace(unique, "@.", "");
    unique = Text::Replace(unique, " >", ">");
    return unique;
}

/// What follows the last dot outside angle brackets.
std::string LastPartOf(const std::string& name) {
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        // The dot in "B<D.E>" is at depth 1 and cuts nothing, while "B.C<D.E>" gives "C<D.E>".
        depth += (name[at] == '<') - (name[at] == '>');
        if (name[at] == '.' && depth == 0) {
            start = at + 1;
        }
    }
    return name.substr(start);
}

template <class T>
void Prepend(std::vector<T>& own, const std::vector<T>& inherited) {
    own.insert(own.begin(), inherited.begin(), inherited.end());
}

}  // namespace

TypeBuilderCore::TypeBuilderCore(const std::type_info& native, TypeKind kind, const TypeOperations& operations)
    : _type(new Type()) {
    _type->_native = &native;
    _type->_kind = kind;
    _type->_operations = operations;
    // Reflects the operations given here; a later `SetFactory` sets `create` but leaves this flag
    // alone.
    _type->_hasPublicDefaultConstructor = operations.create != nullptr;
    if (kind == TypeKind::Record || kind == TypeKind::Enum) {
        const std::string nativeName = native::NameOf(native);
        SetName(UniqueNameFrom(nativeName));
        _type->_belongsToEngine = nativeName.starts_with("engine::");
        _type->_isObject = native::DerivesFrom(native, typeid(Object));
    }
}

void TypeBuilderCore::SetName(std::string_view name) {
    _type->_uniqueName = name;
    _type->_qualifiedName = name;
    _type->_name = LastPartOf(_type->_uniqueName);
}

void TypeBuilderCore::SetBuiltInName(std::string_view name) {
    SetName(name);
    _type->_belongsToEngine = true;
}

// Builds on the unique name, which must be set by then: "x" and "B" give "x.B". `SetBuiltInName`
// would overwrite the result.
void TypeBuilderCore::SetNamespace(std::string_view name) {
    _type->_qualifiedName = std::string(name) + '.' + _type->_uniqueName;
}

void TypeBuilderCore::SetQualifiedName(std::string_view name) {
    _type->_qualifiedName = name;
}

void TypeBuilderCore::SetAbstract(bool isAbstract) {
    _type->_isAbstract = isAbstract;
}

void TypeBuilderCore::SetBase(const Type& base) {
    _type->_base = &base;
}

// The first direct base becomes the base unless one is set already; the others become interfaces.
void TypeBuilderCore::InheritFromFirstBase() {
    for (const std::type_info* base : native::DirectBasesOf(_type->Native())) {
        if (_type->_base) {
            AddInterface(Type::Of(*base));
        } else {
            SetBase(Type::Of(*base));
        }
    }
}

void TypeBuilderCore::SetContents(const Type* key, const Type& element) {
    _type->_key = key;
    _type->_element = &element;
}

void TypeBuilderCore::SetEnumeration(const EnumTable& table) {
    _type->_enumeration = &table;
}

void TypeBuilderCore::SetFactory(void* (*create)()) {
    _type->_operations.create = create;
}

// Takes only `read` and `write`, so the type keeps its own operations for creating, destroying and
// moving.
void TypeBuilderCore::SetTreeConversion(const TypeOperations& conversion) {
    _type->_kind = TypeKind::Tree;
    _type->_operations.read = conversion.read;
    _type->_operations.write = conversion.write;
}

// Compares by address and ignores a repeated interface, so `Finish` can add those of the base
// without checking.
void TypeBuilderCore::AddInterface(const Type& interface) {
    if (std::ranges::find(_type->_interfaces, &interface) == _type->_interfaces.end()) {
        _type->_interfaces.push_back(&interface);
    }
}

void TypeBuilderCore::AddTemplateArgument(TypeGetter argument) {
    _type->_templateArguments.push_back(argument);
}

// `types` must have at least as many entries as `names`, which alone gives the count.
void TypeBuilderCore::AddConstructor(std::span<const char* const> names, const TypeGetter* types,
                                     void* (*construct)(const Boxed*)) {
    TypeConstructor& constructor = _type->_constructors.emplace_back();
    constructor.construct = construct;
    for (std::size_t i = 0; i < names.size(); ++i) {
        constructor.parameters.push_back({names[i], types[i]});
    }
}

void TypeBuilderCore::AddField(std::string_view name, TypeGetter type, std::ptrdiff_t offset) {
    AddMember(name, type, _type->_members)._offset = offset;
}

void TypeBuilderCore::AddStaticField(std::string_view name, TypeGetter type, void* address) {
    AddMember(name, type, _type->_staticFields)._staticAddress = address;
}

void TypeBuilderCore::AddProperty(std::string_view name, TypeGetter type, const BoundCall& getter,
                                  const BoundCall& setter) {
    Member& member = AddMember(name, type, _type->_members);
    member._getter = getter;
    member._setter = setter;
}

// Leaves `_lastMember` as it is, so a mark added next goes to the member before the handler.
void TypeBuilderCore::AddHandler(std::string_view name, TypeGetter parameter, const BoundCall& call) {
    auto* handler = new NamedHandler();
    handler->_name = name;
    handler->_declaringType = _type;
    handler->_parameterType = parameter;
    handler->_call = call;
    _type->_handlers.push_back(handler);
}

void TypeBuilderCore::MarkType(const Type& markType, void* mark) {
    _type->_marks._marks.emplace_back(markType, mark);
}

// Needs a field, static field or property added before it, since the mark goes to the latest of
// them.
void TypeBuilderCore::MarkLastMember(const Type& markType, void* mark) {
    _lastMember->_marks._marks.emplace_back(markType, mark);
    // These marks also set a flag, besides being kept in the list. Of `Public` and `NonPublic`,
    // the later one wins.
    if (markType.Native() == typeid(NotStored)) {
        _lastMember->_isStored = false;
    } else if (markType.Native() == typeid(Public)) {
        _lastMember->_isPublic = true;
    } else if (markType.Native() == typeid(NonPublic)) {
        _lastMember->_isPublic = false;
    }
}

const Type& TypeBuilderCore::Finish() {
    if (const Type* base = _type->_base) {
        // The base must be finished by now: its lists already hold what it inherited itself and
        // are copied as they are. A second run would add everything twice.
        Prepend(_type->_members, base->_members);
        Prepend(_type->_staticFields, base->_staticFields);
        Prepend(_type->_handlers, base->_handlers);
        for (const Type* interface : base->_interfaces) {
            AddInterface(*interface);
        }
    }
    // Checked last, so that an abstract type ends up without a factory whichever of `SetAbstract`
    // and `SetFactory` came first.
    if (_type->_isAbstract) {
        _type->_operations.create = nullptr;
        _type->_hasPublicDefaultConstructor = false;
    }
    return *_type;
}

Member& TypeBuilderCore::AddMember(std::string_view name, TypeGetter type, std::vector<const Member*>& list) {
    _lastMember = new Member();
    _lastMember->_name = name;
    _lastMember->_declaringType = _type;
    _lastMember->_valueType = type;
    // Only the default: "_speed" starts as not public and "speed" as public, until a mark says
    // otherwise.
    _lastMember->_isPublic = !name.starts_with('_');
    list.push_back(_lastMember);
    return *_lastMember;
}

}  // namespace engine
