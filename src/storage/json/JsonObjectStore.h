#pragma once

#include <map>
#include <string>

#include "engine/reflect/Type.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The keyed objects that a context has met, under their exact types. Every failure is a `JsonReferenceException`.
class JsonObjectStore {
public:
    void Set(const Type& type, const std::string& key, const Boxed& object);
    const Boxed& Get(const Type& type, const std::string& key) const;
    bool HasObject(const Type& type, const std::string& key) const;

    /// The same objects in maps of its own.
    JsonObjectStore Duplicate() const { return *this; }

    template <class T>
    void Set(const std::string& key, const Shared<T>& object) {
        Set(TypeOf<T>(), key, Boxed::Share(TypedPointer::To(*object), object.Pointer()));
    }

    template <class T>
    Shared<T> Get(const std::string& key) const {
        Shared<T> object;
        Refer(TypedPointer::To(object), TypeOf<T>(), key);
        return object;
    }

    /// Makes a `Shared` share a stored object. Throws `InvalidCastError` if the store does not own it: it was met
    /// by value, or while writing.
    void Refer(TypedPointer shared, const Type& type, const std::string& key) const;

private:
    std::map<const Type*, std::map<std::string, Boxed>> _objects;
};

}  // namespace zemlin
