/*
 * Registers this asset class with the engine and ties each of its seven data members to a name.
 */
#include "meta/hunts/prizes/WeeklyHuntColorImporterSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(WeeklyHuntColorImporterSettings);

// The names are matched to members by hand, so a member added to the class stays out of the type
// description until it gets a line here.
void WeeklyHuntColorImporterSettings::Describe(TypeBuilder<WeeklyHuntColorImporterSettings>& type) {
    type.Base<Asset>()
        .Field("salesTexture", &WeeklyHuntColorImporterSettings::salesTexture)
        .Field("huntTexture", &WeeklyHuntColorImporterSettings::huntTexture)
        .Field("salesPixelSamplers", &WeeklyHuntColorImporterSettings::salesPixelSamplers)
        .Field("huntPixelSamplers", &WeeklyHuntColorImporterSettings::huntPixelSamplers)
        .Field("miscColors", &WeeklyHuntColorImporterSettings::miscColors)
        .Field("salesColors", &WeeklyHuntColorImporterSettings::salesColors)
        .Field("huntColors", &WeeklyHuntColorImporterSettings::huntColors);
}

}  // namespace zemlin
