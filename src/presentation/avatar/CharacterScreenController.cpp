/*
 * Fades a character between alive and frozen. Initialize has to come first: it adds the idle clip,
 * collects the renderers' own materials and sets the shaders. SetFreeze then turns one value into
 * animation changes and material numbers, comparing it with the previous value to find the
 * direction and with the previous direction to find a turn.
 */
#include "presentation/avatar/CharacterScreenController.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ClipState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/avatar/AvatarEyeAnimation.h"

namespace zemlin {

ENGINE_REGISTER(CharacterScreenController);

namespace {

constexpr std::string_view SHADOW_NAME = "shadowPlane_blob";
/// Outfit parts drawn with a separate alpha keep a shader of their own kind.
constexpr std::string_view SEPARATE_ALPHA_SHADER = "Custom/Distorted/Character seperated alpha";

}  // namespace

void CharacterScreenController::Describe(TypeBuilder<CharacterScreenController>& type) {
    type.Base<Component>()
        .Field("_shadowFadeFactor", &CharacterScreenController::_shadowFadeFactor)
        .Field("_characterFadeFactor", &CharacterScreenController::_characterFadeFactor)
        .Field("_overlayColor", &CharacterScreenController::_overlayColor);
}

void CharacterScreenController::Initialize(Ref<MotionClip> idleClip, Ref<Shader> characterShader,
                                           Ref<Shader> outfitShader, float characterFadeFactor,
                                           float shadowFadeFactor) {
    _characterFadeFactor = characterFadeFactor;
    _shadowFadeFactor = shadowFadeFactor;
    _avatarEyeAnimation = Owner().GetInChildren<AvatarEyeAnimation>();
    _animation = Owner().GetInChildren<ClipPlayer>();
    _idleClip = idleClip;
    if (_animation && idleClip) {
        _idleState = _animation->AddClip(idleClip);
        _idleState->SetEnabled(true);
        _idleState->SetSpeed(1);
        _idleState->SetWeight(1);
        _idleState->SetLayer(0);
        _idleState->SetWrap(ClipWrap::Loop);
    }
    _renderers = Owner().GetAll<Renderer>(Reach::Subtree);
    for (const Ref<Renderer>& renderer : _renderers) {
        // The shadow is kept out of the shader change and the overlay colour, because it fades
        // through a number of its own.
        if (renderer->Owner().Name() == SHADOW_NAME) {
            _shadowMaterial = renderer->OwnMaterial();
            continue;
        }
        for (const Ref<Material>& material : renderer->OwnMaterials()) {
            if (!material) {
                continue;
            }
            const Ref<Shader> current = material->GetShader();
            const bool separateAlpha = current && current->Name() == SEPARATE_ALPHA_SHADER;
            // A null replacement leaves the material with the shader it has.
            if (const Ref<Shader> shader = separateAlpha ? outfitShader : characterShader) {
                material->SetShader(shader);
            }
            material->SetColor("_Color", _overlayColor);
            _materials.push_back(material);
        }
    }
    // The stored value is already 1 on a new controller, so this counts as no movement and takes
    // the straight-to-frozen path, which poses the idle and stops it.
    SetFreeze(1);
}

// Going 0, 0.2, 0.5 restarts or clamps the idle at 0.2 alone, as 0.5 continues the same way.
// Repeating a value clears both directions, so the next change counts as a first step again.
void CharacterScreenController::SetFreeze(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Both directions must be worked out before the stored value is replaced.
    _freezing = _freeze < value;
    _defreezing = value < _freeze;
    _freeze = value;
    if (_idleState && _animation) {
        if (value >= 1) {
            // After a gradual rise the idle is already clamped and playing towards its last frame,
            // so it is left to get there.
            if (!_wasFreezing) {
                // Straight to frozen: take the idle's pose where it stands and hold it.
                _idleState->SetEnabled(true);
                _animation->Sample();
                _idleState->SetEnabled(false);
            }
        } else {
            if (_defreezing && !_wasDefreezing) {
                // Undoes the clamp that an earlier freeze may have left, or the idle would play
                // once and stop.
                _idleState->SetWrap(ClipWrap::Loop);
                _idleState->SetTime(0);
                if (_avatarEyeAnimation) {
                    _avatarEyeAnimation->AnimateEyes(AvatarEyeAnimation::ModelScreen::LimitedCharacterPopup);
                }
            } else if (_freezing && !_wasFreezing) {
                // Let the cycle in hand play out and hold its last frame.
                const float cycles = _idleState->NormalizedTime();
                _idleState->SetWrap(ClipWrap::Clamp);
                // The normalized time counts whole cycles too. At 2.3 the clip is 0.3 into its
                // third cycle; clamped at 2.3 it would jump to the end, so just the 0.3 is kept.
                _idleState->SetNormalizedTime(cycles - std::floor(cycles));
                if (_avatarEyeAnimation) {
                    _avatarEyeAnimation->StopAnimatingEyes();
                }
            }
            _idleState->SetEnabled(true);
        }
    }
    _wasFreezing = _freezing;
    _wasDefreezing = _defreezing;
    for (const Ref<Material>& material : _materials) {
        if (material) {
            // Scales with the freeze: a factor of 0.6 at half freeze gives 0.3.
            material->SetNumber("_ShiftColor", _characterFadeFactor * value);
        }
    }
    if (_shadowMaterial) {
        _shadowMaterial->SetNumber("_Fade", _shadowFadeFactor * value);
    }
}

void CharacterScreenController::WhenDestroyed() {
    if (_shadowMaterial) {
        Destroy(_shadowMaterial);
    }
}

}  // namespace zemlin
