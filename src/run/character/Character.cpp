#include "run/character/Character.h"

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

void Character::SetGamePosition(Vec3 gamePosition) {
    Node().SetPosition(GamePositionRoot::Instance()->GetWorldPosition(gamePosition));
    _gamePosition = gamePosition;
}

}  // namespace zemlin
