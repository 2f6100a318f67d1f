/*
 * Shows and hides a pickup's mesh, glow and rings together and works out its power-up from its
 * object's name. Two routes lead to the same display: the track object's events, and Activate and
 * Deactivate, which also switch the object itself. Both ways of activating enable the collider and
 * run the ActivatePickup callback, though in a different order.
 */
#include "track/objects/PickupDefault.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "presentation/effects/Glow.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/TrackObject.h"

namespace zemlin {

ENGINE_REGISTER(PickupDefault);

void PickupDefault::Describe(TypeBuilder<PickupDefault>& type) {
    type.Base<Component>()
        .Field("meshRenderer", &PickupDefault::meshRenderer)
        .Field("glow", &PickupDefault::glow)
        .Field("rings", &PickupDefault::rings)
        .Field("ShouldSpawnParticles", &PickupDefault::ShouldSpawnParticles);
}

PickupType PickupDefault::ConvertSubclassInstanceToPickupType(const PickupDefault& pickup) {
    // The first match wins, so a name holding two of these gives the earlier one.
    static constexpr struct {
        std::string_view fragment;
        PickupType type;
    } byName[] = {
        {"jetpackPickup", PickupType::JetPack},
        {"jumpBooster", PickupType::SuperSneakers},
        {"doubleScoreMultiplier", PickupType::MultiplierScore2x},
        {"magnetBooster", PickupType::CoinMagnet},
    };
    const std::string& name = pickup.Owner().Name();
    for (const auto& [fragment, type] : byName) {
        // The fragment may stand anywhere in the name, but its case must match: "magnetBooster_01"
        // gives CoinMagnet, while "MagnetBooster" is logged and gives JetPack.
        if (name.find(fragment) != std::string::npos) {
            return type;
        }
    }
    QuexDebug::LogError("Unexpected value here: " + name + ". Fix immediately");
    return PickupType::JetPack;
}

void PickupDefault::WhenCreated() {
    _trackObject = SceneObjectUtil::AddComponentIfMissing<TrackObject>(*this);
    _trackObject->OnActivate.Add(this, &PickupDefault::TrackObject_OnActivate);
    _trackObject->OnDeactivate.Add(this, &PickupDefault::TrackObject_OnDeactivate);
    // Climbs from the object itself and stops at the first collider. If there is none up to the
    // root, the reference stays empty and enabling it does nothing.
    for (Ref<Transform> node = Node(); node && !parentCollider; node = node->Parent()) {
        parentCollider = node->Owner().Get<engine::Collider>();
    }
    // Starts hidden, to be shown by the first activation.
    SetVisible(false);
}

void PickupDefault::WhenDestroyed() {
    if (_trackObject) {
        _trackObject->OnActivate.Remove(this, &PickupDefault::TrackObject_OnActivate);
        _trackObject->OnDeactivate.Remove(this, &PickupDefault::TrackObject_OnDeactivate);
    }
}

bool PickupDefault::IsVisible() const {
    // Looks at the mesh renderer alone, so a pickup without one counts as not visible even while
    // its glow shows.
    return meshRenderer && meshRenderer->Enabled();
}

void PickupDefault::SetVisible(bool visible) {
    if (meshRenderer) {
        meshRenderer->SetEnabled(visible);
    }
    if (glow) {
        glow->SetVisible(visible);
    }
    for (const Ref<engine::MeshRenderer>& ring : rings) {
        if (ring) {
            ring->SetEnabled(visible);
        }
    }
    // Keeps IsActive in step with the display; SetIsActive changes the flag without touching the
    // display.
    _isActive = visible;
}

void PickupDefault::EnableParentCollider() {
    // The collider is only ever switched on in this class; hiding the pickup leaves it as it is.
    if (parentCollider) {
        parentCollider->SetEnabled(true);
    }
}

void PickupDefault::TrackObject_OnActivate() {
    EnableParentCollider();
    // The callback runs before SetVisible, so a handler still sees the visibility and active flag
    // from before.
    if (ActivatePickup) {
        ActivatePickup();
    }
    SetVisible(true);
}

void PickupDefault::TrackObject_OnDeactivate() {
    // Unlike Deactivate, this leaves the object itself switched on.
    SetVisible(false);
}

void PickupDefault::Activate() {
    Owner().SetActive(true);
    // Here the callback runs before the collider is enabled, the reverse of the track object's
    // route, so a handler cannot count on the collider's state.
    if (ActivatePickup) {
        ActivatePickup();
    }
    EnableParentCollider();
    SetVisible(true);
}

void PickupDefault::Deactivate() {
    Owner().SetActive(false);
    SetVisible(false);
}

}  // namespace zemlin
