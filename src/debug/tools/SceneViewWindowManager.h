#pragma once

#include <vector>

#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "foundation/singletons/SingletonComponent.h"

namespace engine {
class Camera;
}

namespace zemlin {

class Character;

ENGINE_ENUM(SceneViewCameraTargetType, Character, WorldOrigin);
ENGINE_ENUM(SceneViewCameraZoomType, Default, Chase);

/// Keeps the choices of a developer's scene view that follows the run: what it looks at and from which angle. The game
/// has no such view of its own, so the view's operations do nothing and the manager only keeps and cycles the choices;
/// a tool that draws a free camera reads them from `GetSceneViewPivot` and `GetSceneViewRotation`.
class SceneViewWindowManager : public SingletonComponent<SceneViewWindowManager> {
public:
    static void Describe(TypeBuilder<SceneViewWindowManager>& type);

    /// Makes the manager if there is none.
    static void EnsureExists() { Instantiate(); }
    /// False while there is no manager, as well as while it is switched off.
    static bool isEnabled();

    Ref<zemlin::Character> Character() const { return _character; }
    void SetCharacter(Ref<zemlin::Character> character) { _character = character; }
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool enabled) { _isEnabled = enabled; }
    zemlin::SceneViewCameraTargetType SceneViewCameraTargetType() const { return __sceneViewCameraTargetType; }
    void SetSceneViewCameraTargetType(zemlin::SceneViewCameraTargetType type) { __sceneViewCameraTargetType = type; }
    zemlin::SceneViewCameraZoomType SceneViewCameraZoomType() const { return __sceneViewCameraZoomType; }
    void SetSceneViewCameraZoomType(zemlin::SceneViewCameraZoomType type) { __sceneViewCameraZoomType = type; }

    /// Each does nothing while the manager is switched off.
    void ShowNextSceneViewCameraTargetType();
    void ShowNextSceneViewZoomType();

    /// Where the view turns around: the runner, or the world's origin.
    Vec3 GetSceneViewPivot() const;
    /// The preset angle of the zoom, which is deliberately not a unit quaternion.
    Quat GetSceneViewRotation() const;

    bool HasSceneView() const { return false; }
    /// None, since the game draws no scene view.
    Ref<Camera> GetSceneView() const;
    void UpdatePropertiesOnSceneView() {}
    void RepaintSceneView() {}

private:
    void SubclassInitialize() override;

    Ref<zemlin::Character> _character;
    bool _isEnabled = false;
    zemlin::SceneViewCameraTargetType __sceneViewCameraTargetType = SceneViewCameraTargetType::Character;
    zemlin::SceneViewCameraZoomType __sceneViewCameraZoomType = SceneViewCameraZoomType::Default;
    std::vector<zemlin::SceneViewCameraTargetType> _sceneViewCameraTargetTypes;  ///< Made on the first cycle.
    int _sceneViewCameraTargetTypesIndex = 0;
    std::vector<zemlin::SceneViewCameraZoomType> _sceneViewCameraZoomTypes;  ///< Made on the first cycle.
    int _sceneViewCameraZoomTypesIndex = 0;
};

}  // namespace zemlin
