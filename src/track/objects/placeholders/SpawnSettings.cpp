/*
 * Registers the component and describes its two settings to the type builder; it holds data and
 * has no behaviour of its own.
 */
#include "track/objects/placeholders/SpawnSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(SpawnSettings);

void SpawnSettings::Describe(TypeBuilder<SpawnSettings>& type) {
    type.Base<Component>()
        .Field("DontRepeatInMultiplePlaceholders", &SpawnSettings::DontRepeatInMultiplePlaceholders)
        .Field("EnvironmentKindInfo", &SpawnSettings::EnvironmentKindInfo);
}

}  // namespace zemlin
