#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "powerups/pickups/PickupManager.h"
#include "powerups/pickups/PickupSpawnPoint.h"
#include "run/game/Game.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"
#include "track/objects/TrackObject.h"

namespace zemlin {

/// A pickup manager from the tests' content and spawn points along an empty track. With no runner, the runner counts
/// as standing at the track's start, and with no floating origin game positions are world positions.
struct PickupTrack {
    explicit PickupTrack(std::string_view manager = "PickupTests/Manager") {
        // A daily letter's look asks the word hunt, in the save, which letter to show.
        DeviceStandIn::Install();
        SaveManager::Init();
        pickups = scene.Spawn<PickupManager>(manager);
    }

    /// A spawn point in a chunk that has come into play, `metres` from the track's start.
    Ref<PickupSpawnPoint> PointAt(float metres, std::string_view path = "Prefabs/Pickups/PickupSpawnPoint") {
        const Ref<PickupSpawnPoint> point = scene.Spawn<PickupSpawnPoint>(path);
        point->Node().SetPosition({0, 6, metres * Game::DISTANCE_PER_METER});
        point->Owner().Get<TrackObject>()->Activate();
        return point;
    }

    void Pass() { pickups->UpdatePickerCollectionForced(); }

    TestScene scene;  // First: the manager lives in it.
    Ref<PickupManager> pickups;
};

/// The states that a spawn point had at each raise of one of its events.
inline std::shared_ptr<std::vector<SpawnPointState>> RecordStates(Event<PickupSpawnPoint&>& event) {
    auto states = std::make_shared<std::vector<SpawnPointState>>();
    event.Add(Unowned([states](PickupSpawnPoint& point) { states->push_back(point.SpawnPointState()); }));
    return states;
}

}  // namespace zemlin
