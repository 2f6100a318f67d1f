#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "track/objects/CharacterCollisionTrigger.h"

namespace zemlin {

/// On the tutorial track: where the runner goes back to after a crash, once it has passed here.
class CheckpointTrigger : public Component {
public:
    static void Describe(TypeBuilder<CheckpointTrigger>& type);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void OnCharacterEnter(CharacterCollisionTrigger& sender, const CharacterCollisionTrigger::EventArgs& args);

    Ref<CharacterCollisionTrigger> _trigger;
};

}  // namespace zemlin
