/*
 * Times how long the runner is off the ground and, on a long enough landing, switches the
 * lightning children on until a delayed routine hides them. The check runs late in each frame and
 * reads the air time gathered up to the frame before. HideChildren and SetAllActive are free
 * functions, shared with the menus' lightning.
 */
#include "powerups/hoverboard/effects/LightningEffectTrigger.h"

#include "engine/math/VectorMath.h"
#include "engine/physics/CapsuleController.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/frames/CoroutineUtil.h"
#include "run/character/Character.h"

namespace zemlin {

ENGINE_REGISTER(LightningEffectTrigger);

std::vector<Ref<SceneObject>> HideChildren(const SceneObject& parent) {
    std::vector<Ref<SceneObject>> children;
    for (Transform* child : parent.Node().Children()) {
        children.emplace_back(&child->Owner());
        // The parent itself stays active, so its own component keeps getting its frame steps.
        child->Owner().SetActive(false);
    }
    return children;
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

void LightningEffectTrigger::Describe(TypeBuilder<LightningEffectTrigger>& type) {
    type.Namespace("Quex.Zemlin.Hoverboards")
        .Base<Component>()
        .Field("_duration", &LightningEffectTrigger::_duration)
        .Field("_direction", &LightningEffectTrigger::_direction);
}

void LightningEffectTrigger::WhenCreated() {
    if (const Ref<Character> character = Character::Instance()) {
        _characterController = character->Owner().Get<engine::CapsuleController>();
    }
    _children = HideChildren(Owner());
}

void LightningEffectTrigger::LateInFrame() {
    // Without a controller this stays false, so no flash is triggered.
    const bool grounded = _characterController && _characterController->IsGrounded();
    if (grounded && _inAirTime >= InAirThreshold) {
        SetAllActive(_children, true);
        // The timer of an earlier flash would otherwise cut this one short.
        _delayedDisable.Stop();
        _delayedDisable = CoroutineUtil::StartCoroutine(DelayedDisable());
    }
    if (!_children.empty() && _children.front() && _children.front()->ActiveSelf()) {
        // Set again each frame while the lightning shows, so that the board's turning does not
        // swing it round.
        Node().SetRotation(LookAlong(_direction, axis::UP));
    }
    // Must follow the landing test, which needs the time before it is cleared. At 0.05 seconds a
    // frame, three frames in the air give about 0.15 and a flash; one gives 0.05 and none.
    _inAirTime = grounded ? 0 : _inAirTime + Time::Delta();
}

Routine LightningEffectTrigger::DelayedDisable() {
    co_await Seconds(_duration);
    SetAllActive(_children, false);
}

}  // namespace zemlin
