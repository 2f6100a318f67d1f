/*
 * Holds objects by type and then by key, so that references written as keys can be turned back
 * into objects. The type must match exactly: an object stored under a derived type is not found
 * under its base. Failed lookups throw JsonReferenceException, which JsonContext relies on to keep
 * a reference pending.
 */
#include "storage/json/JsonObjectStore.h"

#include "engine/runtime/text/Format.h"
#include "storage/json/JsonErrors.h"

namespace zemlin {

void JsonObjectStore::Set(const Type& type, const std::string& key, const Boxed& object) {
    // emplace does not overwrite, so on a duplicate key the first object stays and the second is
    // refused.
    if (!_objects[&type].emplace(key, object).second) {
        throw JsonReferenceException(
            Format("JsonObjectStore already contains the {0} with key {1}", type.QualifiedName(), key));
    }
}

const Boxed& JsonObjectStore::Get(const Type& type, const std::string& key) const {
    if (!_objects.contains(&type)) {
        throw JsonReferenceException(
            Format("JsonObjectStore doesn't contain any objects of type {0}", type.QualifiedName()));
    }
    if (!HasObject(type, key)) {
        throw JsonReferenceException(
            Format("JsonObjectStore doesn't contain the {0} with key {1}", type.QualifiedName(), key));
    }
    return _objects.at(&type).at(key);
}

bool JsonObjectStore::HasObject(const Type& type, const std::string& key) const {
    return _objects.contains(&type) && _objects.at(&type).contains(key);
}

void JsonObjectStore::Refer(TypedPointer shared, const Type& type, const std::string& key) const {
    const Boxed& object = Get(type, key);
    // Only an object with an owner can be referred to by a Shared. This is a different error from
    // that of a missing key, because loading more objects would not help.
    if (!object.Owner()) {
        throw InvalidCastError(Format("The {0} with key {1} is not shared.", type.QualifiedName(), key));
    }
    shared.SetContent(object);
}

}  // namespace zemlin
