/*
 * Resets rotated ancestors to zero local rotation, nearest first.
 */
#include "track/objects/BlockerFixer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(BlockerFixer);

void BlockerFixer::Describe(TypeBuilder<BlockerFixer>& type) {
    type.Base<Component>();
}

void BlockerFixer::EachFixedStep() {
    // Starts at the parent, so the blocker's own rotation is never touched.
    for (Ref<Transform> ancestor = Node().Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (ancestor->LocalEuler() != Vec3(0)) {
            ancestor->SetLocalEuler(Vec3(0));
            return;
        }
    }
}

}  // namespace zemlin
