/*
 * Listens for environment segments of the default route and, where the kind changes, spawns the
 * theme's fitting pieces at that z. Pieces are queued in spawn order and leave from the front once
 * the runner is far enough past them. The end of a game empties the queue and resets the
 * remembered kind.
 */
#include "track/theme/EnvironmentTransitionController.h"

#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/Route.h"
#include "track/route/RouteChunk.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {

ENGINE_REGISTER(EnvironmentTransitionController);

void EnvironmentTransitionController::Describe(TypeBuilder<EnvironmentTransitionController>& type) {
    type.Base<SingletonComponentBase>();
}

void EnvironmentTransitionController::SubclassInitialize() {
    RouteChunk::OnEnvironmentSegmentSpawned.Add(this, &EnvironmentTransitionController::OnEnvironmentSegmentSpawned);
    Game::OnGameEnded.Add(this, &EnvironmentTransitionController::OnGameEnded);
}

void EnvironmentTransitionController::WhenDestroyed() {
    // The events belong to RouteChunk and Game, so both handlers have to be removed here or they
    // would outlive this object.
    RouteChunk::OnEnvironmentSegmentSpawned.Remove(this, &EnvironmentTransitionController::OnEnvironmentSegmentSpawned);
    Game::OnGameEnded.Remove(this, &EnvironmentTransitionController::OnGameEnded);
    SingletonComponent::WhenDestroyed();
}

void EnvironmentTransitionController::OnEnvironmentSegmentSpawned(EnvironmentKind kind, int z, Route& route) {
    // Segments of other routes return before the kind is stored, so they do not disturb the seams
    // of the default route.
    if (route.Type() != RouteType::Default || kind == _lastEnvironmentKind) {
        return;
    }
    const Ref<ThemeManager> themes = ThemeManager::Instance();
    const Ref<Theme> theme = themes ? themes->Theme() : nullptr;
    const Ref<Game> game = Game::Instance();
    if (theme && game) {
        QuexRandom& random = game->RandomGenerator();
        // Both sides of a seam can add a piece: the config of the kind being left is asked for an
        // end towards the new kind, and the config of the new kind for a start from the old one.
        // The loop does not stop at the first match.
        for (TransitionConfig& config : theme->EnvironmentTransitionConfigs()) {
            Ref<Transform> prefab;
            if (config.EnvironmentKind() == _lastEnvironmentKind) {
                if (config.TryGetEndPrefab(kind, random, prefab)) {
                    Place(prefab, z);
                }
            } else if (config.EnvironmentKind() == kind) {
                if (config.TryGetStartPrefab(_lastEnvironmentKind, random, prefab)) {
                    Place(prefab, z);
                }
            }
        }
    }
    // Stored even if no piece was placed, so the next segment is compared with its true
    // predecessor.
    _lastEnvironmentKind = kind;
}

void EnvironmentTransitionController::Place(Ref<Transform> prefab, int z) {
    if (!prefab) {
        return;
    }
    const Ref<Transform> piece = PoolManager::Spawn(prefab);
    GamePositionRoot& origin = *GamePositionRoot::Instance();
    piece->SetPosition(axis::FORWARD * origin.GetWorldPositionZ(static_cast<float>(z)));
    piece->SetParent(&Node());
    // RemoveFirst undoes this registration before the piece goes back to the pool.
    origin.AddOffsetTransform(*piece);
    _spawnedTransitions.push_back(piece);
}

void EnvironmentTransitionController::LateInFrame() {
    if (_spawnedTransitions.empty()) {
        return;
    }
    const Ref<Character> runner = Character::Instance();
    if (!runner) {
        return;
    }
    // Tests the front piece only, so at most one goes each frame. With the runner at z 1000 the
    // limit is 830: a piece at 829 goes, one at 830 stays.
    if (_spawnedTransitions.front()->Position().z < runner->Node().Position().z - DespawnDistanceBehind) {
        RemoveFirst();
    }
}

void EnvironmentTransitionController::RemoveFirst() {
    const Ref<Transform> piece = _spawnedTransitions.front();
    // Popped before the null test, so that a null entry also leaves the queue and the loop in
    // OnGameEnded comes to an end.
    _spawnedTransitions.pop_front();
    if (!piece) {
        return;
    }
    GamePositionRoot::Instance()->RemoveOffsetTransform(*piece);
    PoolManager::Despawn(piece);
}

void EnvironmentTransitionController::OnGameEnded() {
    _lastEnvironmentKind = EnvironmentKind::None();
    while (!_spawnedTransitions.empty()) {
        RemoveFirst();
    }
}

}  // namespace zemlin
