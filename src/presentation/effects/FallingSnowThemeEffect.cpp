/*
 * Creates one snow emitter from a template, moves it along z with the runner, and restarts or
 * stops it on the game's start and end events. Without a template nothing is created or
 * subscribed, and UpdateEffect does nothing.
 */
#include "presentation/effects/FallingSnowThemeEffect.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "run/character/Character.h"
#include "run/game/Game.h"

namespace zemlin {

ENGINE_REGISTER(FallingSnowThemeEffect);

void FallingSnowThemeEffect::Describe(TypeBuilder<FallingSnowThemeEffect>& type) {
    type.Namespace("Quex.Zemlin.Visuals")
        .Base<ThemeEffect>()
        .Field("_snowTemplate", &FallingSnowThemeEffect::_snowTemplate)
        .Field("zOffset", &FallingSnowThemeEffect::zOffset);
}

void FallingSnowThemeEffect::Initialize(Transform& root) {
    if (!_snowTemplate) {
        return;
    }
    _snow = Instantiate(_snowTemplate);
    _snow->Node().SetParent(&root, Keep::WorldPlacement);
    _snow->Owner().SetActive(true);
    // Read after the parenting, which keeps the world placement; x and y stay at these values from
    // then on.
    _snowOriginalPosition = _snow->Node().Position();
    Game::OnGameStarted.Add(this, &FallingSnowThemeEffect::OnGameStarted);
    Game::OnGameEnded.Add(this, &FallingSnowThemeEffect::OnGameEnded);
}

void FallingSnowThemeEffect::UpdateEffect() {
    const Ref<Character> character = Character::Instance();
    if (!_snow || !character) {
        return;
    }
    // With the runner at z 100 and an offset of 20, the snow stands at z 120.
    _snow->Node().SetPosition(
        {_snowOriginalPosition.x, _snowOriginalPosition.y, character->TransformPosition().z + zOffset});
}

void FallingSnowThemeEffect::OnGameStarted() {
    if (_snow) {
        // Cleared first, so that no flakes from the previous run remain.
        _snow->Clear();
        _snow->Play();
    }
}

void FallingSnowThemeEffect::OnGameEnded() {
    if (_snow) {
        _snow->Stop();
    }
}

}  // namespace zemlin
