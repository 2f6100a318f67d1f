#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Sizes the widget on its object to the box around all the active widgets below it.
class WidgetSizer : public Component {
public:
    static void Describe(TypeBuilder<WidgetSizer>& type);

    void ResizeNow();
};

}  // namespace zemlin
