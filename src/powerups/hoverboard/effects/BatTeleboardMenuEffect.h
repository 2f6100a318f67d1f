#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "powerups/hoverboard/effects/ATeleboardMenuEffect.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace zemlin {

class EffectPlayer;

/// The menus' bat teleport: the character vanishes, a puff shows where it stood, and it shows again a moment after
/// the teleport ends. The two puffs take turns, so that one can still be fading when the next starts.
class BatTeleboardMenuEffect : public ATeleboardMenuEffect {
public:
    static void Describe(TypeBuilder<BatTeleboardMenuEffect>& type);

    void Initialize(Ref<Transform> root, bool boardOnly) override;
    void StartTeleboardEffect(float duration, Ref<CharacterModel> characterModel) override;
    void EndTeleboardEffect(float duration, Ref<CharacterModel> characterModel) override;

    /// The first call with a model remembers which of its renderers are on; later calls switch only those.
    void SetRenderersActive(Ref<CharacterModel> characterModel, bool state);
    void UpdatePoofs(Ref<CharacterModel> characterModel);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    void ShowCachedRenderers();
    Routine Reappear(Ref<CharacterModel> characterModel);

    Ref<EffectPlayer> _poof1;
    Ref<EffectPlayer> _poof2;
    bool _lastWas1 = false;
    std::vector<Ref<Renderer>> _cachedRenderers;
    bool _hasCachedRenderers = false;
    float _reappearDelay = 0.2f;  ///< Seconds.
    float _offsetDistance = -1;   ///< Units from the hip along the view; negative is toward the camera.
    float _scale = 0.9f;
    Ref<Camera> _camera;
};

}  // namespace zemlin
