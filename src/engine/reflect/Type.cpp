#include "engine/reflect/Type.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/reflect/NativeTypes.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

template <class T>
const T* FindLastNamed(std::span<const T* const> items, std::string_view name) {
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](const T* item) { return item->Name() == name; });
    return found != items.rend() ? *found : nullptr;
}

}  // namespace

const void* MarkList::Find(const std::type_info& markType) const {
    for (const Boxed& mark : _marks) {
        if (const void* found = mark.As(markType)) {
            return found;
        }
    }
    return nullptr;
}

std::string_view Type::TemplateName() const {
    return _name.ends_with('>') ? std::string_view(_name).substr(0, _name.find('<')) : std::string_view();
}

std::vector<const Type*> Type::TemplateArguments() const {
    std::vector<const Type*> arguments;
    for (const Type* content : {_key, _element}) {
        if (content) {
            arguments.push_back(content);
        }
    }
    for (const TypeGetter argument : _templateArguments) {
        arguments.push_back(&argument());
    }
    return arguments;
}

bool Type::IsA(const Type& other) const {
    return native::DerivesFrom(*_native, *other._native);
}

std::vector<const Type*> Type::DerivedTypes() const {
    std::vector<const Type*> types = All();
    std::erase_if(types, [this](const Type* type) { return !type->IsA(*this); });
    return types;
}

const Member* Type::FindMember(std::string_view name) const {
    return FindLastNamed(Members(), name);
}

const NamedHandler* Type::FindHandler(std::string_view name) const {
    return FindLastNamed(Handlers(), name);
}

const void* Type::FindMark(const std::type_info& markType) const {
    for (const Type* type = this; type; type = type->_base) {
        if (const void* mark = type->_marks.Find(markType)) {
            return mark;
        }
    }
    return nullptr;
}

Boxed Type::Create() const {
    return {*this, CreateUnowned()};
}

Boxed Type::Create(const TypeConstructor& constructor, std::span<const Boxed> arguments) const {
    const auto fits = [](const TypeConstructor::Parameter& parameter, const Boxed& argument) {
        return argument && argument.GetType() == parameter.type();
    };
    if (!std::ranges::equal(constructor.parameters, arguments, fits)) {
        throw ArgumentError(fmt::format("The arguments do not fit the constructor of {}.", _uniqueName), "arguments");
    }
    return {*this, constructor.construct(arguments.data())};
}

Object* Type::CreateObject() const {
    if (!_isObject) {
        throw InvalidCastError(fmt::format("{} is not an object.", _uniqueName));
    }
    return TypedPointer(*this, CreateUnowned()).As<Object>();
}

void* Type::CreateUnowned() const {
    if (!CanCreate()) {
        throw NotSupportedError(fmt::format("{} is abstract, or has no constructor without parameters.", _uniqueName));
    }
    return _operations.create();
}

}  // namespace engine
