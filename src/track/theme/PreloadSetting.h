#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// On a generic template: how many copies of the theme's version of it to have ready.
class PreloadSetting : public Component {
public:
    static void Describe(TypeBuilder<PreloadSetting>& type);

    int PreloadAmount() const { return _preloadAmount; }

private:
    int _preloadAmount = 1;
};

}  // namespace zemlin
