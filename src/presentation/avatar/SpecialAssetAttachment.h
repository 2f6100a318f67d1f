#pragma once

#include "engine/reflect/Enum.h"
#include "presentation/avatar/CharacterCustomizationProp.h"

namespace zemlin {

/// A prop part that hangs on one node of the rig, keeping its template's rotation relative to that node.
class SpecialAssetAttachment : public CharacterCustomizationProp {
public:
    static void Describe(TypeBuilder<SpecialAssetAttachment>& type);

    /// The rig has no left-hand node: `LeftHand` hangs on the left foot, as the outfits that use it were made for.
    ENGINE_NESTED_ENUM(AttachmentPoint, LeftHand, RightHand, Head, AttachmentPoint1, AttachmentPoint2, AttachmentPoint3,
                       AttachmentPoint4, AttachmentPoint5, AttachmentPoint6, AttachmentPoint7, AttachmentPoint8,
                       AttachmentPoint9);

    void Initialize(CharacterRig& rig, bool alternateSetup) override;

    AttachmentPoint attachmentPoint = AttachmentPoint::LeftHand;
};

}  // namespace zemlin
