/*
 * Draws an object at a share of its true distance from the camera and scales it by that same
 * share; the controller hears of it on enable and disable, and each camera move needs another
 * UpdateDistantObject.
 */
#include "track/theme/scenery/DistantObject.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "track/route/GamePositionRoot.h"
#include "track/theme/scenery/DistantEnvironmentController.h"

namespace zemlin {

ENGINE_REGISTER(DistantObject);

void DistantObject::Describe(TypeBuilder<DistantObject>& type) {
    type.Base<Component>()
        .Field("_trueSpawnPosition", &DistantObject::_trueSpawnPosition)
        .Field("_projectionFactor", &DistantObject::_projectionFactor);
}

void DistantObject::WhenEnabled() {
    if (!SingletonComponentBase::IsShuttingDown) {
        DistantEnvironmentController::Instance()->RegisterDistantObject(*this);
    }
}

void DistantObject::WhenDisabled() {
    // The second test keeps a late disable from calling Instance() when no controller exists.
    if (!SingletonComponentBase::IsShuttingDown && DistantEnvironmentController::IsInstantiated()) {
        DistantEnvironmentController::Instance()->DeregisterDistantObject(*this);
    }
}

void DistantObject::Initialize(Vec3 trueGamePosition, Vec3 cameraGamePosition, float factor) {
    _trueSpawnPosition = trueGamePosition;
    _projectionFactor = 1 / factor;
    // Placing reads both fields, so they are set first.
    UpdateDistantObject(cameraGamePosition);
    Node().SetLocalScale(Vec3(_projectionFactor));
}

Vec3 DistantObject::DrawnGamePosition(Vec3 camera) const {
    const float share = _projectionFactor;
    // Written as a negation so that NaN also falls back to the true position.
    if (!(share > 0)) {
        return _trueSpawnPosition;
    }
    // With share 0.5 and the camera at x 0, z 0, a true x 1000, z 2520 is drawn at x 500, z 1260.
    return {camera.x + (_trueSpawnPosition.x - camera.x) * share, _trueSpawnPosition.y,
            camera.z + (_trueSpawnPosition.z - camera.z) * share};
}

void DistantObject::UpdateDistantObject(Vec3 cameraGamePosition) {
    Node().SetPosition(GamePositionRoot::Instance()->GetWorldPosition(DrawnGamePosition(cameraGamePosition)));
}

}  // namespace zemlin
