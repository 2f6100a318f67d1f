/*
 * Counts a random delay down frame by frame and flashes the hidden children when it runs out. A
 * separate routine hides them again, so the next countdown runs while the flash still shows.
 */
#include "powerups/hoverboard/effects/MenuLightningEffect.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "foundation/frames/CoroutineUtil.h"
#include "powerups/hoverboard/effects/LightningEffectTrigger.h"

namespace zemlin {

ENGINE_REGISTER(MenuLightningEffect);

void MenuLightningEffect::Describe(TypeBuilder<MenuLightningEffect>& type) {
    type.Namespace("Quex.Zemlin.Hoverboards")
        .Base<Component>()
        .Field("_duration", &MenuLightningEffect::_duration)
        .Field("_minDelay", &MenuLightningEffect::_minDelay)
        .Field("_maxDelay", &MenuLightningEffect::_maxDelay);
}

void MenuLightningEffect::WhenCreated() {
    _children = HideChildren(Owner());
}

void MenuLightningEffect::EachFrame() {
    // The delay starts at zero, so the first frame draws one instead of flashing. A draw of zero
    // or less is simply drawn again in the next frame.
    if (_currentDelay <= 0) {
        _currentDelay = SharedRandom().Between(_minDelay, _maxDelay);
        return;
    }
    // Intervals count from the start of a flash: a delay of 1 second with a flash of 0.3 leaves
    // about 0.7 seconds dark.
    _currentDelay -= Time::Delta();
    if (_currentDelay <= 0) {
        SetAllActive(_children, true);
        _delayedDisable.Stop();
        _delayedDisable = CoroutineUtil::StartCoroutine(DelayedDisable());
    }
}

Routine MenuLightningEffect::DelayedDisable() {
    co_await Seconds(_duration);
    SetAllActive(_children, false);
}

}  // namespace zemlin
