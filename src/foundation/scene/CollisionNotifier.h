#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Passes on the trigger contacts of its object's collider.
class CollisionNotifier : public Component {
public:
    Event<engine::Collider&> TriggerEnter;
    Event<engine::Collider&> TriggerExit;

    // Since the last `ClearFrame`, in order and with repeats.
    std::vector<Ref<engine::Collider>> CollisionsEnterThisFrame;
    std::vector<Ref<engine::Collider>> CollisionsExitThisFrame;

    /// Also before this has been created.
    Ref<engine::Collider> Collider();

    void Initialize();
    void ClearFrame();

private:
    void WhenCreated() override { Initialize(); }
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;

    bool _initialized = false;
    Ref<engine::Collider> _collider;
};

}  // namespace zemlin
