#pragma once

#include <algorithm>
#include <vector>

#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

/// The registry of singleton components.
class SingletonComponentManager {
public:
    using Entry = Ref<SingletonComponentBase>;

    static SingletonComponentManager& Instance();
    static bool IsInstantiated();
    static void CheckInstance() { Instance().RemoveAnyNullOrMissing(); }

    /// In the order of registration.
    const std::vector<Entry>& Singletons() const { return _singletons; }

    void RegisterSingleton(Entry singleton);
    void UnregisterSingleton(Entry singleton);
    void UnregisterAndDestroySingleton(Entry singleton);
    /// With its scene object, at the end of the frame.
    void DestroySingleton(SingletonComponentBase& singleton);
    void RemoveAnyNullOrMissing();

    // Each finds the one registered last.
    Entry FindSingleton(const SceneObject& object);
    Entry FindSingleton(const std::type_info& exactType);
    template <class T>
    Ref<T> FindSingleton() {
        return FindSingleton(typeid(T)).template As<T>();
    }

    bool HasSingleton(const SceneObject& object) { return static_cast<bool>(FindSingleton(object)); }
    template <class T>
    bool HasSingleton() {
        return static_cast<bool>(FindSingleton(typeid(T)));
    }

    /// Those that are a `T` or derive from it.
    template <class T>
    int GetSingletonCount() const {
        return static_cast<int>(
            std::ranges::count_if(_singletons, [](const Entry& entry) { return entry.As<T>().Get(); }));
    }
    int GetSingletonCount() const { return static_cast<int>(_singletons.size()); }

    bool IsSingletonUniqueByType(const SingletonComponentBase& singleton) const;
    void LogSingletons() const;

private:
    template <class Test>
    Entry FindLast(const Test& matches);

    std::vector<Entry> _singletons;
};

}  // namespace zemlin
