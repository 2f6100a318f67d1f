/*
 * Reads and writes members through untyped addresses, and calls named handlers with an argument
 * made to fit. Because getters, setters and handlers receive bare addresses, the owner is first
 * cast to the declaring type and values are checked or converted before the call.
 */
#include <fmt/core.h>

#include "engine/reflect/Conversion.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

void* AddressAs(TypedPointer instance, const Type& declaringType, std::string_view memberName) {
    void* address = instance.As(declaringType.Native());
    if (!address) {
        throw InvalidCastError(fmt::format("{}.{} was used on {}.", declaringType.UniqueName(), memberName,
                                           instance ? instance.GetType().UniqueName() : "nothing"));
    }
    return address;
}

// The types must be equal; a convertible one is not enough, since the thunks take the address as
// that of the exact type.
void RequireType(TypedPointer value, const Member& member) {
    if (!value || value.GetType() != member.ValueType()) {
        throw InvalidCastError(fmt::format("{}.{} holds a {}.", member.DeclaringType().UniqueName(), member.Name(),
                                           member.ValueType().UniqueName()));
    }
}

// References take the object itself, from another reference or from an object. Leaves go through a
// value, so text can become an enumeration member. No hook is passed on, so a leaf other than null
// cannot become a reference.
void ConvertArgument(TypedPointer argument, TypedPointer parameter) {
    const Type& given = argument.GetType();
    const Type& wanted = parameter.GetType();
    if (wanted.Kind() == TypeKind::Reference && given.Kind() == TypeKind::Reference) {
        parameter.Refer(argument.Handle().Get());
    } else if (wanted.Kind() == TypeKind::Reference && given.IsObject()) {
        parameter.Refer(argument.As<Object>());
    } else if (given.IsLeaf()) {
        FromValue(parameter, argument.Read());
    } else {
        throw InvalidCastError(fmt::format("A {} is not a {}.", given.UniqueName(), wanted.UniqueName()));
    }
}

}  // namespace

// A property yields a value of its own, and changing it does not reach the owner until `Set`. A
// field yields a view of the owner's storage, which must not outlive the owner. For a static field
// the owner is ignored and may be empty.
Boxed Member::Get(TypedPointer owner) const {
    if (IsProperty()) {
        Boxed value = ValueType().Create();
        GetProperty(owner, value);
        return value;
    }
    return Boxed::Borrow(
        {ValueType(), IsStatic() ? _staticAddress : static_cast<char*>(OwnerAddress(owner)) + _offset});
}

void Member::GetProperty(TypedPointer owner, TypedPointer result) const {
    if (!_getter.thunk) {
        throw InvalidOperationError(fmt::format("{}.{} has no getter.", _declaringType->UniqueName(), _name));
    }
    RequireType(result, *this);
    _getter(OwnerAddress(owner), result.Address());
}

void Member::Set(TypedPointer owner, TypedPointer value) const {
    if (!CanWrite()) {
        throw InvalidOperationError(fmt::format("{}.{} has no setter.", _declaringType->UniqueName(), _name));
    }
    RequireType(value, *this);
    if (IsProperty()) {
        _setter(OwnerAddress(owner), value.Address());
    } else {
        Get(owner).MoveFrom(value);
    }
}

void* Member::OwnerAddress(TypedPointer owner) const {
    return AddressAs(owner, *_declaringType, _name);
}

void NamedHandler::Call(TypedPointer target, TypedPointer argument) const {
    void* instance = AddressAs(target, *_declaringType, _name);
    const Type* wanted = ParameterType();
    if (!wanted) {
        return _call(instance, nullptr);
    }
    // An argument that already fits is passed by address, so the handler works on the caller's own
    // instance.
    if (void* ready = argument.As(wanted->Native())) {
        return _call(instance, ready);
    }
    // An empty argument leaves this value as created, so the handler still gets a valid address.
    const Boxed parameter = wanted->Create();
    try {
        if (argument) {
            ConvertArgument(argument, parameter);
        }
    } catch (const Error& error) {
        throw InvalidCastError(
            fmt::format("{}.{} cannot take its argument: {}", _declaringType->UniqueName(), _name, error.what()),
            std::current_exception());
    }
    // Stands outside the `try`, so that an error thrown by the handler is not reported as a failed
    // conversion.
    _call(instance, parameter.Address());
}

}  // namespace engine
