/*
 * Shifts the world back in whole units when the runner gets too far out, and keeps the sum of the
 * shifts as the offset between world and game positions. LateInFrame decides on a shift and Shift
 * carries it out on the registered transforms, the effects and the character. Locks hold shifts
 * off, and the end of a game clears offset and locks together.
 */
#include "track/route/GamePositionRoot.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Marks.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/effects/EffectRenderer.h"
#include "engine/scene/Scene.h"
#include "run/character/Character.h"
#include "run/game/Game.h"

namespace zemlin {

ENGINE_REGISTER(GamePositionRoot);

void GamePositionRoot::Describe(TypeBuilder<GamePositionRoot>& type) {
    type.Base<SingletonComponentBase>().Mark(RunFirst());
}

Ref<GamePositionRoot> GamePositionRoot::Instance() {
    // A cached root that went with its scene would throw on every use; take the new one instead.
    if (!_instantiated || _instance.IsDestroyed()) {
        _instance = SingletonComponent<GamePositionRoot>::Instance();
        _instantiated = true;
    }
    return _instance;
}

Vec3 GamePositionRoot::GetGamePosition(const Transform& transform) const {
    return GetGamePosition(transform.Position());
}

void GamePositionRoot::AddOffsetTransform(Transform& transform) {
    if (std::ranges::find(_offsetTransforms, Ref<Transform>(transform)) == _offsetTransforms.end()) {
        _offsetTransforms.emplace_back(transform);
    }
}

void GamePositionRoot::RemoveOffsetTransform(Transform& transform) {
    std::erase(_offsetTransforms, Ref<Transform>(transform));
}

void GamePositionRoot::AddLock(const void* lock) {
    if (std::ranges::find(_locks, lock) == _locks.end()) {
        _locks.push_back(lock);
    }
}

// One call frees the lock however often it was added, since AddLock stores an identity once.
void GamePositionRoot::RemoveLock(const void* lock) {
    std::erase(_locks, lock);
}

void GamePositionRoot::ResetGamePosition() {
    _currentGameOffsetZ = 0;
    // Destroyed transforms are dropped first, because the loop below uses each entry without a
    // test.
    std::erase_if(_offsetTransforms, [](const Ref<Transform>& transform) { return !transform; });
    for (const Ref<Transform>& transform : _offsetTransforms) {
        transform->SetPosition(Vec3(0));
    }
    // A lock left over from the ended run would otherwise block shifts in the next one.
    _locks.clear();
}

void GamePositionRoot::WhenStarted() {
    _character = Character::Instance();
    Game::OnGameEnded.Add(this, &GamePositionRoot::ResetGamePosition);
}

void GamePositionRoot::WhenDestroyed() {
    // OnGameEnded belongs to the class Game and not to an instance, so it would keep a handler to
    // this object.
    Game::OnGameEnded.Remove(this, &GamePositionRoot::ResetGamePosition);
    SingletonComponent<GamePositionRoot>::WhenDestroyed();
}

void GamePositionRoot::LateInFrame() {
    if (!_character || !_locks.empty()) {
        return;
    }
    const float worldZ = _character->TransformPosition().z;
    if (worldZ < ZDistanceThreshold) {
        return;
    }
    // Rounding down keeps the offset whole and the runner's fraction intact: at world z 50000.7
    // the shift is 50000 - 1000 = 49000, which leaves the runner at 1000.7.
    Shift(static_cast<int>(std::floor(worldZ)) - ZDistanceTargetPosition);
}

// Relies on LateInFrame having checked that the character exists.
void GamePositionRoot::Shift(int shift) {
    _currentGameOffsetZ += shift;
    const Vec3 back = axis::FORWARD * -static_cast<float>(shift);
    std::erase_if(_offsetTransforms, [](const Ref<Transform>& transform) { return !transform; });
    for (const Ref<Transform>& transform : _offsetTransforms) {
        transform->SetPosition(transform->Position() + back);
    }
    // Particles and trails keep world positions of their own.
    EffectRenderer::ShiftAll(back);
    _character->CachePositions();
}

}  // namespace zemlin
