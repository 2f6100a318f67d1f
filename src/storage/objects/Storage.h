#pragma once

#include "engine/runtime/Errors.h"
#include "storage/objects/SerializerExtensions.h"

namespace zemlin {

/// Keeps objects by name.
class IStorage {
public:
    virtual ~IStorage() = default;

    virtual void Save(std::string_view name, AnyDescribed object) = 0;
    /// For credentials. Where the storage has permissions, other users of the machine cannot read the item.
    virtual void SavePrivate(std::string_view name, AnyDescribed object) { Save(name, object); }
    virtual Boxed Load(const Type& type, std::string_view name) const = 0;
    virtual bool ItemExists(std::string_view name) const = 0;
    virtual void Delete(std::string_view name) = 0;
    /// Answers whether there was a backup to go back to.
    virtual bool Revert(std::string_view name) = 0;

    template <class T>
    T Load(std::string_view name) const {
        return Unbox<T>(Load(TypeOf<T>(), name));
    }

    /// Any error gives false, and a default `result`.
    template <class T>
    bool TryLoad(std::string_view name, T& result) const {
        try {
            result = Load<T>(name);
            return true;
        } catch (const Error&) {
            result = T();
            return false;
        }
    }
};

}  // namespace zemlin
