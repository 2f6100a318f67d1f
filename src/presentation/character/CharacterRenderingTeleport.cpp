/*
 * Runs the teleport board's warp in two routines, one after the other. The first leaves a glowing
 * model at the old place and squeezes it away, then hands over to HandleOnTeleboardEnd, which
 * starts the second; that one raises the glow again and finally restores the model. Materials are
 * cached before the glow replaces them and put back by RestoreTeleportMaterials.
 * _isTeleportFxActive marks a warp in progress, and a new start or ResetTeleportFx uses it to
 * break off the old warp, stopping the routines before the look is reset.
 */
#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/SkinRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/scene/HierarchyUtility.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/hoverboard/effects/ATeleboardEffect.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRendering.h"
#include "run/game/Game.h"

namespace zemlin {

namespace {

/// The warp material's glow, which runs from 0 to this over each half of a teleport.
constexpr std::string_view TELEBOARD_OFFSET = "Offset";
// Each half raises the value in step with its progress, so it is 0.1 halfway through.
constexpr float TELEBOARD_OFFSET_END = 0.2f;
/// The warp plays backwards, at this times the game's speed.
constexpr float TELEBOARD_WARP_SPEED = -0.01f;

}  // namespace

// The teleport board's warp.

void CharacterRendering::StopRoutinesAndEndRoll() {
    // This reaches beyond the warp: the train-hit carry and the catch are started on this same
    // object and stop as well.
    StopAllRoutines();
    // The roll's own routine was one of them, and it alone gives the runner back its height.
    if (_isRolling) {
        EndRollAnimation();
    }
}

void CharacterRendering::HandleOnTeleboardStart(float duration, Vec3 /*offset*/, float gameSpeed) {
    // A second teleport can begin before the first has finished. The old one is stopped and its
    // look restored first, so that the swap below caches real materials and the outfit's own
    // enabled state.
    if (_isTeleportFxActive) {
        StopRoutinesAndEndRoll();
        ResetCharacterTeleportFX();
    }
    // An extra effect replaces the whole built-in warp: no materials are swapped, no routine
    // starts and _isTeleportFxActive stays down.
    if (_extraTeleportFX) {
        if (const Ref<ATeleboardEffect> effect = _extraTeleportFX->Owner().Get<ATeleboardEffect>()) {
            effect->StartTeleBoardEffect();
        }
        return;
    }
    if (_telewarpRenderer) {
        _telewarpRenderer->SetEnabled(true);
    }
    if (_teleboardAnimation) {
        // Put back to its beginning and switched off, since the warp animation plays only in the
        // second half, where HandleOnTeleboardEnd enables it.
        _teleboardAnimation->SetNormalizedTime(0);
        _teleboardAnimation->SetWeight(0);
        _teleboardAnimation->SetEnabled(false);
    }
    // Must be set before the routine starts, because TeleboardStartScale gives up as soon as it
    // finds the flag down.
    _isTeleportFxActive = true;
    SwapInTeleportMaterials();
    if (_characterModel && _characterModel->OutfitModel()) {
        // ResetCharacterTeleportFX enables body and head outright but gives the outfit this
        // remembered state, so a hidden outfit stays hidden after the warp.
        _isCachedCustomizationState = _characterModel->OutfitModel()->Enabled();
    }
    StartRoutine(TeleboardStartScale(duration, gameSpeed));
}

void CharacterRendering::SwapInTeleportMaterials() {
    if (!_characterModel || !teleboardFXMaterial) {
        return;
    }
    const Ref<Material> glow = teleboardFXMaterial;
    const auto swap = [&glow](const Ref<Renderer>& renderer, Ref<Material>& cache) {
        if (!renderer) {
            return;
        }
        // A renderer that already wears the glow keeps its earlier cache. Storing the glow here
        // would lose the real material, and the restore would then put the glow back.
        if (renderer->SharedMaterial() != glow) {
            cache = renderer->SharedMaterial();
        }
        renderer->SetSharedMaterial(glow);
    };
    swap(_characterModel->Model(), _cachedModelMaterial);
    swap(_characterModel->OutfitModel(), _cachedCustomizationMaterial);
    swap(_characterModel->MeshSuperSneaker(), _cachedSupersneakersMaterial);
    swap(_characterModel->DoubleJumpers(), _cachedDoubleJumperMaterial);
    swap(_characterModel->CurrentHoverboadBasemodel(), _cachedHoverboardMaterial);
    if (const Ref<SkinRenderer> head = _characterModel->HeadModel()) {
        _cachedHeadMaterials = head->SharedMaterials();
        // The head has a list of materials, and each slot gets the glow, so the list keeps its
        // length: three materials become three references to the glow.
        head->SetSharedMaterials(std::vector<Ref<Material>>(_cachedHeadMaterials.size(), glow));
    }
    const std::vector<Ref<Renderer>>& custom = _characterModel->CurrentCustomBoardModelsRenderes();
    // The cache only ever grows, and entry i belongs to renderer i of the current board. A
    // renderer that has no material, or already glows, leaves its entry as it was.
    _cachedCustomHoverboardModelMaterials.resize(std::max(_cachedCustomHoverboardModelMaterials.size(), custom.size()));
    for (std::size_t i = 0; i < custom.size(); ++i) {
        if (custom[i] && custom[i]->SharedMaterial() && custom[i]->SharedMaterial() != glow) {
            _cachedCustomHoverboardModelMaterials[i] = custom[i]->SharedMaterial();
        }
    }
    for (const Ref<Renderer>& renderer : custom) {
        if (renderer) {
            renderer->SetSharedMaterial(glow);
        }
    }
}

// The duration must be above zero, because the hand-over to the second half happens inside the
// loop, which a zero duration never enters.
Routine CharacterRendering::TeleboardStartScale(float duration, float gameSpeed) {
    float elapsed = 0;
    // Taken once at the start, so x and y stay at the place the runner is leaving.
    const Vec3 from = Node().Position();
    const Ref<zemlin::CharacterModel> model = _characterModel;
    if (model) {
        // Detached from the runner, so that the model does not move along when the runner changes
        // place.
        HierarchyUtility::ReparentByHierarchyPathType(model->Node(), HierarchyPathType::Null, Keep::LocalPlacement);
    }
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.Stop();
    }
    while (elapsed < duration) {
        elapsed += Time::Delta();
        const float t = Clamp01(elapsed / duration);
        if (!_isTeleportFxActive) {
            ResetTeleportFx();
            co_return;
        }
        if (model) {
            // The glowing copy stays where the runner was, and keeps up with it along the track.
            model->Node().SetPosition({from.x, from.y, Node().Position().z});
            // The model gets narrower, taller and flatter: (0.75, 1.25, 0.5) at half time and
            // (0.5, 1.5, 0) at the end.
            model->Node().SetLocalScale({1 - 0.5f * t, 1 + 0.5f * t, 1 - t});
        }
        if (teleboardFXMaterial) {
            teleboardFXMaterial->SetNumber(TELEBOARD_OFFSET, TELEBOARD_OFFSET_END * t);
        }
        // The clamp returns exactly 1 once elapsed reaches the duration, which is also what ends
        // the loop, so this block runs once, on the last pass.
        if (t == 1) {
            if (model) {
                model->Node().SetParent(Ref<Transform>(&Node()), Keep::LocalPlacement);
                model->Node().SetLocalPosition(Vec3(0));
                model->Node().SetLocalScale(Vec3(0));  // Hidden until the runner's look comes back.
            }
            if (_character && _character->IsGrounded.Value()) {
                OnRun();
            }
            HandleOnTeleboardEnd(duration, gameSpeed);
        }
        co_await NextFrame();
    }
}

