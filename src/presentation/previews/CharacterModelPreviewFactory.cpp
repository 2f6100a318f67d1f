/*
 * Turns a model name and an outfit into a finished preview character. The public requests differ
 * in flags and in what they do afterwards, but all go through BuildCharacter, which fetches the
 * asset bundle, copies the preview template, puts on the meshes, dresses the outfit and then hands
 * over a ModelSetupObject. The list and popup requests freeze a pose on that model, while the two
 * screen requests share FadingDisplayModel, which adds a controller with an idle. A failed build
 * travels the same path as a setup with no model, so each request checks for that first. A small
 * second component builds a rig under itself when it is created.
 */
#include "presentation/previews/CharacterModelPreviewFactory.h"

#include "data/catalogues/Characters.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/scene/HierarchyUtility.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "presentation/avatar/AvatarEyeAnimation.h"
#include "presentation/avatar/CharacterCustomization.h"
#include "presentation/avatar/CharacterScreenController.h"
#include "presentation/bundles/CharacterAssetsBundle.h"
#include "presentation/bundles/Factories.h"
#include "presentation/character/CharacterRig.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(CharacterModelPreviewFactory);
ENGINE_REGISTER(CharacterModelPreview);

namespace {

// Cache for Instance(), filled at the first successful search and emptied when that factory is
// destroyed.
constinit Ref<CharacterModelPreviewFactory> instance;

constexpr const char* FOCUS_POINT_NAME = "FocusPoint";

/// Over the body's pose, so that the head's own pose wins where both turn a bone.
constexpr int HEAD_POSE_LAYER = 10;

void Hide(const Ref<SkinRenderer>& renderer) {
    if (renderer) {
        renderer->SetEnabled(false);
    }
}

/// Plays a pose and holds it at its first frame.
void Freeze(ClipPlayer& animation, const std::string& name) {
    animation.Play(name);
    // At speed zero the state's time stands still while the clip stays in play, so the pose is
    // held. If the clip has no state under this name, nothing is slowed.
    if (const Ref<ClipState> state = animation.FindState(name)) {
        state->SetSpeed(0);
    }
}

}  // namespace

void CharacterModelPreviewFactory::Describe(TypeBuilder<CharacterModelPreviewFactory>& type) {
    type.Base<Component>()
        .Field("characterModelPreviewTemplate", &CharacterModelPreviewFactory::characterModelPreviewTemplate)
        .Field("defaultEventScreenPose", &CharacterModelPreviewFactory::defaultEventScreenPose)
        .Field("defaultEnventScreenIdle", &CharacterModelPreviewFactory::defaultEnventScreenIdle)
        .Field("eventScreenShader", &CharacterModelPreviewFactory::eventScreenShader)
        .Field("eventScreenOutfitShader", &CharacterModelPreviewFactory::eventScreenOutfitShader)
        .Field("_nameEventScreenCharacterFadeFactor",
               &CharacterModelPreviewFactory::_nameEventScreenCharacterFadeFactor)
        .Field("_nameEventScreenShadowFadeFactor", &CharacterModelPreviewFactory::_nameEventScreenShadowFadeFactor);
}

Ref<CharacterModelPreviewFactory> CharacterModelPreviewFactory::Instance() {
    // A search that finds nothing leaves the cache empty, so the next call searches again and can
    // find a factory that has appeared since.
    if (!instance) {
        instance = Scene::FindFirst<CharacterModelPreviewFactory>();
    }
    return instance;
}

void CharacterModelPreviewFactory::WhenDestroyed() {
    // Only the cached factory clears the cache, so the end of a second one does not drop the one
    // in use.
    if (instance == this) {
        instance = nullptr;
    }
}

