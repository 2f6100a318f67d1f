/*
 * Drives one train model relative to its anchor and keeps the anchor's blocking box in step with
 * the train's speed. Set-up waits until a Game exists and hooks the track object's events; those
 * put the train into, or take it out of, both the shared active set and the updater. The updater
 * then calls UpdateMovingTrain each frame, which places the model by the runner's position until
 * ActivateAutoPilot lets it drive alone.
 */
#include "track/objects/trains/MovingTrain.h"

#include <cmath>
#include <unordered_set>

#include "engine/audio/SoundClip.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/TrackObject.h"
#include "track/objects/trains/MovingTrainUpdater.h"

namespace zemlin {

ENGINE_REGISTER(MovingTrain);

namespace {

/// Where the model waits, out of sight below the track, before its first run.
constexpr Vec3 UNUSED_PLACE{0, -200, 0};
/// Where it waits between runs.
constexpr Vec3 PARKED_PLACE{0, -100, 0};
/// Height of the box's centre above the anchor.
constexpr float COLLIDER_CENTRE_Y = 15.2f;
/// Half a car's length, in units.
constexpr float HALF_CAR_LENGTH = 30;

// Shared by all trains: the updater that moves them, and the set that ActivateAutoPilot walks and
// GetActiveTrainCount counts.
struct Trains {
    Ref<MovingTrainUpdater> updater;
    std::unordered_set<Ref<MovingTrain>> active;
};
constinit FirstUse<Trains> trains;

}  // namespace

void MovingTrain::Describe(TypeBuilder<MovingTrain>& type) {
    type.Base<Component>()
        .Field("speed", &MovingTrain::speed)
        .Field("trainCount", &MovingTrain::trainCount)
        .Field("trianPassClip", &MovingTrain::trianPassClip);
}

int MovingTrain::GetActiveTrainCount() {
    return static_cast<int>(trains->active.size());
}

void MovingTrain::SetSpeed(float value) {
    if (value == speed) {
        return;
    }
    speed = value;
    CheckInitialize();
    // Still false when there is no Game yet. The speed is already stored, so the box gets its
    // right size once CheckInitialize succeeds.
    if (_initalized) {
        UpdateTrainCollider();
    }
}

void MovingTrain::CheckInitialize() {
    // The first test keeps the handlers from being added twice and the box's original size from
    // being read back after it was shortened.
    if (_initalized || !Game::Instance()) {
        return;
    }
    if (!trains->updater) {
        SceneObject& host = Scene::Create("MovingTrainUpdater");
        trains->updater = host.Add<MovingTrainUpdater>();
        // Only the train that creates the updater passes its clip on, so every audio slot plays
        // that one.
        trains->updater->SetAudioClip(trianPassClip);
    }
    _transform = Node();
    if (_transform->ChildCount() > 0) {
        _train = _transform->Child(0);
        _train->SetLocalPosition(UNUSED_PLACE);
    }
    _trainCollider = Owner().Get<engine::BoxCollider>();
    if (_trainCollider) {
        _trainColliderInitialSize = _trainCollider->Size();
    }
    _active = false;
    _trackObject = Owner().Get<TrackObject>();
    if (_trackObject) {
        _trackObject->OnActivate.Add(this, &MovingTrain::OnActivate);
        _trackObject->OnDeactivate.Add(this, &MovingTrain::OnDeactivate);
    }
    UpdateTrainCollider();
    _initalized = true;
}

void MovingTrain::WhenDestroyed() {
    if (_trackObject) {
        _trackObject->OnActivate.Remove(this, &MovingTrain::OnActivate);
        _trackObject->OnDeactivate.Remove(this, &MovingTrain::OnDeactivate);
    }
    // Neither the set nor the updater may keep a train that is gone, whether or not it was
    // deactivated first.
    trains->active.erase(Ref<MovingTrain>(this));
    if (trains->updater) {
        trains->updater->RemoveMovingTrain(*this);
    }
}

void MovingTrain::UpdateTrainCollider() {
    if (!_trainCollider) {
        return;
    }
    // Works from the size saved at set-up, so repeated speed changes don't add up. At speed 1 the
    // divisor is 2, which halves the box's length; at speed 0 it is 1, which leaves the length
    // whole.
    const float shrink = speed + 1;
    _trainCollider->SetSize(
        {_trainColliderInitialSize.x, _trainColliderInitialSize.y, _trainColliderInitialSize.z / shrink});
    // Three cars give 3 * 30 + 1 = 91, so the centre lies 91 units along z at speed 0 and 45.5 at
    // speed 1.
    _trainCollider->SetCentre({0, COLLIDER_CENTRE_Y, (trainCount * HALF_CAR_LENGTH + 1) / shrink});
}

Vec3 MovingTrain::GetTrainModelPosition() const {
    return _train ? _train->Position() : Position();
}

void MovingTrain::PlaceModel(float characterPositionZ) {
    if (_train) {
        // With the anchor at z 1000, the runner at 900 and speed 0.5, the model stands 50 units
        // beyond the anchor; when the runner gets to 1000 the offset is 0.
        _train->SetLocalPosition({0, 0, (_transform->Position().z - characterPositionZ) * speed});
    }
}

void MovingTrain::OnActivate() {
    if (_trainCollider) {
        // Undoes ActivateAutoPilot, which may have switched the box off during an earlier run;
        // _autoPilot is cleared below for the same reason.
        _trainCollider->SetEnabled(true);
    }
    trains->active.insert(Ref<MovingTrain>(this));
    if (trains->updater) {
        trains->updater->AddMovingTrain(*this);
    }
    _active = true;
    _autoPilot = false;
    if (const Ref<Character> character = Character::Instance()) {
        // Places the model at once, so it doesn't show at its parked place until the updater's
        // next frame.
        PlaceModel(character->Position().z);
    }
}

void MovingTrain::OnDeactivate() {
    trains->active.erase(Ref<MovingTrain>(this));
    if (trains->updater) {
        trains->updater->RemoveMovingTrain(*this);
    }
    _active = false;
    if (_train) {
        _train->SetLocalPosition(PARKED_PLACE);
    }
}

void MovingTrain::UpdateMovingTrain(float gameSpeed, float characterPositionZ, float cameraPositionZ) {
    // Measured from the anchor, not the model, and before the branch, so the updater has a current
    // distance for trains on autopilot too.
    _distanceToCameraZ = std::abs(_transform->Position().z - cameraPositionZ);
    if (_autoPilot) {
        if (_train) {
            // Steps in world space from wherever the model was last placed. At game speed 100 and
            // speed 0.5 it covers 50 units a second against its forward direction.
            _train->SetPosition(_train->Position() - _train->Forward() * Time::Delta() * gameSpeed * speed);
        }
        return;
    }
    PlaceModel(characterPositionZ);
}

void MovingTrain::ActivateAutoPilot() {
    // A copy, so that a change to the active set can't upset the loop.
    const std::vector<Ref<MovingTrain>> active(trains->active.begin(), trains->active.end());
    for (const Ref<MovingTrain>& train : active) {
        if (!train) {
            QuexDebug::LogError("Found NULL train in active trains list");
            continue;
        }
        const Ref<Character> character = Character::Instance();
        if (!character) {
            QuexDebug::LogError("Reference to character controller NULL");
            continue;
        }
        if (!train->_trainCollider) {
            continue;
        }
        // Measured to the near face of the box, not its centre: a face at z 650 with the runner at
        // 500 gives 150 and switches the train over, while exactly 200 doesn't.
        if (train->_trainCollider->WorldBounds().Min().z - character->Position().z < autoPilotActivationDistance) {
            train->_trainCollider->SetEnabled(false);
            train->_autoPilot = true;
        }
    }
}

}  // namespace zemlin
