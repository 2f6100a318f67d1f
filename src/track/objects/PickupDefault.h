#pragma once

#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "powerups/pickups/PickupType.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

namespace zemlin {

class Glow;
class TrackObject;

/// The model of a power-up pickup on the track: shown while its track object is active, with its glow and rings.
class PickupDefault : public Component {
public:
    using ActivateDelegate = Callback<>;

    static void Describe(TypeBuilder<PickupDefault>& type);

    /// By the model's name. A name that names no power-up logs and gives the jetpack.
    static PickupType ConvertSubclassInstanceToPickupType(const PickupDefault& pickup);

    /// Switches the object on as well.
    void Activate();
    /// Switches the object off as well.
    void Deactivate();
    void SetVisible(bool visible);

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }
    bool IsVisible() const;

    /// Called whenever the pickup comes into play.
    ActivateDelegate ActivatePickup;
    bool ShouldSpawnParticles = false;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void TrackObject_OnActivate();
    void TrackObject_OnDeactivate();
    void EnableParentCollider();

    Ref<engine::MeshRenderer> meshRenderer;
    Ref<Glow> glow;
    std::vector<Ref<engine::MeshRenderer>> rings;
    Ref<engine::Collider> parentCollider;  ///< The first on the object or above it.
    Ref<TrackObject> _trackObject;
    bool _isActive = false;
};

}  // namespace zemlin
