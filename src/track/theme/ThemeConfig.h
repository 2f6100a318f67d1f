#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Marks a theme's configuration object.
class ThemeConfig : public Component {
public:
    static void Describe(TypeBuilder<ThemeConfig>& type);
};

}  // namespace zemlin