void CharacterRendering::HandleOnTeleboardEnd(float duration, float gameSpeed) {
    // The model's clips were stopped for the first half, so one has to be started again, chosen by
    // whether the runner has arrived on the ground or in the air.
    if (_character && _character->IsGrounded.Value()) {
        OnRun();
    } else {
        Character_OnHangtime();
    }
    if (_teleboardWarpSceneObject) {
        _teleboardWarpSceneObject->Node().SetParent(Ref<Transform>(&Node()), Keep::LocalPlacement);
        _teleboardWarpSceneObject->Node().SetLocalPosition(Vec3(0));
    }
    if (_teleboardAnimation) {
        // Playing backwards has to begin at the end of the clip, hence the normalized time of 1.
        // At a game speed of 100 the playback speed is -0.01 * 100 = -1.
        _teleboardAnimation->SetNormalizedTime(1);
        _teleboardAnimation->SetWeight(1);
        _teleboardAnimation->SetSpeed(TELEBOARD_WARP_SPEED * gameSpeed);
        _teleboardAnimation->SetEnabled(true);
    }
    StartRoutine(TeleboardEndScale(duration));
}

// Changes only the glow. The model keeps the zero scale it was given at the hand-over until the
// reset at t = 1 makes it full size. As in the first half, the duration must be above zero for
// that step to be reached.
Routine CharacterRendering::TeleboardEndScale(float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::Delta();
        const float t = Clamp01(elapsed / duration);
        if (teleboardFXMaterial) {
            teleboardFXMaterial->SetNumber(TELEBOARD_OFFSET, TELEBOARD_OFFSET_END * t);
        }
        if (t == 1) {
            ResetCharacterTeleportFX();
        }
        co_await NextFrame();
    }
}

