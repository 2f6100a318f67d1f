#pragma once

#include <vector>

#include "data/catalogues/CharacterId.h"
#include "ui/rendertextures/RenderTextureSetupBase.h"

namespace zemlin {

class CharacterModel;

/// Dresses the menu character copies of a render texture as one character and outfit, for the duo popups and the
/// store's small event cells.
class CharacterRenderTextureSetup : public RenderTextureSetupBase {
public:
    /// One character of a store event cell, placed for a normal cell or for a wide one.
    class EventModelInfo {
    public:
        static void Describe(TypeBuilder<EventModelInfo>& type);

        /// Placed as the store's promotions place their models.
        EventModelInfo();
        virtual ~EventModelInfo() = default;

        virtual RenderTextureObject GetRenderTextureObject(bool isWideContainer) const;
        virtual Ref<SceneObject> GetTemplate() const = 0;

        Vec3 position;
        Vec3 rotation;  ///< Degrees.
        Vec3 scale;
        bool useWideCellSettings = false;
        Vec3 secondaryPosition;
        Vec3 secondaryRotation;
        Vec3 secondaryScale;
    };

    class EventModelCharacter : public EventModelInfo {
    public:
        static void Describe(TypeBuilder<EventModelCharacter>& type);

        RenderTextureObject GetRenderTextureObject(bool isWideContainer) const override;
        /// The menu's character model.
        Ref<SceneObject> GetTemplate() const override;

        CharacterId charID{};
        int charOutfitIndex = 0;
        Ref<MotionClip> animationClip;
    };

    static void Describe(TypeBuilder<CharacterRenderTextureSetup>& type);

    void Setup(CharacterId character, int outfitIndex, Ref<TextureWidget> widget,
               std::vector<RenderTextureObject> objects, std::optional<CameraSettings> overrideCameraSettings,
               bool copySettings);
    using RenderTextureSetupBase::Setup;
    void OnSetup() override;

    /// Puts the character on a menu model copy and starts its clip, or its idles where the entry has none.
    static void DressCharacter(CharacterModel& model, CharacterId character, int outfitIndex,
                               const RenderTextureObject* entry);

private:
    CharacterId _character{};
    int _outfitIndex = 0;
    Ref<CharacterModel> _characterModel;
};

}  // namespace zemlin
