/*
 * Applies the scene's theme to the renderer and answers which scenery model fits a stretch of
 * track. EachFrame() notices a newly assigned theme, then ResetTheme() pushes its sky, colours and
 * distances to materials, cameras and shader globals, and PrepoolThemePrefabs() sizes the pools.
 * The shader globals are also sent again when the application resumes. One manager is registered
 * in a file-level reference that Instance() hands out. The model lookups only read the theme and
 * need none of this to have run.
 */
#include "track/theme/ThemeManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "run/camera/CharacterCamera.h"
#include "run/camera/MainCamera.h"
#include "storage/logging/QuexDebug.h"
#include "track/theme/Theme.h"
#include "track/theme/scenery/CameraCulling.h"
#include "ui/UIScreenEvents.h"

namespace zemlin {

namespace {

/// The second bend component for a picture that is captured upside down, and for one that is not.
constexpr float BEND_Y_FLIPPED = 0.0003f;
// Same value as the y in the initializer of _distortion, so turning the flip off restores the
// initial bend. Change the two together.
constexpr float BEND_Y = -0.0003f;

// Also set when the registered manager is destroyed, so that Instance() does not search the scenes
// during teardown. The next manager's WhenCreated() clears it.
constinit bool _applicationQuitting = false;
constinit Ref<ThemeManager> _instance;

/// 0 where the two distances meet, so that a shader never sees an infinite value.
float Reciprocal(float length) {
    // A fog from 850 to 850 has length 0 and gives 0; a stretch from 850 to 1500 gives 1 / 650,
    // about 0.00154.
    return length == 0 ? 0 : 1 / length;
}

}  // namespace

ENGINE_REGISTER(ThemeManager);

// Only the authored values are described; the last applied theme and the found CameraCulling are
// working state.
void ThemeManager::Describe(TypeBuilder<ThemeManager>& type) {
    type.Base<Component>().Field("_distortion", &ThemeManager::_distortion).Field("_theme", &ThemeManager::_theme);
}

Ref<ThemeManager> ThemeManager::Instance() {
    if (_applicationQuitting) {
        return nullptr;
    }
    if (!_instance) {
        // The result is kept, so the scenes are searched again only while no manager is
        // registered.
        _instance = Scene::FindFirst<ThemeManager>();
    }
    return _instance;
}

void ThemeManager::WhenCreated() {
    // Instance() may already have registered this very manager through its search, which is no
    // error. A second manager is logged but still takes over the registration.
    if (_instance && _instance != this) {
        QuexDebug::LogError("Instatiated multiple ThemeManagers!", this);
    }
    _applicationQuitting = false;
    _instance = this;
    UIScreenEvents::OnApplicationResumed.Add(this, &ThemeManager::SetShaderStates);
}

// Neither SetTheme() nor EachFrame() raises the event, so handlers must be added before the
// manager starts and do not hear of later theme changes from here.
void ThemeManager::WhenStarted() {
    if (_theme && ThemeChanged.HasHandlers()) {
        ThemeChanged.Raise(_theme);
    }
}

void ThemeManager::WhenDestroyed() {
    // Undoes the Add() in WhenCreated(), so that a later resume does not call a destroyed manager.
    UIScreenEvents::OnApplicationResumed.Remove(this, &ThemeManager::SetShaderStates);
    // A manager that was replaced by a newer one must not clear the newer one's registration.
    if (_instance == this) {
        _applicationQuitting = true;
        _instance = nullptr;
    }
}

void ThemeManager::WhenQuitting() {
    _applicationQuitting = true;
}

void ThemeManager::EachFrame() {
    // Compares with the theme applied last, so the work below runs once per change. Clearing the
    // theme applies nothing and keeps the remembered one: setting the same theme again afterwards
    // does not apply it again.
    if (!_theme || _theme == _themeRefDuplicate) {
        return;
    }
    _themeRefDuplicate = _theme;
    ResetTheme();
    PrepoolThemePrefabs();
}

// Safe to repeat for the same theme, as it only assigns values. It leaves the pools alone, and so
// does ForceRefresh().
void ThemeManager::ResetTheme() {
    if (!_theme) {
        return;
    }
    if (const Ref<CharacterCamera> follow = CharacterCamera::Instance()) {
        const Ref<MainCamera> main = follow->MainCamera();
        // The follow camera, main camera, sky plane and renderer may each be missing; the sky
        // material is then skipped and the rest of the theme still applied.
        const Ref<Transform> sky = main ? main->SkyPlane() : nullptr;
        if (const Ref<MeshRenderer> plane = sky ? sky->Owner().Get<MeshRenderer>() : nullptr) {
            plane->SetSharedMaterial(_theme->SkyBoxMaterial());
        }
    }
    SetShaderStates();
    // The engine has no fog of its own to switch off: the shaders fog by the values above.
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->SetBackgroundColor(_theme->BackgroundGradientBottomColor());
    }
    if (const Ref<Material> glow = _theme->GlowGoldMaterial()) {
        glow->SetColor("_MainColor", _theme->GlowGoldColor());
        glow->SetNumber("_Falloff", _theme->GlowGoldFalloff());
    }
    // Looked up on first use and kept; while none is found, each reset searches again.
    if (!_cameraCulling) {
        _cameraCulling = Scene::FindFirst<CameraCulling>();
    }
    if (_cameraCulling) {
        // Takes the same distance as the glow's _Falloff above, so see-through effects are drawn
        // just as far as the glow reaches.
        _cameraCulling->SetTransparentFXCullingDistance(_theme->GlowGoldFalloff());
    }
    // Unused assets go with their last reference, so nothing needs unloading here.
}