// Serves both as the normal end of a warp and as the clean-up of one broken off midway, so it sets
// parent, position and scale outright and does not rely on how far the warp had got.
void CharacterRendering::ResetCharacterTeleportFX() {
    if (_characterModel) {
        Transform& model = _characterModel->Node();
        model.SetParent(Ref<Transform>(&Node()), Keep::LocalPlacement);
        model.SetLocalPosition(Vec3(0));
        model.SetLocalScale(Vec3(1));
        if (const Ref<SkinRenderer> body = _characterModel->Model()) {
            body->SetEnabled(true);
        }
        if (const Ref<SkinRenderer> head = _characterModel->HeadModel()) {
            head->SetEnabled(true);
        }
        if (const Ref<SkinRenderer> outfit = _characterModel->OutfitModel()) {
            outfit->SetEnabled(_isCachedCustomizationState);
        }
    }
    RestoreTeleportMaterials();
    if (_characterSafeAnimation.HasAnimation()) {
        _characterSafeAnimation.Play();
    }
    if (_character && _character->IsGrounded.Value()) {
        OnRun();
    }
    // Lowered before the event is raised, so listeners already find the teleport over and can
    // start another without it being treated as an interruption.
    _isTeleportFxActive = false;
    OnResetCharacterTeleportFX.Raise();
}

void CharacterRendering::RestoreTeleportMaterials() {
    if (!_characterModel) {
        return;
    }
    // Board materials are put back only while a board is active. In pogostick mode the board
    // object is not switched on, though its materials are still restored.
    if (const Ref<Hoverboard> board = Hoverboard::Instance(); board && board->isActive) {
        const bool pogostick = _game && _game->IsInPogostickMode();
        if (const Ref<SceneObject> shown = _characterModel->CurrentHoverboard(); shown && !pogostick) {
            shown->SetActive(true);
        }
        if (const Ref<Renderer> base = _characterModel->CurrentHoverboadBasemodel();
            base && _cachedHoverboardMaterial) {
            base->SetSharedMaterial(_cachedHoverboardMaterial);
        }
        // The board's caches stay: the next teleport on this board finds its materials there.
        const std::vector<Ref<Renderer>>& custom = _characterModel->CurrentCustomBoardModelsRenderes();
        // Bounded by both sizes, since the cache can be longer than the current board's list.
        // Empty entries are skipped and leave the renderer as it is.
        for (std::size_t i = 0; i < custom.size() && i < _cachedCustomHoverboardModelMaterials.size(); ++i) {
            if (custom[i] && _cachedCustomHoverboardModelMaterials[i]) {
                custom[i]->SetSharedMaterial(_cachedCustomHoverboardModelMaterials[i]);
            }
        }
    }
    // The cache is emptied even when the renderer is gone, so an old material cannot turn up on a
    // different model after a later teleport.
    const auto restore = [](const Ref<Renderer>& renderer, Ref<Material>& cache) {
        if (renderer && cache) {
            renderer->SetSharedMaterial(cache);
        }
        cache = nullptr;
    };
    restore(_characterModel->Model(), _cachedModelMaterial);
    if (const Ref<SkinRenderer> head = _characterModel->HeadModel(); head && !_cachedHeadMaterials.empty()) {
        head->SetSharedMaterials(_cachedHeadMaterials);
    }
    _cachedHeadMaterials.clear();
    restore(_characterModel->OutfitModel(), _cachedCustomizationMaterial);
    restore(_characterModel->MeshSuperSneaker(), _cachedSupersneakersMaterial);
    restore(_characterModel->DoubleJumpers(), _cachedDoubleJumperMaterial);
}

void CharacterRendering::ResetTeleportFx() {
    // Does nothing when no warp is active, so a caller need not check first and other routines are
    // not stopped without cause.
    if (!_isTeleportFxActive) {
        return;
    }
    StopRoutinesAndEndRoll();
    ResetCharacterTeleportFX();
}

void CharacterRendering::HandleOnExtraTeleboardEffectEnd() {
    // The event follows in either case, whether or not there was a warp to reset.
    ResetTeleportFx();
    OnExtraTeleboardEffectEnd.Raise();
}

}  // namespace zemlin
