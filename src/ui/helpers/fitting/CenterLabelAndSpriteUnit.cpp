#include "ui/helpers/fitting/CenterLabelAndSpriteUnit.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widgets.h"

namespace zemlin {

ENGINE_REGISTER(CenterLabelAndSpriteUnit);

void CenterLabelAndSpriteUnit::Describe(TypeBuilder<CenterLabelAndSpriteUnit>& type) {
    type.Base<Component>();
}

void CenterLabelAndSpriteUnit::CenterUnit(float aditionalOffset) {
    Node().SetLocalPosition({});
    const Bounds bounds = Widgets::Measure(Node(), Node());
    // Half of the half-width: the group is laid out from its origin to the right.
    Node().SetLocalPosition({aditionalOffset - 0.5f * bounds.extents.x, 0, 0});
}

}  // namespace zemlin
