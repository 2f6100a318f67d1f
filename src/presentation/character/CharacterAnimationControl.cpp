/*
 * Picks the run clip for the worn outfit and plays it on a clip player found among the children.
 * Play chooses the clip and remembers both clip and player; Speed then acts on that pair, so it
 * does nothing until Play has found them. The outfit is looked up anew at each Play, so a change
 * of outfit shows only at the next one.
 */
#include "presentation/character/CharacterAnimationControl.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "presentation/avatar/CharacterCustomization.h"
#include "presentation/bundles/CharacterCustomizationBundle.h"
#include "presentation/character/CharacterModel.h"

namespace zemlin {

ENGINE_REGISTER(CharacterAnimationControl);

void CharacterAnimationControl::Describe(TypeBuilder<CharacterAnimationControl>& type) {
    type.Base<Component>()
        .Field("_runAnimation", &CharacterAnimationControl::_runAnimation)
        .Field("_alternateRunAnimations", &CharacterAnimationControl::_alternateRunAnimations);
}

std::string CharacterAnimationControl::OutfitRunAnimationName() const {
    // Any link of this chain may be missing, and each step then passes null on, so the result is
    // an empty name and the default run.
    const Ref<CharacterModel> model = Owner().GetInParents<CharacterModel>();
    const Ref<CharacterRig> rig = model ? model->CharacterRig() : nullptr;
    const Ref<CharacterCustomization> customization = rig ? rig->CharacterCustomization() : nullptr;
    const CharacterCustomizationBundle::OutfitInfo* outfit = customization ? customization->OutfitInfo() : nullptr;
    return outfit ? outfit->HighscoreAnimationName.Value : std::string();
}

void CharacterAnimationControl::Play() {
    _currentAnimation = _runAnimation;
    if (const std::string outfitRun = OutfitRunAnimationName(); !outfitRun.empty()) {
        for (const Ref<MotionClip>& clip : _alternateRunAnimations) {
            // Empty entries are skipped, and a name that matches no clip leaves the default run
            // chosen above.
            if (clip && clip->Name() == outfitRun) {
                _currentAnimation = clip;
                break;
            }
        }
    }
    if (!_animationComponent) {
        // Inactive children are searched as well. A player once found is kept, while a failed
        // search is repeated at the next Play.
        _animationComponent = Owner().GetInChildren<ClipPlayer>(Inactive::Include);
    }
    if (!_animationComponent || !_currentAnimation) {
        return;
    }
    const std::string& name = _currentAnimation->Name();
    // The player is asked by name, so repeated calls of Play do not add the clip again.
    if (!_animationComponent->FindClip(name)) {
        _animationComponent->AddClip(_currentAnimation, name);
    }
    _animationComponent->Play(name);
}

void CharacterAnimationControl::Speed(float speed) {
    if (!_animationComponent || !_currentAnimation) {
        return;
    }
    if (const Ref<ClipState> state = _animationComponent->FindState(_currentAnimation->Name())) {
        state->SetSpeed(speed);
    }
}

}  // namespace zemlin
