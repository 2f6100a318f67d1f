/*
 * Keeps one program-wide list of singleton components in order of registration and finds them by
 * scene object or by exact type. Every lookup and registration first purges empty entries, and
 * lookups search from the back, so the latest registration wins. Destroying a singleton takes it
 * out of the list first, then marks it and hands its scene object to Destroy.
 */
#include "foundation/singletons/SingletonComponentManager.h"

#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/Scene.h"

namespace zemlin {

namespace {

using Base = SingletonComponentBase;

// With constinit the holder is initialised at compile time, so it is ready before any dynamic
// initialiser runs.
constinit FirstUse<SingletonComponentManager> registry;

// Compares the dynamic type, so an object of a derived class does not match its base.
// GetSingletonCount<T> is wider and counts derived ones too.
bool IsExactly(const SingletonComponentBase& singleton, const std::type_info& type) {
    return typeid(singleton) == type;
}

}  // namespace

SingletonComponentManager& SingletonComponentManager::Instance() {
    return *registry;
}

bool SingletonComponentManager::IsInstantiated() {
    return registry.Exists();
}

void SingletonComponentManager::RegisterSingleton(Entry singleton) {
    if (!singleton) {
        throw ArgumentError(Format("RegisterSingleton({0}) This cannot be null.", "SingletonComponentManager"));
    }
    RemoveAnyNullOrMissing();
    _singletons.push_back(singleton);
}

void SingletonComponentManager::UnregisterSingleton(Entry singleton) {
    // An entry that is not in the list is ignored without a log.
    if (const auto entry = std::ranges::find(_singletons, singleton); entry != _singletons.end()) {
        _singletons.erase(entry);
    }
}

void SingletonComponentManager::UnregisterAndDestroySingleton(Entry singleton) {
    Base::LogFormat(1, "UnregisterAndDestroySingleton() Destroy {0}", singleton ? singleton->ToString() : "");
    UnregisterSingleton(singleton);
    if (!singleton) {
        return;
    }
    DestroySingleton(*singleton);
    if (std::ranges::count(_singletons, singleton) > 0) {
        Base::LogWarningFormat("\tUnregisterAndDestroySingleton() Destroyed, yet now isFound={0}. Why?",
                               singleton->IsSavedInHierarchy());
    }
}

void SingletonComponentManager::DestroySingleton(SingletonComponentBase& singleton) {
    Base::LogFormat(1, "DestroySingleton() About to destroy the object of {0}", singleton);
    // Set before Destroy because the object lives on until the end of the frame; until then this
    // flag tells that it is on its way out.
    singleton.IsDestroyed = true;
    Destroy(singleton.Owner());
}

void SingletonComponentManager::RemoveAnyNullOrMissing() {
    // Runs backwards because erasing shifts only the later entries, which have been checked
    // already. The signed index lets the loop end at -1, also for an empty list.
    for (auto index = std::ssize(_singletons) - 1; index >= 0; --index) {
        if (!_singletons[index]) {
            _singletons.erase(_singletons.begin() + index);
            Base::LogWarningFormat("Singletons.Remove at {0} because its null", index);
        }
    }
}

// The purge comes first so that the tests can dereference each entry unchecked. With A1, B, A2
// registered, a search for the type of A1 and A2 yields A2.
template <class Test>
SingletonComponentManager::Entry SingletonComponentManager::FindLast(const Test& matches) {
    RemoveAnyNullOrMissing();
    const auto found = std::find_if(_singletons.rbegin(), _singletons.rend(), matches);
    return found != _singletons.rend() ? *found : nullptr;
}

SingletonComponentManager::Entry SingletonComponentManager::FindSingleton(const SceneObject& object) {
    return FindLast([&](const Entry& entry) { return &entry->Owner() == &object; });
}

SingletonComponentManager::Entry SingletonComponentManager::FindSingleton(const std::type_info& exactType) {
    return FindLast([&](const Entry& entry) { return IsExactly(*entry, exactType); });
}

// Being const, it cannot purge, so it skips empty entries itself. The singleton never counts
// against itself, so the answer is the same before and after it is registered.
bool SingletonComponentManager::IsSingletonUniqueByType(const SingletonComponentBase& singleton) const {
    return std::ranges::none_of(_singletons, [&](const Entry& entry) {
        return entry && entry != &singleton && IsExactly(*entry, typeid(singleton));
    });
}

void SingletonComponentManager::LogSingletons() const {
    Base::LogFormat(0, "LogSingletons() Count:{0}", _singletons.size());
    for (const Entry& entry : _singletons) {
        Base::LogFormat(0, "\t{0}", entry ? entry->ToString() : "");
    }
}

}  // namespace zemlin
