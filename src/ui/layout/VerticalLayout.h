#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Stacks its object's children one above the other with a fixed gap.
class VerticalLayout : public Component {
public:
    static void Describe(TypeBuilder<VerticalLayout>& type);

    // TODO(ui): place the active children in a column, and again next frame unless `once`
    /// Now, and when `once` is false once more on the next frame, so that widgets changed in this one settle.
    void Align(bool /*once*/ = false) {}
};

}  // namespace zemlin
