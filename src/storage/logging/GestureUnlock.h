#pragma once

#include <vector>

#include "engine/assets/BoundHandler.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Watches for a secret drag through a list of points. Once it is made, it enables its target and switches itself off.
class GestureUnlock : public Component {
public:
    static constexpr int IDLE = -1;

    static void Describe(TypeBuilder<GestureUnlock>& type);

    static Vec2 GetMouseScreenPosition();

    std::vector<Vec2> Gesture;  ///< Fractions of the screen, from its bottom left. Fewer than two never unlock.
    float InchWidth = 0.5f;     ///< How far the finger may stray from the points and the lines between them.
    int Position = IDLE;        ///< The last point that was reached.
    Ref<Component> Target;
    Event<> OnUnlock;

private:
    void EachFrame() override;

    void Follow();
    void Unlock();
    bool IsPointerNear(int fromPoint, int toPoint) const;

    std::vector<BoundHandler> _unlockHandlers;  ///< What a template hooks to `OnUnlock`.
};

}  // namespace zemlin