// Works in two steps, each a callback: `built` runs when the bundle has arrived, `dressed` when
// the outfit is on. Either may run on a later frame if the request is asynchronous, so completion
// must not be expected before this returns, nor only after it.
void CharacterModelPreviewFactory::BuildCharacter(const std::string& modelName, int outfitVersion, bool useSpecialAsset,
                                                  bool useAnimatedEyes, bool forceLOD0,
                                                  Callback<ModelSetupObject> completion, bool asynchronous) {
    // The name and the flags are captured by value, because the caller's string may be gone by the
    // time the bundle arrives.
    const Callback<Ref<CharacterAssetsBundle>> built{
        this, [this, modelName, outfitVersion, useSpecialAsset, useAnimatedEyes, forceLOD0, completion,
               asynchronous](Ref<CharacterAssetsBundle> bundle) {
            if (!bundle) {
                QuexDebug::LogError("could not find preview character model for '" + modelName + "'.");
                if (completion) {
                    // An empty setup rather than silence, so that the requests can pass the
                    // failure on to their own callers.
                    completion(ModelSetupObject{});
                }
                return;
            }
            const Ref<SceneObject> copy = Instantiate(characterModelPreviewTemplate);
            // The bundle's instance becomes a child of the copy, so that the single object handed
            // to the caller holds both.
            bundle->Node().SetParent(Ref<Transform>(&copy->Node()), Keep::LocalPlacement);
            const Ref<CharacterRig> rig = copy->GetInChildren<CharacterRig>(Inactive::Include);
            const Callback<> dressed{
                this, [this, copy, bundle, rig, useAnimatedEyes, completion] {
                    if (!copy) {
                        return;  // The caller gave up on it while the outfit loaded.
                    }
                    // Without a rig there are no joints or eye parts to hand over, so the eyes
                    // stay still even when animated ones were asked for.
                    if (useAnimatedEyes && rig) {
                        AnimateEyes(*copy, *rig, bundle->EyeMaterialID);
                    }
                    if (completion) {
                        completion(ModelSetupObject{copy, bundle->ScrollbarPose, bundle->ScrollbarHeadPose,
                                                    bundle->EventScreenPose, bundle->NameEventScreenIdle,
                                                    bundle->UseCustomEventScreenIdle});
                    }
                }};
            // Has to come before Customize: this step hides the outfit's renderer, and done
            // afterwards it would hide an outfit already put on.
            if (rig) {
                PutMeshesOn(*bundle, *rig);
            }
            const Ref<CharacterCustomization> customization = rig ? rig->CharacterCustomization() : nullptr;
            // A template with no rig or no customization still yields a model, just without an
            // outfit, and the request is answered at once.
            if (!customization) {
                dressed();
                return;
            }
            customization->Customize(modelName, outfitVersion, rig->Model(), rig->OutfitModel(), rig->HeadModel(), rig,
                                     useSpecialAsset, false, forceLOD0, asynchronous, dressed);
        }};
    const Ref<Factories> factories = Factories::Instance();
    if (!factories) {
        // With no factories the failure takes the same route as a bundle that was not found: it is
        // logged and completed with an empty setup.
        built(nullptr);
        return;
    }
    factories->CharacterAssetsBundle().RequestItemInstance(modelName, built, asynchronous);
}

void CharacterModelPreviewFactory::PutMeshesOn(const CharacterAssetsBundle& bundle, const CharacterRig& rig) {
    // Each renderer is checked on its own, since a rig may lack any of these parts.
    if (const Ref<SkinRenderer> body = rig.Model()) {
        body->SetSharedMesh(bundle.MainMesh);
    }
    if (const Ref<SkinRenderer> head = rig.HeadModel()) {
        if (bundle.HeadMesh) {
            head->SetSharedMesh(bundle.HeadMesh);
        } else {
            // A character without a head mesh must not show whatever mesh the template's head
            // carries.
            head->SetEnabled(false);
        }
    }
    // The outfit shows once it is dressed; a preview wears no power-up.
    for (const Ref<SkinRenderer>& renderer :
         {rig.OutfitModel(), rig.RocketSkates(), rig.MeshSuperSneaker(), rig.DoubleJumpers()}) {
        Hide(renderer);
    }
}

void CharacterModelPreviewFactory::AnimateEyes(SceneObject& model, const CharacterRig& rig, int eyeMaterialID) {
    const Ref<AvatarEyeAnimation> eyes = model.GetInChildren<AvatarEyeAnimation>(Inactive::Include);
    // Leaves before the focus point is created, so a model without eye animation adds no stray
    // object to the scene.
    if (!eyes) {
        return;
    }
    // Each model gets a new focus point, so two previews on show can look in different directions.
    SceneObject& focusPoint = Scene::Create(FOCUS_POINT_NAME);
    HierarchyUtility::ReparentByHierarchyPathType(focusPoint.Node(), HierarchyPathType::Dynamic, Keep::LocalPlacement);
    eyes->Initialize(&focusPoint, rig.HeadJoint(), rig.EyeSwitch(), rig.EyeFocusOrigin(), rig.EyeFocusTarget(),
                     rig.BlendShapeController(), rig.HeadModel(), eyeMaterialID);
}

void CharacterModelPreviewFactory::GetCharacterModelPreview(const std::string& modelName, int outfitVersion,
                                                            Callback<Ref<SceneObject>> completion, bool asynchronous) {
    // The flags ask for no special asset, no animated eyes and the forced level of detail.
    BuildCharacter(
        modelName, outfitVersion, false, false, true,
        {this,
         [modelName, completion](ModelSetupObject setup) {
             if (!setup.model) {
                 if (completion) {
                     completion(nullptr);
                 }
                 return;
             }
             if (setup.ScrollbarPose) {
                 if (const Ref<ClipPlayer> animation = setup.model->GetInChildren<ClipPlayer>(Inactive::Include)) {
                     const std::string& pose = setup.ScrollbarPose->Name();
                     // A pose that is there already has been frozen before.
                     if (!animation->FindState(pose)) {
                         animation->AddClip(setup.ScrollbarPose, pose);
                         Freeze(*animation, pose);
                     }
                     if (setup.ScrollbarHeadPose) {
                         // The head's state is set by hand instead of being played: full weight,
                         // layer 10, time at the start and no speed. It thus stands still on top
                         // of the body's pose, which goes on holding the other bones.
                         const Ref<ClipState> head =
                             animation->AddClip(setup.ScrollbarHeadPose, setup.ScrollbarHeadPose->Name());
                         head->SetWeight(1);
                         head->SetLayer(HEAD_POSE_LAYER);
                         head->SetEnabled(true);
                         head->SetSpeed(0);
                         head->SetNormalizedTime(0);
                     }
                     // Applies the poses to the bones now, so that the caller receives a model
                     // already posed instead of one that takes its pose at the next animation
                     // update.
                     animation->Sample();
                 }
             } else {
                 // A lacking list pose is no failure of the request: the model is still handed
                 // over, only unposed.
                 QuexDebug::LogError("could not find Scrollbar Pose for '" + modelName + "'.");
             }
             if (completion) {
                 completion(setup.model);
             }
         }},
        asynchronous);
}

