#pragma once

#include <string_view>

#include "engine/reflect/Conversion.h"
#include "engine/reflect/Type.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Fills fields by the names that content uses for them.
inline void Author(Object& component, const ValueMap& fields) {
    FromValue(TypedPointer::ToObject(component), fields);
}

/// For what a value tree cannot hold, such as references.
template <class T>
void SetField(Object& target, std::string_view name, const T& value) {
    *Type::Of(target).FindMember(name)->Get(TypedPointer::ToObject(target)).template As<T>() = value;
}

/// The same for a record inside an asset or a component.
template <class Record, class T>
    requires(!std::derived_from<Record, Object>)
void SetField(Record& record, std::string_view name, const T& value) {
    *TypeOf<Record>().FindMember(name)->Get(TypedPointer::To(record)).template As<T>() = value;
}

}  // namespace zemlin
