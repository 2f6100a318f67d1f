/*
 * Exposes a row's progress widgets to the scene data and tells where its coin pouch is.
 */
#include "ui/social/crew/FriendProgressHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/input/Slider.h"

namespace zemlin {

ENGINE_REGISTER(FriendProgressHelper);

void FriendProgressHelper::Describe(TypeBuilder<FriendProgressHelper>& type) {
    type.Base<Component>()
        .Field("label", &FriendProgressHelper::label)
        .Field("slider", &FriendProgressHelper::slider)
        .Field("coinPouch", &FriendProgressHelper::coinPouch);
}

// Falls back to this component's own node when no pouch is set, so the caller still has a place
// for its text.
Vec3 FriendProgressHelper::GetCoinPouchGlobalPosition() const {
    return coinPouch ? coinPouch->Node().Position() : Node().Position();
}

}  // namespace zemlin
