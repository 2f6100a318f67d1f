#pragma once

#include <optional>

#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerListener.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Collider;
}  // namespace engine

namespace zemlin {

class Friend;

/// The button in a helper's row that pokes the friend to play, once a day.
class FriendCrewPokeHelper : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<FriendCrewPokeHelper>& type);

    void ActivatePoke(const Shared<Friend>& friendToPoke);
    void DeactivatePoke();

    void OnClick() override;

private:
    Ref<SceneObject> _pokeButtonContainer;
    Ref<Collider> _pokeCollider;
    std::optional<Shared<Friend>> _friend;
};

}  // namespace zemlin
