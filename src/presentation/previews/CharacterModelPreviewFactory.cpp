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
#include "presentation/bundles/CharacterAssetsBundle.h"
#include "presentation/bundles/Factories.h"
#include "presentation/character/CharacterRig.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(CharacterModelPreviewFactory);
ENGINE_REGISTER(CharacterModelPreview);

namespace {

constinit Ref<CharacterModelPreviewFactory> instance;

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
    if (!instance) {
        instance = Scene::FindFirst<CharacterModelPreviewFactory>();
    }
    return instance;
}

void CharacterModelPreviewFactory::WhenDestroyed() {
    if (instance == this) {
        instance = nullptr;
    }
}

void CharacterModelPreviewFactory::BuildCharacter(const std::string& modelName, int /*outfitVersion*/,
                                                  bool /*useSpecialAsset*/, bool /*useAnimatedEyes*/,
                                                  bool /*forceLOD0*/, Callback<ModelSetupObject> completion,
                                                  bool asynchronous) {
    const Ref<Factories> factories = Factories::Instance();
    const Callback<Ref<CharacterAssetsBundle>> built{
        this, [this, modelName, completion](Ref<CharacterAssetsBundle> bundle) {
            if (!bundle) {
                QuexDebug::LogError("could not find preview character model for '" + modelName + "'.");
                if (completion) {
                    completion(ModelSetupObject{});
                }
                return;
            }
            const Ref<SceneObject> copy = Instantiate(characterModelPreviewTemplate);
            bundle->Node().SetParent(Ref<Transform>(&copy->Node()), Keep::LocalPlacement);
            if (const Ref<CharacterRig> rig = copy->GetInChildren<CharacterRig>(Inactive::Include)) {
                if (const Ref<SkinRenderer> body = rig->Model()) {
                    body->SetSharedMesh(bundle->MainMesh);
                }
                if (const Ref<SkinRenderer> head = rig->HeadModel()) {
                    if (bundle->HeadMesh) {
                        head->SetSharedMesh(bundle->HeadMesh);
                    } else {
                        head->SetEnabled(false);
                    }
                }
                for (const Ref<SkinRenderer>& renderer :
                     {rig->OutfitModel(), rig->RocketSkates(), rig->MeshSuperSneaker(), rig->DoubleJumpers()}) {
                    Hide(renderer);
                }
            }
            // TODO(presentation): dress the outfit through the rig's customization, at the forced level of detail, and
            // animate the eyes with a "FocusPoint" under the dynamic root, before handing the model on
            if (completion) {
                completion(ModelSetupObject{copy, bundle->ScrollbarPose, bundle->ScrollbarHeadPose,
                                            bundle->EventScreenPose, bundle->NameEventScreenIdle,
                                            bundle->UseCustomEventScreenIdle});
            }
        }};
    if (!factories) {
        built(nullptr);
        return;
    }
    factories->CharacterAssetsBundle().RequestItemInstance(modelName, built, asynchronous);
}

void CharacterModelPreviewFactory::GetCharacterModelPreview(const std::string& modelName, int outfitVersion,
                                                            Callback<Ref<SceneObject>> completion, bool asynchronous) {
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
                         const Ref<ClipState> head =
                             animation->AddClip(setup.ScrollbarHeadPose, setup.ScrollbarHeadPose->Name());
                         head->SetWeight(1);
                         head->SetLayer(HEAD_POSE_LAYER);
                         head->SetEnabled(true);
                         head->SetSpeed(0);
                         head->SetNormalizedTime(0);
                     }
                     animation->Sample();
                 }
             } else {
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
                 const std::string name = own ? "eventClip" : "defaultEventClip";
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
                        FadingDisplayModel(
                            setup, setup.NameEventScreenIdle ? setup.NameEventScreenIdle : defaultEnventScreenIdle,
                            completion);
                    }},
                   false);
}

void CharacterModelPreviewFactory::GetSimpleScreenModel(CharacterId character, int outfitVersion,
                                                        Callback<Ref<CharacterScreenController>> completion) {
    BuildCharacter(EnumName(character), outfitVersion, false, true, false,
                   {this,
                    [this, completion](ModelSetupObject setup) {
                        FadingDisplayModel(
                            setup, setup.UseCustomEventScreenIdle ? setup.NameEventScreenIdle : defaultEnventScreenIdle,
                            completion);
                    }},
                   false);
}

void CharacterModelPreviewFactory::FadingDisplayModel(const ModelSetupObject& setup, const Ref<MotionClip>& /*idle*/,
                                                      const Callback<Ref<CharacterScreenController>>& completion) {
    if (!setup.model) {
        if (completion) {
            completion(nullptr);
        }
        return;
    }
    // TODO(presentation): add the freeze display to the model, with the idle, the two shaders and the fade factors,
    // and hand it on. Until then no caller could hold the model, so it goes.
    Destroy(setup.model);
    if (completion) {
        completion(nullptr);
    }
}

void CharacterModelPreview::Describe(TypeBuilder<CharacterModelPreview>& type) {
    type.Base<Component>()
        .Field("_rigTemplate", &CharacterModelPreview::_rigTemplate)
        .Field("_renderes", &CharacterModelPreview::_renderes);
}

void CharacterModelPreview::WhenCreated() {
    if (!_rigTemplate) {
        return;
    }
    const Ref<SceneObject> copy = Instantiate(_rigTemplate, Ref<Transform>(&Node()));
    SceneObjectUtil::ResetLocal(copy->Node());
    if (const Ref<CharacterRig> rig = copy->Get<CharacterRig>()) {
        _renderes = {rig->Model(), rig->OutfitModel(), rig->HeadModel()};
    }
}

}  // namespace zemlin
