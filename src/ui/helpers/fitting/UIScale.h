#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Gives an element another scale on a tablet, whose wider screen leaves it more room.
class UIScale : public Component {
public:
    static void Describe(TypeBuilder<UIScale>& type);

    Vec2 iPadSize{390, 520};

private:
    void WhenStarted() override;
};

}  // namespace zemlin
