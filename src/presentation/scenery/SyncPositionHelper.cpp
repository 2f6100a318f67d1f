/*
 * Looks up the transforms of two objects once at the start, then copies world x from one to the
 * other late in each frame. Later frames read the transforms alone, so changing either object
 * after the start has no effect.
 */
#include "presentation/scenery/SyncPositionHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(SyncPositionHelper);

void SyncPositionHelper::Describe(TypeBuilder<SyncPositionHelper>& type) {
    type.Base<Component>()
        .Field("fromObject", &SyncPositionHelper::fromObject)
        .Field("toObject", &SyncPositionHelper::toObject)
        .Field("fromTransform", &SyncPositionHelper::fromTransform)
        .Field("toTransform", &SyncPositionHelper::toTransform);
}

void SyncPositionHelper::WhenStarted() {
    if (!fromObject || !toObject) {
        QuexDebug::LogError("SyncPositionHelper: Both from and to must be set. Disabling self " + Name(), this);
        SetEnabled(false);
        return;
    }
    fromTransform = &fromObject->Node();
    toTransform = &toObject->Node();
}

void SyncPositionHelper::LateInFrame() {
    if (!fromTransform || !toTransform) {
        return;
    }
    // Reading the whole position first lets y and z go back unchanged, and world coordinates make
    // the copy hold even under different parents.
    Vec3 position = toTransform->Position();
    position.x = fromTransform->Position().x;
    toTransform->SetPosition(position);
}

}  // namespace zemlin
