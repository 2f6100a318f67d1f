/*
 * Keeps which target and zoom a developer's view should use, and turns them into a pivot and a
 * rotation when asked. The two cycling methods share `Cycle`, which fills a list on first use and
 * steps an index through it.
 */
#include "debug/tools/SceneViewWindowManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "foundation/scene/HierarchyUtility.h"
#include "run/character/Character.h"

namespace zemlin {

ENGINE_REGISTER(SceneViewWindowManager);

namespace {

/// Steps the index on, back to the first entry past the last, and answers the entry it lands on.
template <class T>
T Cycle(std::vector<T>& entries, std::initializer_list<T> all, int& index) {
    if (entries.empty()) {
        entries = all;
    }
    // The index starts at 0, the entry that matches the default choice, so the first call moves to
    // entry 1. With two entries, the next call finds 2 out of range and returns to 0.
    index = index + 1 < static_cast<int>(entries.size()) ? index + 1 : 0;
    return entries[static_cast<std::size_t>(index)];
}

}  // namespace

void SceneViewWindowManager::Describe(TypeBuilder<SceneViewWindowManager>& type) {
    type.Base<SingletonComponentBase>()
        .Field("_character", &SceneViewWindowManager::_character)
        .Field("_isEnabled", &SceneViewWindowManager::_isEnabled);
}

bool SceneViewWindowManager::isEnabled() {
    // The existence check comes first, so `Instance` is not called without a manager.
    return IsInstantiated() && Instance()->IsEnabled();
}

void SceneViewWindowManager::SubclassInitialize() {
    HierarchyUtility::ReparentByHierarchyPathType(Node(), HierarchyPathType::DynamicManagers, Keep::LocalPlacement);
}

void SceneViewWindowManager::ShowNextSceneViewCameraTargetType() {
    if (!_isEnabled) {
        return;
    }
    __sceneViewCameraTargetType = Cycle(_sceneViewCameraTargetTypes,
                                        {SceneViewCameraTargetType::Character, SceneViewCameraTargetType::WorldOrigin},
                                        _sceneViewCameraTargetTypesIndex);
}

void SceneViewWindowManager::ShowNextSceneViewZoomType() {
    if (!_isEnabled) {
        return;
    }
    __sceneViewCameraZoomType =
        Cycle(_sceneViewCameraZoomTypes, {SceneViewCameraZoomType::Default, SceneViewCameraZoomType::Chase},
              _sceneViewCameraZoomTypesIndex);
}

Ref<Camera> SceneViewWindowManager::GetSceneView() const {
    return {};
}

Vec3 SceneViewWindowManager::GetSceneViewPivot() const {
    // With the character as target but none set, the pivot falls back to the origin.
    if (__sceneViewCameraTargetType == SceneViewCameraTargetType::Character && _character) {
        return _character->TransformPosition();
    }
    return Vec3(0);
}

Quat SceneViewWindowManager::GetSceneViewRotation() const {
    // glm takes w first.
    if (__sceneViewCameraZoomType == SceneViewCameraZoomType::Chase) {
        // Its length is only about 0.07, so a caller that needs a pure rotation has to normalise
        // it.
        return Quat(0.05f, 0.05f, 0, 0);
    }
    return Quat(0.81f, 0.4f, -0.3f, 0.2f);
}

}  // namespace zemlin
