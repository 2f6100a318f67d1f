/*
 * Hides the previewed character by disabling its renderers, shows a puff at its hip, and enables
 * the renderers again shortly after the teleport ends. Start and end both go through UpdatePoofs,
 * which picks the puff by `_lastWas1`. The renderers are collected once and shared by the hiding,
 * the delayed showing and the clean-up. Initialize has to run before the first teleport, since it
 * settles the placement and the board-only mode.
 */
#include "powerups/hoverboard/effects/BatTeleboardMenuEffect.h"

#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/application/Layers.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/effects/EffectPlayer.h"

namespace zemlin {

ENGINE_REGISTER(BatTeleboardMenuEffect);

namespace {

void SetPoofActive(const Ref<EffectPlayer>& poof, bool active) {
    if (poof) {
        poof->Owner().SetActive(active);
    }
}

}  // namespace

void BatTeleboardMenuEffect::Describe(TypeBuilder<BatTeleboardMenuEffect>& type) {
    type.Base<ATeleboardMenuEffect>()
        .Field("_poof1", &BatTeleboardMenuEffect::_poof1)
        .Field("_poof2", &BatTeleboardMenuEffect::_poof2)
        .Field("_reappearDelay", &BatTeleboardMenuEffect::_reappearDelay)
        .Field("_offsetDistance", &BatTeleboardMenuEffect::_offsetDistance)
        .Field("_scale", &BatTeleboardMenuEffect::_scale);
}

void BatTeleboardMenuEffect::Initialize(Ref<Transform> root, bool boardOnly) {
    ATeleboardMenuEffect::Initialize(root, boardOnly);
    if (boardOnly) {
        _offsetDistance = 0;
        return;
    }
    if (!root) {
        return;
    }
    Transform& node = Node();
    // Parented for a moment so that the zero position and `_scale` count relative to the root.
    // Detaching with the world placement kept leaves the effect there, and it does not follow the
    // root afterwards. A root scaled by 2 with `_scale` 0.9 gives 1.8.
    node.SetParent(root, Keep::LocalPlacement);
    node.SetLocalPosition(Vec3(0));
    node.SetLocalScale(Vec3(_scale));
    node.SetRotation(Quat(1, 0, 0, 0));
    node.SetParent(nullptr, Keep::WorldPlacement);
}

void BatTeleboardMenuEffect::WhenEnabled() {
    SetPoofActive(_poof1, false);
    SetPoofActive(_poof2, false);
    _camera = Camera::ForLayer(Layers::Instance()._3DGUI);
}

void BatTeleboardMenuEffect::StartTeleboardEffect(float /*duration*/, Ref<CharacterModel> characterModel) {
    SetRenderersActive(characterModel, false);
    // Both go off first, so that the puff chosen next is switched on afresh even if it was still
    // active.
    SetPoofActive(_poof1, false);
    SetPoofActive(_poof2, false);
    UpdatePoofs(characterModel);
    // Flipped between start and end, so the two use different puffs: the first teleport shows
    // `_poof1` then `_poof2`, the second `_poof2` then `_poof1`.
    _lastWas1 = !_lastWas1;
}

void BatTeleboardMenuEffect::EndTeleboardEffect(float /*duration*/, Ref<CharacterModel> characterModel) {
    StartRoutine(Reappear(characterModel));
}

Routine BatTeleboardMenuEffect::Reappear(Ref<CharacterModel> characterModel) {
    UpdatePoofs(characterModel);
    co_await Seconds(_reappearDelay);
    SetRenderersActive(characterModel, true);
}

void BatTeleboardMenuEffect::SetRenderersActive(Ref<CharacterModel> characterModel, bool state) {
    if (characterModel && !_hasCachedRenderers) {
        _hasCachedRenderers = true;
        for (const Ref<Renderer>& renderer :
             characterModel->Owner().GetAll<Renderer>(Reach::Subtree, Inactive::Include)) {
            // Renderers that were already off are left out, so showing the character does not
            // reveal parts meant to stay hidden.
            if (renderer->Enabled()) {
                _cachedRenderers.push_back(renderer);
            }
        }
    }
    // An empty first reference is taken to mean that the whole model has gone.
    if (_cachedRenderers.empty() || !_cachedRenderers.front()) {
        return;
    }
    for (const Ref<Renderer>& renderer : _cachedRenderers) {
        if (renderer) {
            renderer->SetEnabled(state);
        }
    }
}

void BatTeleboardMenuEffect::UpdatePoofs(Ref<CharacterModel> characterModel) {
    const Ref<Transform> hip = characterModel ? characterModel->Hip() : nullptr;
    Vec3 at = hip ? hip->Position() : Vec3(0);
    if (_camera) {
        const Vec3 view = at - _camera->Node().Position();
        // Normalizing a zero vector gives no valid direction. With the hip 5 units from the camera
        // and an offset of -1, the puff lands 4 units away, in front of the character.
        if (glm::length(view) > 0) {
            at += glm::normalize(view) * _offsetDistance;
        }
    }
    const Ref<EffectPlayer>& poof = _lastWas1 ? _poof2 : _poof1;
    if (!poof) {
        return;
    }
    // A board-only preview leaves the puff at its own place, as there is no hip to follow.
    if (!_boardOnly) {
        poof->Node().SetPosition(at);
    }
    poof->Owner().SetActive(true);
}

void BatTeleboardMenuEffect::ShowCachedRenderers() {
    // A pending Reappear is dropped and its work done at once, so a preview closed in the middle
    // of a teleport does not leave the character invisible.
    StopAllRoutines();
    if (_cachedRenderers.empty() || !_cachedRenderers.front()) {
        return;
    }
    for (const Ref<Renderer>& renderer : _cachedRenderers) {
        if (renderer) {
            renderer->SetEnabled(true);
        }
    }
}

void BatTeleboardMenuEffect::WhenDisabled() {
    ShowCachedRenderers();
}

void BatTeleboardMenuEffect::WhenDestroyed() {
    ShowCachedRenderers();
}

}  // namespace zemlin
