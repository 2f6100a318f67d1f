/*
 * Shows one character in one outfit on every menu character copy of a render texture. Setup stores
 * the choice and passes the rest to the base class; OnSetup then goes through the copies and hands
 * each character model to DressCharacter, which other setups can call too, as it is static. The
 * nested event model types work earlier in the chain: they turn a described placement, a template
 * and a clip into the entries that such a setup is given.
 */
#include "presentation/previews/CharacterRenderTextureSetup.h"

#include "data/catalogues/Characters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "presentation/character/CharacterModel.h"
#include "storage/logging/QuexDebug.h"
#include "ui/rendertextures/EventModelPlacement.h"

namespace zemlin {

ENGINE_REGISTER(CharacterRenderTextureSetup);
ENGINE_REGISTER(CharacterRenderTextureSetup::EventModelInfo);
ENGINE_REGISTER(CharacterRenderTextureSetup::EventModelCharacter);

void CharacterRenderTextureSetup::EventModelInfo::Describe(TypeBuilder<EventModelInfo>& type) {
    DescribeEventModelPlacement(type);
}

CharacterRenderTextureSetup::EventModelInfo::EventModelInfo() {
    PlaceAtStorePromotion(*this);
}

RenderTextureObject CharacterRenderTextureSetup::EventModelInfo::GetRenderTextureObject(bool isWideContainer) const {
    // The template comes from the derived class through the virtual GetTemplate, so a new kind of
    // model only has to supply that.
    return PlacedEventModel(*this, isWideContainer, GetTemplate());
}

void CharacterRenderTextureSetup::EventModelCharacter::Describe(TypeBuilder<EventModelCharacter>& type) {
    type.Base<EventModelInfo>()
        .Field("charID", &EventModelCharacter::charID)
        .Field("charOutfitIndex", &EventModelCharacter::charOutfitIndex)
        .Field("animationClip", &EventModelCharacter::animationClip);
}

RenderTextureObject CharacterRenderTextureSetup::EventModelCharacter::GetRenderTextureObject(
    bool isWideContainer) const {
    // The base fills in placement and template; only the clip is added here. An empty clip later
    // means idle animations.
    RenderTextureObject object = EventModelInfo::GetRenderTextureObject(isWideContainer);
    object.animationClip = animationClip;
    return object;
}

Ref<SceneObject> CharacterRenderTextureSetup::EventModelCharacter::GetTemplate() const {
    return UIModelController::ModelPrefab();
}

void CharacterRenderTextureSetup::Describe(TypeBuilder<CharacterRenderTextureSetup>& type) {
    type.Base<RenderTextureSetupBase>();
}

void CharacterRenderTextureSetup::Setup(CharacterId character, int outfitIndex, Ref<TextureWidget> widget,
                                        std::vector<RenderTextureObject> objects,
                                        std::optional<CameraSettings> overrideCameraSettings, bool copySettings) {
    // Kept before the base setup runs, so that OnSetup reads the new choice even if it is reached
    // from there.
    _character = character;
    _outfitIndex = outfitIndex;
    RenderTextureSetupBase::Setup(widget, std::move(objects), std::move(overrideCameraSettings), copySettings);
}

void CharacterRenderTextureSetup::DressCharacter(CharacterModel& model, CharacterId character, int outfitIndex,
                                                 const RenderTextureObject* entry) {
    const auto& catalogue = Characters::characterData();
    const auto found = catalogue.find(character);
    // An unknown character is logged and the copy stays as it is; nothing is reported back to the
    // caller.
    if (found == catalogue.end()) {
        QuexDebug::LogErrorFormat("No character {0} to show in a render texture.", EnumName(character));
        return;
    }
    model.ChangeCharacterModel(found->second.modelName, outfitIndex, true, true);
    model.HideAllPowerups();
    if (entry && entry->animationClip) {
        model.StartCustomAnimation(UIModelController::ModelScreen::Character, true, {entry->animationClip});
    } else {
        model.StartIdleAnimations(UIModelController::ModelScreen::Character);
    }
}

void CharacterRenderTextureSetup::OnSetup() {
    RenderTextureSetupBase::OnSetup();
    for (std::size_t index = 0; index < _objectInstances.size(); ++index) {
        const Ref<CharacterModel> model =
            _objectInstances[index] ? _objectInstances[index]->Get<CharacterModel>() : nullptr;
        if (!model) {
            continue;
        }
        // Each match overwrites the last, so with characters at 0 and 2 the field ends up on the
        // copy at 2.
        _characterModel = model;
        // Copies and entries are paired by index, which is why skipped copies still count. With
        // three copies and two entries, the copy at 2 gets no entry and plays its idles.
        const RenderTextureObject* entry = index < renderTextureObjects.size() ? &renderTextureObjects[index] : nullptr;
        DressCharacter(*model, _character, _outfitIndex, entry);
    }
}

}  // namespace zemlin
