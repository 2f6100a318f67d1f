/*
 * Holds the instance of one singleton type and finds or makes it on demand. Get tries the stored
 * instance, then the registry, then the scenes, and only then creates one, from a template if the
 * type carries a PrefabPathAttribute and through the construct function otherwise. What is found
 * or constructed goes through Set, which also registers it. The template path does not call Set
 * itself but expects the slot to have been filled while the copy was instantiated.
 */
#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Scene.h"
#include "foundation/singletons/SingletonComponent.h"
#include "foundation/singletons/SingletonComponentManager.h"

namespace zemlin {

using Base = SingletonComponentBase;

// The new scene object is named after the type, and the returned component is the only one added
// here.
Ref<Component> SingletonSlot::ConstructOnNewObject(const Type& type) {
    return Scene::Create(type.Name()).Add(type);
}

const Type& SingletonSlot::InstanceType() const {
    // Looked up on first use and kept, so later calls skip the search by type.
    if (!_description) {
        _description = &Type::Of(_type);
    }
    return *_description;
}

const PrefabPathAttribute* SingletonSlot::TemplateMark() const {
    return InstanceType().FindMark<PrefabPathAttribute>();
}

bool SingletonSlot::IsInstantiated() {
    if (_instance) {
        return true;
    }
    // The registry is asked for the exact type only, while FindInScenes also accepts derived
    // types. So this is more than a query: a component found in either place is stored in the
    // slot.
    auto found = SingletonComponentManager::Instance().FindSingleton(_type);
    if (!found) {
        found = FindInScenes();
    }
    if (found) {
        Set(found);
    }
    return static_cast<bool>(found);
}

Ref<Base> SingletonSlot::Get() {
    if (IsInstantiated()) {
        Base::LogFormat(2, "Singleton<{0}>.Instance - Retrieved", InstanceType().Name());
    } else {
        TemplateMark() ? CreateFromTemplate() : CreateFromCode();
        // Creation failed and has been logged by then. Nothing remembers the failure, so the next
        // call tries again.
        if (!_instance) {
            return nullptr;
        }
        // Only a newly created instance gets here; one that was found keeps its own flag.
        _instance->SetIsSavedInHierarchy(false);
    }
    // Runs on every successful call, for a retrieved instance as well as a new one, and its result
    // is what the caller receives.
    return _instance->BaseInitialization();
}

// Null empties the slot but leaves the registry alone, and the same instance again changes
// nothing. A different instance throws while the slot is filled, so a replacement has to pass
// through null first.
void SingletonSlot::Set(Ref<Base> value) {
    const std::string& name = InstanceType().Name();
    Base::LogFormat(1, "Instance setting to {0} ", value ? value->ToString() : "");
    if (!value) {
        _instance = nullptr;
    } else if (value == _instance) {
        Base::LogFormat(2, "Singleton<{0}>.Instance - Identical assignment from code", name);
    } else if (_instance) {
        throw InvalidOperationError(Format("Attempting to set the {0}.Instance it has already been set.", name));
    } else {
        Base::LogFormat(1, "Singleton<{0}>.Instance - Assigned from code", name);
        _instance = value;
        SingletonComponentManager::Instance().RegisterSingleton(value);
    }
}

Ref<Component> SingletonSlot::InstantiateFromPath(std::string_view path) const {
    if (const Ref<SceneObject> copy = Base::InstantiateSceneObjectFromPath(path)) {
        // The first component of the slot's type or a derived one wins, wherever it sits in the
        // copy. Null stands both for no copy and for no match.
        for (const Ref<Base>& singleton : copy->GetAll<Base>(Reach::Subtree)) {
            if (Type::Of(*singleton).IsA(InstanceType())) {
                return singleton;
            }
        }
    }
    return nullptr;
}

void SingletonSlot::DestroyNewMeOrOldInstance(Base& newSingleton, Base& oldSingleton) {
    SingletonComponentManager& registry = SingletonComponentManager::Instance();
    Base::LogFormat(1, "DestroyNewMeOrOldInstance() comparing... New:{0} and Old:{1}", newSingleton, oldSingleton);
    // The new one is destroyed only if the old was saved in the hierarchy and the new was not. In
    // the three other combinations the old one goes, even if neither was saved.
    if (oldSingleton.IsSavedInHierarchy() && !newSingleton.IsSavedInHierarchy()) {
        registry.UnregisterAndDestroySingleton(newSingleton);
        return;
    }
    if (oldSingleton.IsSavedInHierarchy()) {
        Base::LogFormat(
            1, "DestroyNewMeOrOldInstance() Both have IsSavedInHierarchy={0} but we choose to destroy the old={1}",
            true, oldSingleton);
    }
    registry.UnregisterAndDestroySingleton(oldSingleton);
    // The slot may still hold the old instance, and Set would throw on a different one, so it is
    // emptied first.
    Set(nullptr);
    Set(newSingleton);
}

/// Of several, the first after the first that was placed in a scene; else the first.
Ref<Base> SingletonSlot::FindInScenes() const {
    auto copies = Scene::FindAll<Base>();
    std::erase_if(copies, [this](const Ref<Base>& copy) { return !Type::Of(*copy).IsA(InstanceType()); });
    if (copies.empty()) {
        return nullptr;
    }
    // Starting at the second element is valid only because an empty list has returned above. If A
    // and C of A, B, C are placed, C is returned; if only A is, the search runs out and A comes
    // back as the front.
    const auto placed = std::find_if(copies.begin() + 1, copies.end(),
                                     [](const Ref<Base>& copy) { return copy->IsSavedInHierarchy(); });
    return placed != copies.end() ? *placed : copies.front();
}

void SingletonSlot::CreateFromTemplate() {
    _attribute = TemplateMark();
    const std::string& name = InstanceType().Name();
    // The result tells only whether an object was made from the path. Whether it held the right
    // singleton shows in _instance, which must have been set by then.
    if (!Base::InstantiateSceneObjectFromPath(_attribute->Path)) {
        Base::LogErrorFormat("Singleton<{0}>.Instance - its template was not found at '{1}'", name, _attribute->Path);
    } else if (!_instance) {
        Base::LogErrorFormat("Singleton<{0}>.Instance - the template '{1}' was instantiated but holds no {0}", name,
                             _attribute->Path);
    } else {
        Base::LogFormat(1, "Singleton<{0}>.Instance - instantiated from the template '{1}'", name, _attribute->Path);
    }
}

void SingletonSlot::CreateFromCode() {
    // A result of another type becomes null in the cast, leaves the slot empty and ends in the
    // error below. If the component has already put itself into the slot, Set treats this as an
    // identical assignment.
    Set(_construct(InstanceType()).As<Base>());
    if (_instance) {
        Base::LogFormat(1, "Singleton<{0}>.Instance - invoked Construct to get an instance", InstanceType().Name());
    } else {
        Base::LogErrorFormat("Singleton<{0}>.Instance - invoked Construct but didn't return a {0}",
                             InstanceType().Name());
    }
}

}  // namespace zemlin
