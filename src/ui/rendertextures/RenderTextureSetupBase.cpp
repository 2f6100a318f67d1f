/*
 * Turns a list of templates into live copies, has a camera from the render-texture manager draw
 * them, and puts the resulting texture on a widget. Both `Setup` overloads lead to
 * `SetupInternal`, which fills two parallel lists, calls `OnSetup` and then asks for the texture.
 * It also hooks the widget's object, so that deactivating it runs `ReleaseRenderTexture` and
 * activating it runs `SetupInternal` again. A build appends to the lists, so a release has to come
 * between two builds.
 */
#include "ui/rendertextures/RenderTextureSetupBase.h"

#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/components/SubscribableComponent.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/scene/TransformUtility.h"
#include "presentation/previews/RenderTextureManager.h"
#include "ui/animation/UnscaledAnimation.h"

namespace zemlin {

ENGINE_REGISTER(RenderTextureObject);
ENGINE_REGISTER(RenderTextureSetupBase);

namespace {

Routine StartAnimatingAfter(Ref<UnscaledAnimation> animation, float delay) {
    co_await RealSeconds(delay);
    // A release during the wait destroys the object that carries the animation, so the reference
    // is tested again before use.
    if (animation) {
        animation->SetPlayAutomatically(true);
        animation->StartAnimating(0);
    }
}

}  // namespace

void RenderTextureObject::Describe(TypeBuilder<RenderTextureObject>& type) {
    type.Field("name", &RenderTextureObject::name)
        .Field("prefab", &RenderTextureObject::prefab)
        .Field("position", &RenderTextureObject::position)
        .Field("rotation", &RenderTextureObject::rotation)
        .Field("scale", &RenderTextureObject::scale)
        .Field("animationClip", &RenderTextureObject::animationClip)
        .Field("animationDelay", &RenderTextureObject::animationDelay);
}

void RenderTextureSetupBase::Describe(TypeBuilder<RenderTextureSetupBase>& type) {
    type.Field("texture", &RenderTextureSetupBase::texture)
        .Field("renderTextureObjects", &RenderTextureSetupBase::renderTextureObjects);
}

void RenderTextureSetupBase::Setup(Ref<TextureWidget> widget, std::vector<RenderTextureObject> objects,
                                   std::optional<CameraSettings> overrideCameraSettings, bool copySettings) {
    // Hides the outermost object of each entry, which takes holder and copy with it. Before the
    // first build the list is empty and nothing happens.
    for (const Ref<SceneObject>& shown : _objectAnchorsInstances) {
        if (shown) {
            shown->SetActive(false);
        }
    }
    renderTextureObjects = std::move(objects);
    texture = widget;
    Setup(std::move(overrideCameraSettings), copySettings);
}

void RenderTextureSetupBase::Setup(std::optional<CameraSettings> overrideCameraSettings, bool copySettings) {
    // Built once here; every later build comes from the widget's object being activated again.
    if (_renderTextureHasBeenInitialized) {
        return;
    }
    // Nothing here clears this flag again, not even a release, so a rebuild goes through
    // `OnRenderTextureEnable` and not through `Setup`.
    _renderTextureHasBeenInitialized = true;
    SetupInternal(std::move(overrideCameraSettings), copySettings);
}

// Entries without a prefab are skipped, so the two instance lists match each other by index but
// not always `renderTextureObjects`: prefabs A, null, C give two instances, and index 1 is C,
// whose entry has index 2.
void RenderTextureSetupBase::SetupInternal(std::optional<CameraSettings> overrideCameraSettings, bool copySettings) {
    _renderTextureManager = RenderTextureManager::instance();
    // Kept in the object, because a rebuild passes no settings and must still get those of the
    // first build.
    if (overrideCameraSettings) {
        _cameraSettingsOverride = std::move(overrideCameraSettings);
    }
    for (const RenderTextureObject& entry : renderTextureObjects) {
        if (!entry.prefab) {
            continue;
        }
        const Ref<SceneObject> copy = Instantiate(entry.prefab);
        // The placement goes on a holder above the copy: a template that sways its own root, as a board does at
        // rest, would otherwise overwrite it on its first frame.
        SceneObject& placed = Scene::Create(copy->Name() + "_Placement");
        Transform& node = placed.Node();
        node.SetLocalPosition(entry.position);
        node.SetLocalRotation(FromEuler(entry.rotation));
        node.SetLocalScale(entry.scale);
        copy->Node().SetParent(Ref<Transform>(&node), Keep::LocalPlacement);
        Reset(copy->Node());
        Ref<SceneObject> shown = Ref<SceneObject>(&placed);
        // The clip gets an anchor of its own above the holder, so the entry's placement stays
        // intact below it: with an unrotated, unscaled anchor at height 2 and an entry at height
        // 5, the copy stands at 7.
        if (entry.animationClip) {
            SceneObject& anchor = Scene::Create(copy->Name() + "_AnimationAnchor");
            node.SetParent(Ref<Transform>(&anchor.Node()), Keep::LocalPlacement);
            // Set up before it runs; it starts once the delay is over.
            anchor.SetActive(false);
            const Ref<UnscaledAnimation> animation = anchor.Add<UnscaledAnimation>();
            // Keeps the activation below from starting the clip; `StartAnimatingAfter` switches
            // this back on when the delay is over.
            animation->SetPlayAutomatically(false);
            animation->SetLoop(true);
            animation->SetClip(entry.animationClip);
            anchor.SetActive(true);
            CoroutineUtil::StartCoroutine(StartAnimatingAfter(animation, entry.animationDelay));
            shown = Ref<SceneObject>(&anchor);
        }
        _objectInstances.push_back(copy);
        // Holds the top of each stack, the anchor if there is a clip and the holder otherwise, so
        // that hiding it or handing it to the camera covers everything beneath.
        _objectAnchorsInstances.push_back(shown);
    }
    if (texture) {
        texture->SetEnabled(true);
    }
    // Both lists are complete here, so an override can reach every copy. It is called even when
    // there is no widget.
    OnSetup();
    if (!texture) {
        return;
    }
    if (_renderTextureManager) {
        texture->SetTexture(_renderTextureManager->GetRenderTextureFor(
            _objectAnchorsInstances, texture, _cameraSettingsOverride ? &*_cameraSettingsOverride : nullptr,
            copySettings));
    }
    SceneObject& widgetObject = texture->Owner();
    // A rebuild finds the component from the first build and skips this block, so the two handlers
    // aren't added a second time.
    if (!widgetObject.Get<SubscribableComponent>()) {
        const Ref<SubscribableComponent> hooks = widgetObject.Add<SubscribableComponent>();
        hooks->OnOnEnable.Clear();
        hooks->OnOnEnable.Add(this, &RenderTextureSetupBase::OnRenderTextureEnable);
        hooks->OnOnDisable.Clear();
        hooks->OnOnDisable.Add(this, &RenderTextureSetupBase::OnRenderTextureDisable);
    }
}

// Only forgets the references to the copies; destroying them is left to the manager. Emptying the
// lists lets the next build start from index 0.
void RenderTextureSetupBase::ReleaseRenderTexture() {
    _objectInstances.clear();
    _objectAnchorsInstances.clear();
    if (!texture) {
        return;
    }
    // The camera's release destroys whatever stood under its anchor, copies and clip anchors alike.
    if (_renderTextureManager) {
        _renderTextureManager->ReleaseTexture(texture->GetTexture().As<RenderTexture>());
    }
    // Has to follow the release, which reads the texture from the widget.
    texture->SetTexture(nullptr);
    texture->SetEnabled(false);
}

void RenderTextureSetupBase::OnRenderTextureEnable() {
    // No settings are passed, so the stored override applies. `copySettings` is true here whatever
    // the first `Setup` was given.
    SetupInternal(std::nullopt, true);
}

void RenderTextureSetupBase::OnRenderTextureDisable() {
    ReleaseRenderTexture();
}

}  // namespace zemlin
