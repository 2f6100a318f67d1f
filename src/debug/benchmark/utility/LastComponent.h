#pragma once

#include "foundation/components/SubscribableComponent.h"

namespace zemlin {

/// Passes on its callbacks after those of every other component, and says when all the fixed-step calls of a step have
/// been made.
class LastComponent : public SubscribableComponent {
public:
    static void Describe(TypeBuilder<LastComponent>& type);

    Event<> OnYieldFixedUpdate;

private:
    void WhenCreated() override;

    Routine YieldFixedUpdates();
};

}  // namespace zemlin
