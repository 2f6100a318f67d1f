#include "run/character/Character.h"

#include <cmath>

#include "engine/scene/Scene.h"
#include "track/route/GamePositionRoot.h"

namespace zemlin {

Ref<Character> Character::Instance() {
    static constinit Ref<Character> instance;
    if (!instance) {
        instance = Scene::FindFirst<Character>();
    }
    return instance;
}

bool Character::IsJumpingHigher() const {
    // TODO(run): also with a ridden jumper board
    return false;
}

bool Character::IsDoubleJumping() const {
    // TODO(run): with the double-jump power-up or a double-jump board
    return false;
}

float Character::CalculateJumpVerticalSpeed(float jumpHeight) const {
    // TODO(run): with the runner's own gravity, and complain of a negative height
    constexpr float gravity = 200;
    return std::sqrt(2 * jumpHeight * gravity);
}

void Character::SetGamePosition(Vec3 gamePosition) {
    Node().SetPosition(GamePositionRoot::Instance()->GetWorldPosition(gamePosition));
    _gamePosition = gamePosition;
}

}  // namespace zemlin
