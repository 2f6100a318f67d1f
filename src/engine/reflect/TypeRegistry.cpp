/*
 * Finds types by `typeid` or by name and builds them on demand. Each `TypeRegistration` links
 * itself into a list, from which the registry takes the new entries under its lock whenever it is
 * asked for something. Registered types come from their getters; for other classes the registry
 * builds a bare type that has only what its bases give it.
 */
#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>

#include "engine/reflect/NativeTypes.h"
#include "engine/reflect/TypeBuilderCore.h"
#include "engine/runtime/FirstUse.h"

namespace engine {

namespace {

// Constant-initialised, so that registrations can link themselves in during static initialisation,
// in whatever order the files are initialised.
constinit std::atomic<const TypeRegistration*> newestRegistration = nullptr;

}  // namespace

/// Finds types by `typeid` and by name. A class's `Describe` runs outside its lock, since it asks for other types.
class TypeRegistry {
public:
    const Type& Of(const std::type_info& native) {
        std::unique_lock lock(_mutex);
        TakeNewRegistrations();
        if (const auto undescribed = _undescribed.find(&native); undescribed != _undescribed.end()) {
            return *undescribed->second;
        }
        const auto registered = _getters.find(&native);
        const TypeGetter getter = registered != _getters.end() ? registered->second : nullptr;
        lock.unlock();
        return getter ? getter() : DescribeUndescribed(native);
    }

    const Type* Find(std::string_view name) {
        const auto lock = LockWithAllBuilt();
        const auto found = _byName.find(name);
        return found != _byName.end() ? found->second : nullptr;
    }

    std::vector<const Type*> All() {
        const auto lock = LockWithAllBuilt();
        return _all;
    }

private:
    // Only `Of` leads to types built here: `Find` and `All` cover the registered ones.
    const Type& DescribeUndescribed(const std::type_info& native) {
        // With its bases built beforehand, nothing waits for another thread while the lock is held.
        for (const std::type_info* base : native::DirectBasesOf(native)) {
            Of(*base);
        }
        const std::lock_guard lock(_mutex);
        // Another thread may have built the type while the lock was free. `InheritFromFirstBase`
        // calls back into `Of` on this thread, which is why the mutex is recursive.
        if (!_undescribed.contains(&native)) {
            TypeBuilderCore builder(native, TypeKind::Record, {});
            builder.InheritFromFirstBase();
            _undescribed.emplace(&native, &builder.Finish());
        }
        return *_undescribed.at(&native);
    }

    // Needs the lock. The list runs from newest to oldest, so the walk ends at the newest entry of
    // the last time: with C, B, A and B taken before, only C is added.
    void TakeNewRegistrations() {
        const TypeRegistration* newest = newestRegistration;
        for (const TypeRegistration* entry = newest; entry != _newestTaken; entry = entry->_next) {
            _getters.emplace(&entry->_native, entry->_getter);
        }
        _newestTaken = newest;
    }

    std::unique_lock<std::recursive_mutex> LockWithAllBuilt() {
        std::unique_lock lock(_mutex);
        TakeNewRegistrations();
        // `_all` has one type per getter, so equal sizes mean that nothing was registered since
        // the last build.
        if (_all.size() == _getters.size()) {
            return lock;
        }
        // A copy, because the getters run unlocked and `_getters` may grow meanwhile.
        const auto getters = _getters;
        lock.unlock();
        std::vector<const Type*> all;
        for (const auto& [native, getter] : getters) {
            all.push_back(&getter());
        }
        std::ranges::stable_sort(all, {}, &Type::UniqueName);

        lock.lock();
        _all = std::move(all);
        for (const Type* type : _all) {
            // A unique name replaces whatever held the key, while a qualified name only takes a
            // free one. The keys are views, so a type's names must not change after this.
            _byName.insert_or_assign(type->UniqueName(), type);
            _byName.emplace(type->QualifiedName(), type);
        }
        return lock;
    }

    std::recursive_mutex _mutex;
    const TypeRegistration* _newestTaken = nullptr;
    std::unordered_map<const std::type_info*, TypeGetter> _getters;
    std::unordered_map<const std::type_info*, const Type*> _undescribed;
    std::unordered_map<std::string_view, const Type*> _byName;
    std::vector<const Type*> _all;
};

namespace {

constinit FirstUse<TypeRegistry> registry;

}  // namespace

TypeRegistration::TypeRegistration(const std::type_info& native, TypeGetter getter)
    : _native(native), _getter(getter), _next(newestRegistration) {
    newestRegistration = this;
}

const Type* Type::Find(std::string_view name) {
    return registry->Find(name);
}

std::vector<const Type*> Type::All() {
    return registry->All();
}

const Type& Type::Of(const std::type_info& native) {
    return registry->Of(native);
}

}  // namespace engine
