#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/Value.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Builds a readable description of an object for the console: "[Train (cars=3, lanes=0,2)]".
class ToStringObject {
public:
    ToStringObject(const Type& type, bool isOneLine) : _objectTypeName(type.Name()), _isOneLine(isOneLine) {}

    template <class T>
    ToStringObject(const T& object, bool isOneLine)
        : ToStringObject(TypedPointer::To(object).Dynamic().GetType(), isOneLine) {}

    /// Throws `ArgumentError` for a name that was added before.
    void AddMember(std::string_view name, TypedPointer value);
    void AddMember(std::string_view name, const char* text) { _members.Add(name, text); }

    template <shapes::Storable T>
    void AddMember(std::string_view name, const T& value) {
        AddMember(name, TypedPointer::To(value));
    }

    std::string ToString() const;

private:
    std::string _objectTypeName;
    ValueMap _members;  ///< Holds texts only.
    bool _isOneLine;
};

}  // namespace zemlin
