/*
 * Stands a 3D character model at the tutorial popup anchor of the menus' model controller and
 * switches it off and on with the popup. The first successful SetCharacter makes the model; later
 * calls reuse it and change its character and animation. _characterHidden ties the parts together:
 * HideCharacter and WhenDisabled set it, and ShowCharacter, which SetCharacter calls, acts only
 * while it is set.
 */
#include "ui/popups/characters/CharacterPopup.h"

#include "data/catalogues/CharacterId.h"
#include "data/catalogues/Characters.h"
#include "data/texts/Strings.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MotionClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "presentation/character/CharacterModel.h"
#include "storage/logging/QuexDebug.h"
#include "ui/models/UIModelController.h"

namespace zemlin {

ENGINE_REGISTER(CharacterPopup);

namespace {

using ModelScreen = UIModelController::ModelScreen;

}  // namespace

void CharacterPopup::Describe(TypeBuilder<CharacterPopup>& type) {
    type.Base<UIPopup>();
}

// Taken from the model controller rather than found by name: the anchor is switched off while no character popup
// shows, and a search by name sees only active objects.
Ref<SceneObject> CharacterPopup::TutorialPopupAnchor() {
    const Ref<UIModelController> models = UIModelController::Instance();
    return models ? models->TutorialPopupAnchor : Ref<SceneObject>();
}

void CharacterPopup::SetText(const Ref<Label>& label, std::string_view key) {
    if (label) {
        label->SetText(Strings::Get(key));
    }
}

// Scale, offset and rotation take effect only in the call that makes the model. Without an anchor
// or a prefab that call logs a warning and makes no model, so a later call can try again.
void CharacterPopup::SetCharacter(CharacterId character, float scale, std::optional<Vec2> anchorOffset, bool posing,
                                  Vec3 rotationOffset, Ref<MotionClip> poseClip, bool useSpecialAsset) {
    const Ref<SceneObject> anchor = TutorialPopupAnchor();
    if (!_characterModel) {
        const Ref<SceneObject> prefab = UIModelController::ModelPrefab();
        if (!anchor || !prefab) {
            QuexDebug::LogWarning("[CharacterPopup] No model screen for the character of " + screenName, this);
            return;
        }
        const Vec2 offset = anchorOffset.value_or(DEFAULT_ANCHOR_OFFSET);
        // Instance() is not null here, because the anchor was read from it. The screen is switched
        // on here since ShowCharacter does so only after a hiding.
        UIModelController::Instance()->ActivateModelScreen(ModelScreen::TutorialPopup);
        const Ref<SceneObject> model = Instantiate(prefab, Ref<Transform>(&anchor->Node()));
        _characterModel = model->GetInChildren<CharacterModel>();
        SetLayerRecursively(*model, anchor->Layer());
        model->Node().SetLocalPosition({offset.x, offset.y, MODEL_DEPTH});
        model->Node().SetLocalScale({scale, scale, scale});
        // When posing, the given rotation replaces the default instead of adding to it: {0, 180,
        // 0} gives exactly that, not {50, 380, 0}.
        model->Node().SetLocalEuler(posing ? rotationOffset : DEFAULT_ROTATION);
        if (_characterModel) {
            _characterModel->HideBlobShadow();
        }
    }
    if (!_characterModel) {
        return;
    }
    ShowCharacter();
    const auto& catalogue = Characters::characterData();
    // A character missing from the catalogue leaves the model's present look unchanged.
    if (const auto found = catalogue.find(character); found != catalogue.end()) {
        _characterModel->ChangeCharacterModel(found->second.modelName, 0, useSpecialAsset, false);
    }
    _characterModel->HideAllPowerups();
    if (posing) {
        // Posing without a clip starts neither a clip nor the idle animation here.
        if (poseClip) {
            if (const Ref<ClipPlayer> animation = _characterModel->CharacterAnimation()) {
                // Added before playing, because Play refers to the clip by this name.
                animation->AddClip(poseClip, poseClip->Name());
                animation->Play(poseClip->Name());
            }
        }
    } else {
        _characterModel->StartIdlePopupAnimations();
    }
}

void CharacterPopup::ShowCharacter() {
    if (!_characterHidden) {
        return;
    }
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ActivateModelScreen(ModelScreen::TutorialPopup);
    }
    if (_characterModel) {
        _characterModel->Owner().SetActive(true);
        StartRoutine(StartIdleAnimationsNextFrame(Ref<CharacterPopup>(this)));
    }
    _characterHidden = false;
}

// Static, with the popup as a by-value Ref that the coroutine keeps in its own frame, so that it
// can check after the wait whether popup and model are still there.
Routine CharacterPopup::StartIdleAnimationsNextFrame(Ref<CharacterPopup> popup) {
    co_await NextFrame();
    if (popup && popup->_characterModel) {
        popup->_characterModel->StartIdlePopupAnimations();
    }
}

void CharacterPopup::HideCharacter() {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->DeactivateModelScreen(ModelScreen::TutorialPopup);
    }
    if (_characterModel) {
        _characterModel->Owner().SetActive(false);
    }
    _characterHidden = true;
}

// Switches off only this popup's model; unlike HideCharacter, it does not touch the model screen.
void CharacterPopup::WhenDisabled() {
    if (_characterModel) {
        _characterModel->Owner().SetActive(false);
        // So that the next showing brings it back, also for the popups that leave the hiding to this.
        _characterHidden = true;
    }
}

}  // namespace zemlin
