#pragma once

#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

/// Turns the player's touches into swipes and taps.
class InputManager : public SingletonComponent<InputManager> {
public:
    static void Describe(TypeBuilder<InputManager>& type);

    /// A finger that stays down can swipe again and again.
    bool useNewTouchMode = false;
};

}  // namespace zemlin
