/*
 * Each frame this turns the object back to no rotation and sets the emitter's start speed from the
 * run's current speed.
 */
#include "presentation/effects/SetParticleZVelo.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "run/game/Game.h"

namespace zemlin {

ENGINE_REGISTER(SetParticleZVelo);

void SetParticleZVelo::Describe(TypeBuilder<SetParticleZVelo>& type) {
    type.Base<Component>().Field("_speedMultiplier", &SetParticleZVelo::_speedMultiplier);
}

void SetParticleZVelo::WhenCreated() {
    _particleSystem = Owner().Get<ParticleEmitter>();
}

void SetParticleZVelo::EachFrame() {
    // This is the world rotation, and it's reset each frame because a turning parent would
    // otherwise carry the object round with it.
    Node().SetRotation({});
    const Ref<Game> game = Game::Instance();
    if (_speedMultiplier > 0 && _particleSystem && game) {
        const float speed = game->CurrentSpeed() * _speedMultiplier;
        _particleSystem->Settings().startSpeed = {speed, speed};
    }
}

}  // namespace zemlin
