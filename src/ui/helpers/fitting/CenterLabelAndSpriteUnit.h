#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Centres a group, such as an icon beside a number, on its parent's origin however wide the group is.
class CenterLabelAndSpriteUnit : public Component {
public:
    static void Describe(TypeBuilder<CenterLabelAndSpriteUnit>& type);

    void CenterUnit(float aditionalOffset = 0);
};

}  // namespace zemlin
