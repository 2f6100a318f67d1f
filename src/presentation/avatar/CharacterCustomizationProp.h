#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CharacterRig;

/// A part of an outfit's special prop. When the customization builds the prop, each part places itself on the rig.
class CharacterCustomizationProp : public Component {
public:
    static void Describe(TypeBuilder<CharacterCustomizationProp>& type);

    /// `alternateSetup` is set for the still presentation of the character-name event popup.
    virtual void Initialize(CharacterRig& rig, bool alternateSetup);

protected:
    /// Puts the part under the node with a fresh local placement; nothing without a node.
    void AttachTo(const Ref<Transform>& node, Vec3 localPosition = Vec3(0), Vec3 localEuler = Vec3(0));
};

}  // namespace zemlin
