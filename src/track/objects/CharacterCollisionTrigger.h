#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Tells its listeners when the runner enters its volume.
class CharacterCollisionTrigger : public Component {
public:
    struct EventArgs {};

    static void Describe(TypeBuilder<CharacterCollisionTrigger>& type);

    Event<CharacterCollisionTrigger& /*sender*/, const EventArgs&> OnCharacterEnter;

private:
    void WhenTriggerEntered(Collider& other) override;
};

}  // namespace zemlin
