/*
 * Passes the given amount to the clock's sprite unchanged, so callers must keep it between 0 and
 * 1; without a sprite it does nothing.
 */
#include "ui/popups/revive/SaveMeAnimateClock.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Sprite.h"

namespace zemlin {

ENGINE_REGISTER(SaveMeAnimateClock);

void SaveMeAnimateClock::Describe(TypeBuilder<SaveMeAnimateClock>& type) {
    type.Base<Component>().Field("clockSprite", &SaveMeAnimateClock::clockSprite);
}

void SaveMeAnimateClock::FillSpriteAmount(float amount) {
    if (clockSprite) {
        clockSprite->SetFillAmount(amount);
    }
}

}  // namespace zemlin
