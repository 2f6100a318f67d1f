#include "presentation/avatar/SpecialAssetAttachment.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/character/CharacterRig.h"

namespace zemlin {

ENGINE_REGISTER(SpecialAssetAttachment);

void SpecialAssetAttachment::Describe(TypeBuilder<SpecialAssetAttachment>& type) {
    type.Base<CharacterCustomizationProp>().Field("attachmentPoint", &SpecialAssetAttachment::attachmentPoint);
}

namespace {

/// None for a value outside the enumeration, which leaves the part where it is.
Ref<Transform> NodeFor(const CharacterRig& rig, SpecialAssetAttachment::AttachmentPoint point) {
    using Point = SpecialAssetAttachment::AttachmentPoint;
    switch (point) {
        case Point::LeftHand:
            return rig.LeftFoot();
        case Point::RightHand:
            return rig.RightHand();
        case Point::Head:
            return rig.HeadJoint();
        default:
            break;
    }
    const int number = static_cast<int>(point) - static_cast<int>(Point::AttachmentPoint1) + 1;
    return rig.AttachPoint(number);
}

}  // namespace

void SpecialAssetAttachment::Initialize(CharacterRig& rig, bool /*alternateSetup*/) {
    Transform& self = Node();
    if (const Ref<Transform> node = NodeFor(rig, attachmentPoint)) {
        self.SetParent(node, Keep::WorldPlacement);
    }
    // The rotation that the template gave it in the world becomes its rotation relative to the node.
    const Quat rotation = self.Rotation();
    self.SetLocalPosition(Vec3(0));
    self.SetLocalRotation(rotation);
    self.SetLocalScale(Vec3(1));
}

}  // namespace zemlin
