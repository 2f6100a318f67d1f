#pragma once

#include "engine/reflect/Type.h"
#include "engine/scene/Scene.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

/// The base of a component of which the scenes hold exactly one. With more, it logs an error and gives none.
template <class T>
class SceneSingletonComponent : public Component {
public:
    /// Logs an error if there is none.
    static Ref<T> instance() { return Find(true); }
    static Ref<T> instanceOptional() { return Find(false); }

private:
    static Ref<T> Find(bool isRequired) {
        static constinit Ref<T> found;
        if (found) {
            return found;
        }
        const std::vector<Ref<T>> copies = Scene::FindAll<T>();
        found = copies.size() == 1 ? copies.front() : nullptr;
        const std::string& name = Type::Of(typeid(T)).Name();
        if (copies.size() > 1) {
            QuexDebug::LogErrorFormat("Requested singleton of type {0} has {1}instances.", name, copies.size());
        } else if (copies.empty() && isRequired) {
            QuexDebug::LogErrorFormat("Requested singleton of type {0} not found.", name);
        }
        return found;
    }
};

}  // namespace zemlin
