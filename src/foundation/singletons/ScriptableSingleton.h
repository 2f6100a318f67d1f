#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/Type.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The base of a data asset of which there is one: the resource named after its type, or else an empty one.
template <class T>
class ScriptableSingleton : public Asset {
public:
    static Ref<T> instance() {
        static constinit Ref<T> cached;
        if (!cached) {
            cached = Resources::Load<T>(Type::Of(typeid(T)).Name());
        }
        if (!cached) {
            cached = Asset::Create<T>();
            static_cast<ScriptableSingleton&>(*cached).OnCreate();
        }
        return cached;
    }

protected:
    /// Only for the empty one.
    virtual void OnCreate() {}
};

}  // namespace zemlin
