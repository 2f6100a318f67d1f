/*
 * Dresses the character models of a render texture as one fixed character and starts their
 * animations. The shared OnSetup does the work and asks the derived class for Character() and
 * Outfit(), so a new header needs little more than those two answers. It pairs each instance with
 * the entry at the same index to find its clip. The registration and description of
 * DefaultRenderTextureSetup, which adds no behaviour to its base, are here too.
 */
#include "ui/rendertextures/CharacterHeaderRenderTextureSetup.h"

#include "data/catalogues/CharacterId.h"
#include "data/catalogues/Characters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "presentation/character/CharacterModel.h"
#include "ui/rendertextures/DefaultRenderTextureSetup.h"

namespace zemlin {

ENGINE_REGISTER(DefaultRenderTextureSetup);
ENGINE_REGISTER(CharacterHeaderRenderTextureSetup);
ENGINE_REGISTER(KingHeaderRenderTextureSetup);
ENGINE_REGISTER(TrickyHeaderRenderTextureSetup);
ENGINE_REGISTER(ZivudoHeaderRenderTextureSetup);
ENGINE_REGISTER(FacebookDinoLogoRenderTextureSetup);

namespace {

// Looks the character up with find, so a missing one adds nothing to the catalogue and falls back
// to the name of its enum value.
std::string ModelNameOf(CharacterId character) {
    const auto& catalogue = Characters::characterData();
    const auto found = catalogue.find(character);
    return found == catalogue.end() ? EnumName(character) : found->second.modelName;
}

}  // namespace

void DefaultRenderTextureSetup::Describe(TypeBuilder<DefaultRenderTextureSetup>& type) {
    type.Base<RenderTextureSetupBase>();
}

// No fields are added for the character or the outfit: they come from virtual methods, so they are
// fixed by the class and not by data.
void CharacterHeaderRenderTextureSetup::Describe(TypeBuilder<CharacterHeaderRenderTextureSetup>& type) {
    type.Base<RenderTextureSetupBase>();
}

void CharacterHeaderRenderTextureSetup::OnSetup() {
    RenderTextureSetupBase::OnSetup();
    // Looked up once, outside the loop, since all the instances show the same character.
    const std::string modelName = ModelNameOf(Character());
    // Goes by index because the instance and its entry are matched by position.
    for (std::size_t index = 0; index < _objectInstances.size(); ++index) {
        const Ref<SceneObject>& instance = _objectInstances[index];
        _characterModel = instance ? instance->Get<CharacterModel>() : Ref<CharacterModel>();
        if (!_characterModel) {
            continue;
        }
        _characterModel->ChangeCharacterModel(modelName, Outfit(), true, true);
        _characterModel->HideAllPowerups();
        // A fresh list for each model, as it is moved away at the end of the pass.
        std::vector<Ref<MotionClip>> clips;
        // There may be more instances than entries: with three instances and two entries, the
        // third starts with an empty list. An entry whose clip is unset still adds one empty
        // reference.
        if (index < renderTextureObjects.size()) {
            clips.push_back(renderTextureObjects[index].animationClip);
        }
        _characterModel->StartCustomAnimation(UIModelController::ModelScreen::Character, true, std::move(clips));
    }
}

void KingHeaderRenderTextureSetup::Describe(TypeBuilder<KingHeaderRenderTextureSetup>& type) {
    type.Base<CharacterHeaderRenderTextureSetup>();
}

// Shown in outfit 2, set in the header, where the other characters here use outfit 0.
CharacterId KingHeaderRenderTextureSetup::Character() const {
    return CharacterId::king;
}

void TrickyHeaderRenderTextureSetup::Describe(TypeBuilder<TrickyHeaderRenderTextureSetup>& type) {
    type.Base<CharacterHeaderRenderTextureSetup>();
}

CharacterId TrickyHeaderRenderTextureSetup::Character() const {
    return CharacterId::tricky;
}

void ZivudoHeaderRenderTextureSetup::Describe(TypeBuilder<ZivudoHeaderRenderTextureSetup>& type) {
    type.Base<CharacterHeaderRenderTextureSetup>();
}

CharacterId ZivudoHeaderRenderTextureSetup::Character() const {
    return CharacterId::zivudo;
}

void FacebookDinoLogoRenderTextureSetup::Describe(TypeBuilder<FacebookDinoLogoRenderTextureSetup>& type) {
    type.Base<CharacterHeaderRenderTextureSetup>();
}

CharacterId FacebookDinoLogoRenderTextureSetup::Character() const {
    return CharacterId::facebookRewardCharacter01;
}

}  // namespace zemlin
