#pragma once

#include "presentation/avatar/CharacterCustomizationProp.h"

namespace zemlin {

/// The little building that the social network's reward character carries, in the hand of attach point 1.
class FacebookBuilding : public CharacterCustomizationProp {
public:
    static void Describe(TypeBuilder<FacebookBuilding>& type);
    void Initialize(CharacterRig& rig, bool alternateSetup) override;
};

}  // namespace zemlin
