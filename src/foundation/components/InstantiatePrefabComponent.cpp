/*
 * Copies the template when the component is created, if the flag says so, and again on each call
 * of InstantiatePrefab. The latest copy is kept in _prefabInstance.
 */
#include "foundation/components/InstantiatePrefabComponent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(InstantiatePrefabComponent);

void InstantiatePrefabComponent::Describe(TypeBuilder<InstantiatePrefabComponent>& type) {
    type.Base<Component>()
        .Field("_parent", &InstantiatePrefabComponent::_parent)
        .Field("_prefab", &InstantiatePrefabComponent::_prefab)
        .Field("_prefabLocalPosition", &InstantiatePrefabComponent::_prefabLocalPosition)
        .Field("_willInstantiateOnCreate", &InstantiatePrefabComponent::_willInstantiateOnCreate)
        .Field("_prefabInstance", &InstantiatePrefabComponent::_prefabInstance);
}

Ref<SceneObject> InstantiatePrefabComponent::InstantiatePrefab() {
    if (_prefab) {
        _prefabInstance = Instantiate(_prefab, _parent ? &_parent->Node() : nullptr);
        // The copy already has its parent here, so the position is set relative to that parent.
        _prefabInstance->Node().SetLocalPosition(_prefabLocalPosition);
    }
    // _prefabInstance is also a described field, so without a template this can answer an object
    // that was set there beforehand.
    return _prefabInstance;
}

void InstantiatePrefabComponent::WhenCreated() {
    if (_willInstantiateOnCreate) {
        InstantiatePrefab();
    }
}

}  // namespace zemlin
