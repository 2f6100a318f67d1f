#pragma once

#include <string>
#include <vector>

#include "data/catalogues/CharacterId.h"
#include "engine/animation/MotionClip.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinRenderer.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CharacterAssetsBundle;
class CharacterRig;
class CharacterScreenController;

/// Builds light characters for the places that show one outside the big menu model: a frozen pose for each cell of
/// the character list, a frozen pose in the event popup, and an idling character that can freeze for the word event
/// and simple screens. A preview is the preview template's rig with the character's meshes from its bundle and its
/// outfit, and no power-up props. Every request answers through its completion: at once, or on a later frame when
/// it loads asynchronously. The caller owns and destroys what it gets.
class CharacterModelPreviewFactory : public Component {
public:
    /// What a build hands on to the request that asked for it.
    struct ModelSetupObject {
        Ref<SceneObject> model;
        Ref<MotionClip> ScrollbarPose;
        Ref<MotionClip> ScrollbarHeadPose;
        Ref<MotionClip> EventScreenPose;
        Ref<MotionClip> NameEventScreenIdle;
        bool UseCustomEventScreenIdle = false;
    };

    static void Describe(TypeBuilder<CharacterModelPreviewFactory>& type);

    /// None when the scene has no factory.
    static Ref<CharacterModelPreviewFactory> Instance();

    /// For the character list: frozen in the character's list pose, at the plainest level of detail.
    void GetCharacterModelPreview(const std::string& modelName, int outfitVersion,
                                  Callback<Ref<SceneObject>> completion, bool asynchronous);
    /// For the event popup: frozen in its event pose, with animated eyes.
    void GetEventPopupModel(const std::string& modelName, int outfitVersion, bool useSpecialAsset,
                            Callback<Ref<SceneObject>> completion);
    /// For the word event: idling, ready to freeze; the bundle's idle wherever it has one.
    void GetCharacterWordEventScreenModel(const std::string& modelName, int outfitVersion,
                                          Callback<Ref<CharacterScreenController>> completion);
    /// For simple screens: idling, ready to freeze; the bundle's idle only where it asks for it.
    void GetSimpleScreenModel(CharacterId character, int outfitVersion,
                              Callback<Ref<CharacterScreenController>> completion);

    void BuildCharacter(const std::string& modelName, int outfitVersion, bool useSpecialAsset, bool useAnimatedEyes,
                        bool forceLOD0, Callback<ModelSetupObject> completion, bool asynchronous);

    Ref<SceneObject> characterModelPreviewTemplate;
    Ref<MotionClip> defaultEventScreenPose;
    Ref<MotionClip> defaultEnventScreenIdle;
    Ref<Shader> eventScreenShader;
    Ref<Shader> eventScreenOutfitShader;
    float _nameEventScreenCharacterFadeFactor = 0.6f;
    float _nameEventScreenShadowFadeFactor = 0.7f;

private:
    void WhenDestroyed() override;

    void PutMeshesOn(const CharacterAssetsBundle& bundle, const CharacterRig& rig);
    /// The eyes look at a focus of their own under the dynamic root, which the caller's screen places.
    void AnimateEyes(SceneObject& model, const CharacterRig& rig, int eyeMaterialID);
    void FadingDisplayModel(const ModelSetupObject& setup, const Ref<MotionClip>& idle,
                            const Callback<Ref<CharacterScreenController>>& completion);
};

/// A preview rig that builds itself: the rig template's copy, and its body, outfit and head renderers.
class CharacterModelPreview : public Component {
public:
    static void Describe(TypeBuilder<CharacterModelPreview>& type);

    const std::vector<Ref<SkinRenderer>>& Renderes() const { return _renderes; }

private:
    void WhenCreated() override;

    Ref<SceneObject> _rigTemplate;
    std::vector<Ref<SkinRenderer>> _renderes;
};

}  // namespace zemlin
