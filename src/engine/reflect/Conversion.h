#pragma once

#include "engine/reflect/Type.h"
#include "engine/reflect/Value.h"

// The plain conversion between described instances and value trees, as content uses it. The game's mappers have
// rules of their own.
//
// | type | value |
// |---|---|
// | record | a map by member name; a `Positional` one also a list |
// | shared record | null, or its record, with the unique name of a derived class under `TYPE_KEY` |
// | optional | null, or its content |
// | list, set, map | a list, or a map with its keys as text; an empty list and an empty map stand for each other |
// | enumeration | its names; on reading also a number, or a list of flags |
// | reference | null, or whatever the `ReferenceHook` makes of it |
//
// Members that are static or `NotStored` take no part, nor do properties that cannot be written.

namespace engine {

inline constexpr std::string_view TYPE_KEY = "$type";

/// Translates references, which only the caller knows how to spell.
class ReferenceHook {
public:
    virtual ~ReferenceHook() = default;

    /// The object that a non-null value stands for, of the `wanted` type, or null. It must exist by now.
    virtual Object* Resolve(const Type& wanted, const Value& spelling) = 0;
    /// How a live object is written. Null unless overridden.
    virtual Value Spell(const Object& object);
};

/// Without a hook, references are written as null.
Value ToValue(TypedPointer instance, ReferenceHook* references = nullptr);

/// Fills an instance; members that the value does not name stay as they are, and the others are set in declaration
/// order. Throws `FormatError`, with the path to the member, for an unknown name or a value that does not fit.
void FromValue(TypedPointer instance, const Value& value, ReferenceHook* references = nullptr);

/// Chooses what a copied reference refers to.
class ReferenceRemap {
public:
    virtual ~ReferenceRemap() = default;

    /// The counterpart of a live object, or the object itself.
    virtual Object* Remap(Object& original) = 0;
};

/// Deep-copies what `ToValue` would write between two instances of one type. Shared records are copied too.
void CopyDescribed(TypedPointer from, TypedPointer to, ReferenceRemap* references = nullptr);

}  // namespace engine
