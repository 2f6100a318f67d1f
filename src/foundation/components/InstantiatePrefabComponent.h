#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Puts a copy of a template below a parent.
class InstantiatePrefabComponent : public Component {
public:
    static void Describe(TypeBuilder<InstantiatePrefabComponent>& type);

    /// An earlier copy stays. Without a template, answers the latest copy, if any.
    virtual Ref<SceneObject> InstantiatePrefab();

private:
    void WhenCreated() override;

    Ref<SceneObject> _parent;
    Ref<SceneObject> _prefab;
    Vec3 _prefabLocalPosition;
    bool _willInstantiateOnCreate = true;
    Ref<SceneObject> _prefabInstance;
};

}  // namespace zemlin
