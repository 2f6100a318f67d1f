/*
 * On a high-resolution device, switches the object to a larger sprite and doubles its size,
 * position and tween values, while the parent's scale is set to half. On other devices nothing
 * changes.
 */
#include "ui/adjusters/GenericResolutionSwitchHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/tweens/Tweens.h"
#include "net/device/DeviceInfo.h"

namespace zemlin {

ENGINE_REGISTER(GenericResolutionSwitchHelper);

namespace {

// Doubles x and y at both ends of a tween, if the object has one, and keeps z. A position tween
// from 0 to 40 then runs from 0 to 80, which the halved parent shows as 0 to 40.
template <class TweenType>
void DoublePlanar(SceneObject& object) {
    if (const Ref<TweenType> tween = object.Get<TweenType>()) {
        for (Vec3* value : {&tween->from, &tween->to}) {
            value->x *= 2;
            value->y *= 2;
        }
    }
}

}  // namespace

void GenericResolutionSwitchHelper::Describe(TypeBuilder<GenericResolutionSwitchHelper>& type) {
    type.Base<Component>().Field("highResName", &GenericResolutionSwitchHelper::highResName);
}

void GenericResolutionSwitchHelper::WhenStarted() {
    // The doubling must happen once, so an earlier direct call to Init() makes this one
    // unnecessary. Init() does not test the flag itself.
    if (!_inited) {
        Init();
    }
}

void GenericResolutionSwitchHelper::Init() {
    _inited = true;
    if (!DeviceInfo::Instance().isHighres) {
        return;
    }
    if (const Ref<Sprite> sprite = Owner().Get<Sprite>()) {
        sprite->SetSpriteName(highResName);
        sprite->SetSize(sprite->Width() * 2, sprite->Height() * 2);
    }
    if (const Ref<Transform> parent = Node().Parent()) {
        parent->SetLocalScale({0.5f, 0.5f, 1});
    }
    // For example, x = 30 becomes 60, and the parent's 0.5 puts it back at 30.
    const Vec3 position = Node().LocalPosition();
    Node().SetLocalPosition({position.x * 2, position.y * 2, position.z});
    DoublePlanar<ScaleTween>(Owner());
    DoublePlanar<PositionTween>(Owner());
}

}  // namespace zemlin
