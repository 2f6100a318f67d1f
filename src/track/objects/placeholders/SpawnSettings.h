#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "track/environment/EnvironmentKind.h"

namespace zemlin {

/// On a template's root: how placeholders that offer it should treat it.
class SpawnSettings : public Component {
public:
    static void Describe(TypeBuilder<SpawnSettings>& type);

    /// Placeholders that list this template never pick again what the last of them picked.
    bool DontRepeatInMultiplePlaceholders = false;
    /// For the author's reference only.
    EnvironmentKind EnvironmentKindInfo = {};
};

}  // namespace zemlin
