#pragma once

#include <string_view>

#include "engine/reflect/Type.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Fills in a field as content would, by its described name.
template <class T>
void SetField(Object& target, std::string_view name, const T& value) {
    *Type::Of(target).FindMember(name)->Get(TypedPointer::ToObject(target)).template As<T>() = value;
}

}  // namespace zemlin
