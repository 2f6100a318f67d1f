/*
 * Listens to the runner's events and turns them into counts in the shared GameStats, or, for
 * stumbles, into mission progress sent straight to MissionsManager. WhenStarted looks up the
 * Character on the same object and subscribes the handlers. Without a Character nothing is
 * subscribed, which is why the handlers use both pointers unchecked.
 */
#include "run/stats/CharacterStats.h"

#include <string_view>

#include "data/catalogues/MissionTarget.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "meta/missions/MissionsManager.h"
#include "run/stats/GameStats.h"

namespace zemlin {

ENGINE_REGISTER(CharacterStats);

namespace {

/// What a bump into a collider counts as, by a part of the collider's name; the first that matches wins.
struct BumpByName {
    std::string_view namePart;
    MissionTarget target;
};

// The order settles names that hold several parts: "bush_ramp_side" counts as a bush, since that
// row comes before the ramp. The search is case-sensitive and accepts the part anywhere in the
// name.
constexpr BumpByName BUMPS[] = {
    {"lightSignal", MissionTarget::BumpLightSignal},
    {"bush", MissionTarget::BumpBush},
    {"powerbox", MissionTarget::BumpBush},
    {"ramp_side", MissionTarget::BumpTrain},
    {"blocker_jump", MissionTarget::BumpBarrier},
    {"blocker_roll", MissionTarget::BumpBarrier},
    {"blocker_standard", MissionTarget::BumpBarrier},
};

MissionTarget BumpOf(std::string_view colliderName) {
    for (const BumpByName& bump : BUMPS) {
        if (colliderName.find(bump.namePart) != std::string_view::npos) {
            return bump.target;
        }
    }
    // A name with none of the parts, an empty one included, counts as a train.
    return MissionTarget::BumpTrain;
}

}  // namespace

void CharacterStats::Describe(TypeBuilder<CharacterStats>& type) {
    type.Base<Component>();
}

void CharacterStats::WhenStarted() {
    stats = &GameStats::Instance();
    character = Owner().Get<Character>();
    if (!character) {
        return;
    }
    character->OnJump.Add(this, &CharacterStats::Character_OnJump);
    character->OnRoll.Add(this, &CharacterStats::Character_OnRoll);
    character->OnPassedObstacle.Add(this, &CharacterStats::Character_OnPassedObstacle);
    character->OnJumpOverTrain.Add(this, &CharacterStats::Character_OnJumpOverTrain);
    character->OnCriticalHit.Add(this, &CharacterStats::Character_OnCriticalHit);
    character->OnStumble.Add(this, &CharacterStats::Character_OnStumble);
}

void CharacterStats::Character_OnJump(float /*jumpHeight*/, bool /*willPlaySound*/) {
    stats->JumpCountIncrement();
}

void CharacterStats::Character_OnRoll() {
    stats->RollCountIncrement();
    // The roll is already in the total here; the lane only adds a second count. Lanes run 0 left,
    // 1 centre, 2 right, and another index adds none.
    switch (character->TrackIndexCurrent()) {
        case 0:
            stats->RollsLeftTrackCountIncrement();
            break;
        case 1:
            stats->RollsCenterTrackCountIncrement();
            break;
        case 2:
            stats->RollsRightTrackCountIncrement();
            break;
        default:
            break;
    }
}

void CharacterStats::Character_OnPassedObstacle(Character::ObstaclePassType passType) {
    switch (passType) {
        case Character::ObstaclePassType::Roll:
            stats->DodgeBarrierCountIncrement();
            break;
        case Character::ObstaclePassType::Jump:
            stats->JumpBarrierCountIncrement();
            break;
        // A high jump is a barrier jump as well, so it goes to both counters.
        case Character::ObstaclePassType::JumpHigh:
            stats->JumpBarrierCountIncrement();
            stats->JumpHighBarrierCountIncrement();
            break;
        case Character::ObstaclePassType::None:
            break;
    }
}

void CharacterStats::Character_OnJumpOverTrain() {
    stats->JumpsOverTrainsCountIncrement();
}

void CharacterStats::Character_OnCriticalHit(Character::CriticalHitType hitType) {
    switch (hitType) {
        case Character::CriticalHitType::Train:
            stats->TrainHitCountIncrement();
            break;
        case Character::CriticalHitType::Barrier:
            stats->BarrierHitCountIncrement();
            break;
        // The setter also does the reporting, for the moving train and for train crashes in
        // general, so nothing more is reported here.
        case Character::CriticalHitType::MovingTrain:
            stats->SetMovingTrainHitCount(stats->MovingTrainHitCount() + 1);
            break;
        case Character::CriticalHitType::None:
            break;
    }
}

// Only the collider's name matters: a light stumble and a hard one, from the side or from above,
// count alike as one bump.
void CharacterStats::Character_OnStumble(Character::StumbleType /*stumbleType*/,
                                         Character::StumbleHorizontalHit /*horizontalHit*/,
                                         Character::StumbleVerticalHit /*verticalHit*/, const std::string& colliderName,
                                         bool /*safeStumble*/) {
    MissionsManager::Instance().PlayerDidThis(BumpOf(colliderName), 1);
}

}  // namespace zemlin
