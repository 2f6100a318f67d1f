#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// On a template's root: its track objects and selectors, listed when the template is authored.
// TODO(track): the lists and filling them
class PlaceholderPrefab : public Component {
public:
    static void Describe(TypeBuilder<PlaceholderPrefab>& type);
};

}  // namespace zemlin