void CharacterModelPreviewFactory::GetEventPopupModel(const std::string& modelName, int outfitVersion,
                                                      bool useSpecialAsset, Callback<Ref<SceneObject>> completion) {
    BuildCharacter(
        modelName, outfitVersion, useSpecialAsset, true, false,
        {this,
         [this, completion](ModelSetupObject setup) {
             if (!setup.model) {
                 if (completion) {
                     completion(nullptr);
                 }
                 return;
             }
             if (const Ref<ClipPlayer> animation = setup.model->GetInChildren<ClipPlayer>(Inactive::Include)) {
                 const bool own = static_cast<bool>(setup.EventScreenPose);
                 // The state's name is fixed here and does not depend on the clip's own name. A
                 // bundle with an event pose plays it as "eventClip"; one without plays the
                 // factory's default as "defaultEventClip".
                 const std::string name = own ? "eventClip" : "defaultEventClip";
                 // Frozen only if the clip was really added; otherwise the model is handed over as
                 // it was built.
                 if (animation->AddClip(own ? setup.EventScreenPose : defaultEventScreenPose, name)) {
                     Freeze(*animation, name);
                 }
             }
             if (completion) {
                 completion(setup.model);
             }
         }},
        false);
}

void CharacterModelPreviewFactory::GetCharacterWordEventScreenModel(
    const std::string& modelName, int outfitVersion, Callback<Ref<CharacterScreenController>> completion) {
    BuildCharacter(modelName, outfitVersion, false, true, false,
                   {this,
                    [this, completion](ModelSetupObject setup) {
                        // Here the mere presence of an idle in the bundle decides; the bundle's
                        // flag is not asked.
                        FadingDisplayModel(
                            setup, setup.NameEventScreenIdle ? setup.NameEventScreenIdle : defaultEnventScreenIdle,
                            completion);
                    }},
                   false);
}

void CharacterModelPreviewFactory::GetSimpleScreenModel(CharacterId character, int outfitVersion,
                                                        Callback<Ref<CharacterScreenController>> completion) {
    // The enumerator's name itself serves as the bundle's key, without a look in the character
    // catalogue, so the two names must agree.
    BuildCharacter(EnumName(character), outfitVersion, false, true, false,
                   {this,
                    [this, completion](ModelSetupObject setup) {
                        // Here the flag decides. A bundle that has an idle but leaves the flag
                        // false shows the default idle on a simple screen, yet its own idle in the
                        // word event.
                        FadingDisplayModel(
                            setup, setup.UseCustomEventScreenIdle ? setup.NameEventScreenIdle : defaultEnventScreenIdle,
                            completion);
                    }},
                   false);
}

void CharacterModelPreviewFactory::FadingDisplayModel(const ModelSetupObject& setup, const Ref<MotionClip>& idle,
                                                      const Callback<Ref<CharacterScreenController>>& completion) {
    if (!setup.model) {
        if (completion) {
            completion(nullptr);
        }
        return;
    }
    const Ref<CharacterScreenController> controller = setup.model->Add<CharacterScreenController>();
    // Set up before completion runs, so the caller never gets a controller without its idle,
    // shaders and fade factors. The model itself is reached through the controller.
    controller->Initialize(idle, eventScreenShader, eventScreenOutfitShader, _nameEventScreenCharacterFadeFactor,
                           _nameEventScreenShadowFadeFactor);
    if (completion) {
        completion(controller);
    }
}

void CharacterModelPreview::Describe(TypeBuilder<CharacterModelPreview>& type) {
    type.Base<Component>()
        .Field("_rigTemplate", &CharacterModelPreview::_rigTemplate)
        .Field("_renderes", &CharacterModelPreview::_renderes);
}

void CharacterModelPreview::WhenCreated() {
    // Without a template the component builds nothing and its renderer list stays as it was
    // loaded.
    if (!_rigTemplate) {
        return;
    }
    const Ref<SceneObject> copy = Instantiate(_rigTemplate, Ref<Transform>(&Node()));
    SceneObjectUtil::ResetLocal(copy->Node());
    if (const Ref<CharacterRig> rig = copy->Get<CharacterRig>()) {
        // Replaces any loaded list. The order is body, outfit, head, and readers that go by index
        // rely on it.
        _renderes = {rig->Model(), rig->OutfitModel(), rig->HeadModel()};
    }
}

}  // namespace zemlin
