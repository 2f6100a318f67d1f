#pragma once

#include "engine/reflect/Type.h"
#include "engine/reflect/Value.h"
#include "engine/runtime/text/Culture.h"
#include "foundation/UsingEngine.h"

// The forgiving conversion between plain values that the mappers share: 2.5 to 2, "12" to 12, 1 to true.

namespace zemlin {

/// A boolean, a character, a number, a text or a date.
bool IsPlainConvertible(const Value& value);

/// Whether the value is the text, the bytes, the date or the GUID that the type stores.
bool IsAlready(const Type& type, const Value& value);

/// Into a boolean, a character, a number, a text or a date. A fraction is rounded, halves to even. Throws
/// `FormatError` for a text that does not parse, `OverflowError` for a number that does not fit, and
/// `InvalidCastError` where there is no conversion.
void ConvertPlain(const Value& value, TypedPointer target, const Culture& culture = Culture::Invariant());

/// The everyday text of anything: empty for null, and for a container or a record the name of its type.
std::string PlainText(const Value& value, const Culture& culture = Culture::Invariant());
std::string PlainText(TypedPointer value);

/// What lies inside any optionals, `Shared`s and `Ref`s, with its dynamic type. Null if nothing does, or a null
/// `Value`.
TypedPointer Unwrap(TypedPointer value);

}  // namespace zemlin
