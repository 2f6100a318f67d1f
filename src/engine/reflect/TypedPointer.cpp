/*
 * Carries out operations on a value known only by its address and its `Type`. Each method checks
 * the types involved where they matter, looks up the matching entry in the type's `TypeOperations`
 * and calls it with the raw address. An operation that is not set becomes an error that names the
 * type. References are handled apart in several places, because they lead to objects through
 * handles and not through an address that they hold.
 */
#include <fmt/core.h>

#include "engine/reflect/Enum.h"
#include "engine/reflect/NativeTypes.h"
#include "engine/reflect/Type.h"
#include "engine/reflect/Value.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

/// One of a type's operations, or an error that says what the type cannot do.
template <class Operation>
Operation Need(const Type& type, Operation TypeOperations::* operation, std::string_view action) {
    if (!(type.Operations().*operation)) {
        throw NotSupportedError(fmt::format("A {} cannot {}.", type.UniqueName(), action));
    }
    return type.Operations().*operation;
}

// No wanted type means no check, which is how a list accepts an empty key. Otherwise the type must
// match exactly: a derived one is refused, since the operations cast the address without adjusting
// it.
void RequireType(TypedPointer instance, const Type* wanted) {
    if (wanted && (!instance || instance.GetType() != *wanted)) {
        throw InvalidCastError(fmt::format("Expected a {}.", wanted->UniqueName()));
    }
}

// Objects are handed back through `ReleaseHold`; anything else needs a `destroy`, which becomes
// the deleter.
std::shared_ptr<void> Own(const Type& type, void* fresh) {
    if (type.IsObject()) {
        return {TypedPointer(type, fresh).As<Object>(), [](Object* object) { object->ReleaseHold(); }};
    }
    return {fresh, Need(type, &TypeOperations::destroy, "be destroyed")};
}

}  // namespace

Boxed::Boxed(const Type& type, void* fresh) : TypedPointer(type, fresh), _owner(Own(type, fresh)) {}

TypedPointer TypedPointer::ToObject(const Object& object) {
    return {Type::Of(object), dynamic_cast<const void*>(&object)};
}

// Returns the pointer unchanged if it is null or if the type is not polymorphic.
TypedPointer TypedPointer::Dynamic() const {
    if (!_address || !_type->Operations().findDynamic) {
        return *this;
    }
    void* whole = _address;
    const std::type_info& native = _type->Operations().findDynamic(whole);
    return &native == &_type->Native() ? *this : TypedPointer(Type::Of(native), whole);
}

void* TypedPointer::As(const std::type_info& type) const {
    return _address ? native::Upcast(_address, _type->Native(), type) : nullptr;
}

void TypedPointer::MoveFrom(TypedPointer source) const {
    RequireType(source, _type);
    // Moving a value onto itself could empty it, as with many containers.
    if (source._address != _address) {
        Need(*_type, &TypeOperations::move, "be assigned")(_address, source._address);
    }
}

void TypedPointer::Reset() const {
    // Needs a type that can be both created and moved; objects have no `move` and are refused.
    MoveFrom(_type->Create());
}

Value TypedPointer::Read() const {
    Value value;
    Need(*_type, &TypeOperations::read, "be read as one value")(_address, value);
    return value;
}

void TypedPointer::Write(const Value& value) const {
    const auto write = Need(*_type, &TypeOperations::write, "be written as one value");
    // Lets an enumeration be written by name as well as by number.
    if (_type->Enumeration() && value.IsText()) {
        write(_address, _type->Enumeration()->Parse(value.AsText(), false));
    } else {
        write(_address, value);
    }
}

TypedPointer TypedPointer::Content() const {
    if (_type->Kind() == TypeKind::Reference) {
        const Object* object = Handle().Get();
        return object ? ToObject(*object) : TypedPointer();
    }
    void* content = Need(*_type, &TypeOperations::content, "hold a value")(_address);
    // An empty optional gives a null address that still has the element's type, while an empty
    // reference gives a pointer without a type.
    return TypedPointer(*_type->Element(), content).Dynamic();
}

void TypedPointer::SetContent(const Boxed& content) const {
    if (_type->Kind() == TypeKind::Optional) {
        // Moves the value out of the box, unlike the sharing below, which leaves it in place.
        return Add(content);
    }
    const auto share = Need(*_type, &TypeOperations::share, "share a record");
    // Steps up to the element type, so a box with a derived record is accepted. The owner still
    // keeps the whole record alive.
    void* shared = content.As(_type->Element()->Native());
    if (!shared || !content.Owner()) {
        throw InvalidCastError(fmt::format("Expected a boxed {}.", _type->Element()->UniqueName()));
    }
    share(_address, content.Owner(), shared);
}

ObjectHandle TypedPointer::Handle() const {
    return Need(*_type, &TypeOperations::handle, "refer to an object")(_address);
}

void TypedPointer::Refer(Object* object) const {
    // The operation also returns false for a null object, which is a valid way to clear the
    // reference. When this throws, the reference is already null.
    if (!Need(*_type, &TypeOperations::refer, "refer to an object")(_address, object) && object) {
        throw InvalidCastError(
            fmt::format("A {} is not a {}.", Type::Of(*object).UniqueName(), _type->Element()->UniqueName()));
    }
}

std::size_t TypedPointer::Count() const {
    return Need(*_type, &TypeOperations::count, "be counted")(_address);
}

void TypedPointer::Clear() const {
    // References have no `clear` operation.
    if (_type->Kind() == TypeKind::Reference) {
        return Refer(nullptr);
    }
    Need(*_type, &TypeOperations::clear, "be emptied")(_address);
}

void TypedPointer::Add(TypedPointer item) const {
    // On a map this throws, as the empty key does not have the map's key type.
    Add({}, item);
}

// Moves from both key and item, so the caller's values are used up.
void TypedPointer::Add(TypedPointer key, TypedPointer item) const {
    RequireType(key, _type->Key());
    RequireType(item, _type->Element());
    Need(*_type, &TypeOperations::add, "take items")(_address, key._address, item._address);
}

void TypedPointer::ForEach(const void* context, void (*visit)(const void*, TypedPointer, TypedPointer)) const {
    // Puts the types back onto the raw addresses. It travels as the context of the inner visit,
    // and the captureless lambda below casts it back; it lives on this stack frame, so `forEach`
    // must not keep it. The visitor must not add or remove items, since the container is being
    // iterated.
    const auto addTypes = [&](const void* key, const void* item) {
        visit(context, key ? TypedPointer(*_type->Key(), key) : TypedPointer(), {*_type->Element(), item});
    };
    Need(*_type, &TypeOperations::forEach, "be enumerated")(_address, &addTypes,
                                                            [](const void* adapter, const void* key, const void* item) {
                                                                (*static_cast<decltype(addTypes)*>(adapter))(key, item);
                                                            });
}

}  // namespace engine