void ThemeManager::SetShaderStates() {
    if (!_theme) {
        return;
    }
    const zemlin::Theme& theme = *_theme;
    ShaderValues& globals = ShaderValues::Globals();
    globals.SetVector("_Distort", _distortion);
    // The sideways bend goes out twice, inside _Distort and as a number of its own. Code that
    // changes _distortion.x must send both.
    globals.SetNumber("_BendX", _distortion.x);
    globals.SetColor("_BackgroundGradientTopColor", theme.BackgroundGradientTopColor());
    globals.SetColor("_BackgroundGradientBottomColor", theme.BackgroundGradientBottomColor());
    globals.SetNumber("_BackgroundGradientBottom", theme.BackgroundGradientBottom());
    globals.SetNumber("_BackgroundGradientTop", theme.BackgroundGradientTop());
    globals.SetColor("_FogColor", theme.FogColor());
    globals.SetNumber("_BackgroundStartDistance", theme.BackgroundStartDistance());
    globals.SetNumber("_FogEndDistance", theme.FogEndDistance());
    globals.SetNumber("_FogStartDistance", theme.FogStartDistance());
    globals.SetNumber("_FogTransitionLengthReciprocal", Reciprocal(theme.FogEndDistance() - theme.FogStartDistance()));
    // The stretch runs from the fog's end to the background's start: with 300 and 1000 it is 700
    // long, and the shader gets 1 / 700, about 0.00143.
    globals.SetNumber("_BackgroundToFogTransitionLengthReciprocal",
                      Reciprocal(theme.BackgroundStartDistance() - theme.FogEndDistance()));
    globals.SetNumber("_DistantBackgroundStartDistance", theme.DistantBackgroundStartDistance());
    globals.SetNumber("_DistantFogEndDistance", theme.DistantFogEndDistance());
    globals.SetNumber("_DistantFogStartDistance", theme.DistantFogStartDistance());
    globals.SetNumber("_DistantFogTransitionLengthReciprocal",
                      Reciprocal(theme.DistantFogEndDistance() - theme.DistantFogStartDistance()));
    globals.SetNumber("_DistantBackgroundToFogTransitionLengthReciprocal",
                      Reciprocal(theme.DistantBackgroundStartDistance() - theme.DistantFogEndDistance()));
}

void ThemeManager::PrepoolThemePrefabs() {
    if (_theme) {
        _theme->PrepoolPrefabs();
    }
}

// Takes effect at once and needs no theme. Only y changes, so _BendX need not be sent again.
void ThemeManager::SetDistortionYFlipped(bool flipped) {
    _distortion.y = flipped ? BEND_Y_FLIPPED : BEND_Y;
    ShaderValues::Globals().SetVector("_Distort", _distortion);
}

// The pointer leads into the theme's own lists, so use it at once and do not keep it across a
// theme change. Null means no theme, no such category or no such kind.
const EnvironmentModelAssets* ThemeManager::FindModels(RouteCategory category, const EnvironmentKind& kind) const {
    if (!_theme) {
        return nullptr;
    }
    for (const RouteEnvironmentModelAssets& route : _theme->RouteEnvironmentModelAssets()) {
        if (route.RouteCategory != category) {
            continue;
        }
        for (const EnvironmentModelAssets& models : route.EnvironmentAssets) {
            if (models.Environment == kind) {
                return &models;
            }
        }
        // The first entry for a category decides; a later entry for the same category is not
        // searched.
        return nullptr;
    }
    return nullptr;
}

int ThemeManager::GetEnvironmentModelVariationCount(RouteCategory category, const EnvironmentKind& kind) const {
    const EnvironmentModelAssets* models = FindModels(category, kind);
    return models ? static_cast<int>(models->SequenceVariations.size()) : 0;
}

Ref<Transform> ThemeManager::GetEnvironmentSegmentModel(RouteCategory category, const EnvironmentKind& kind,
                                                        EnvironmentSequence sequence, EnvironmentSide side,
                                                        int variation) const {
    const EnvironmentModelAssets* models = FindModels(category, kind);
    // Without this check for an empty list, the clamping below would still index element 0.
    if (!models || models->SequenceVariations.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(models->SequenceVariations.size());
    if (count < variation) {
        QuexDebug::Log(
            Format("Models for {0} do not have {1} variations! Use last variation {2}", kind.Type(), variation, count));
        variation = count;
    }
    // Variations count from 1 and anything lower is treated as 1. With three variations, 5 is
    // logged and cut to 3, giving index 2, while 0 gives index 0.
    const std::optional<EnvironmentSegmentParts> parts =
        GetSequenceModel(models->SequenceVariations[std::max(variation, 1) - 1], sequence);
    if (!parts) {
        return nullptr;
    }
    switch (side) {
        case EnvironmentSide::Left:
            return parts->Left;
        case EnvironmentSide::Right:
            return parts->Right;
        // Any side other than left or right gets the joint piece.
        default:
            return parts->Joint;
    }
}

std::optional<EnvironmentSegmentParts> ThemeManager::GetSequenceModel(const EnvironmentSegmentSequence& segmentSequence,
                                                                      EnvironmentSequence sequence) {
    switch (sequence) {
        case EnvironmentSequence::Start:
            return segmentSequence.Start;
        case EnvironmentSequence::Mid:
            return segmentSequence.Mid;
        case EnvironmentSequence::End:
            return segmentSequence.End;
        default:
            // A sequence value other than the three above has no parts, which
            // GetEnvironmentSegmentModel() turns into a null model.
            return std::nullopt;
    }
}

}  // namespace zemlin
