/*
 * Shows a hint object, plays one clip on it and switches it off again. The owner's active flag is
 * the state that all paths share: the play call turns it on, while the clip's timer and three
 * static Game events turn it off through the same method. Events are subscribed for the whole life
 * of the component, so they still arrive while the object is inactive.
 */
#include "ui/helpers/HoverboardClickingAnimationHelper.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MotionClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/frames/CoroutineUtil.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/CharacterModifierCollectionChangedEventArgs.h"
#include "run/game/Game.h"

namespace zemlin {

ENGINE_REGISTER(HoverboardClickingAnimationHelper);

void HoverboardClickingAnimationHelper::Describe(TypeBuilder<HoverboardClickingAnimationHelper>& type) {
    type.Base<Component>()
        .Field("_animation", &HoverboardClickingAnimationHelper::_animation)
        .Field("_clip", &HoverboardClickingAnimationHelper::_clip);
}

// Each Add needs its matching Remove in WhenDestroyed, or the event would keep a handler to a
// destroyed component.
void HoverboardClickingAnimationHelper::WhenCreated() {
    Game::OnCharacterModifierCollectionChanged.Add(this, &HoverboardClickingAnimationHelper::OnModifiersChanged);
    Game::OnPlayerDied.Add(this, &HoverboardClickingAnimationHelper::OnPlayerDied);
    Game::OnGameEnded.Add(this, &HoverboardClickingAnimationHelper::Deactivate);
}

void HoverboardClickingAnimationHelper::WhenDestroyed() {
    Game::OnCharacterModifierCollectionChanged.Remove(this, &HoverboardClickingAnimationHelper::OnModifiersChanged);
    Game::OnPlayerDied.Remove(this, &HoverboardClickingAnimationHelper::OnPlayerDied);
    Game::OnGameEnded.Remove(this, &HoverboardClickingAnimationHelper::Deactivate);
}

// Without an animation player or a clip the hint still shows, but no timer starts, so it stays
// until an event or a caller hides it.
void HoverboardClickingAnimationHelper::PlayAnimationAndDeactivate() {
    Activate();
    if (!_animation || !_clip) {
        return;
    }
    // The clip is registered under its own name on the first play only; later plays find that
    // state.
    if (!_animation->FindState(_clip->Name())) {
        _animation->AddClip(_clip, _clip->Name());
    }
    _animation->Play(_clip->Name());
    // On the shared runner: this object's own routines would stop as it is switched off.
    CoroutineUtil::StartCoroutine(DeactivateAfter(_clip->Length()));
}

Routine HoverboardClickingAnimationHelper::DeactivateAfter(float seconds) {
    // The wait outlasts this call, and the component may be destroyed meanwhile, so the reference
    // is tested again before use.
    const Ref<HoverboardClickingAnimationHelper> self = this;
    co_await Seconds(seconds);
    if (self) {
        self->Deactivate();
    }
}

void HoverboardClickingAnimationHelper::Activate() {
    Owner().SetActive(true);
}

void HoverboardClickingAnimationHelper::Deactivate() {
    Owner().SetActive(false);
}

void HoverboardClickingAnimationHelper::OnModifiersChanged(CharacterModifierCollection& /*collection*/,
                                                           const CharacterModifierCollectionChangedEventArgs& change) {
    // Only the modifier's type is tested, not what kind of change it was; for other modifiers the
    // cast gives null and the hint stays.
    if (Ref<Hoverboard>::Cast(change.CharacterModifier().Get())) {
        Deactivate();
    }
}

void HoverboardClickingAnimationHelper::OnPlayerDied(bool wasAutoRevived) {
    // An automatic revival carries the run on, so the hint stays up.
    if (!wasAutoRevived) {
        Deactivate();
    }
}

}  // namespace zemlin
