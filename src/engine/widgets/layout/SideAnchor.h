#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Pivot.h"

namespace engine {

/// Keeps its object on one of the nine points of the screen or of a container. It changes no size.
class SideAnchor : public Component {
public:
    static void Describe(TypeBuilder<SideAnchor>& type);

    /// Enabling does this too.
    void Reposition();

    Pivot side = Pivot::Centre;
    Ref<Transform> container;  ///< Its widget or panel, or else the widgets below it. None: the screen.
    Vec2 offset;               ///< Units.
    bool follows = true;       ///< Else it repositions only until its first frame, and leaves the object free to move.

private:
    void WhenEnabled() override;
    void LateInFrame() override;

    bool _isFresh = false;
};

}  // namespace engine
