/*
 * Binds text field names to the members of three plain structs of transform references, so that
 * the type builder can reach them by name; a set of assets nests three start, middle and end
 * sequences.
 */
#include "track/environment/EnvironmentAssets.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void EnvironmentSequentialSegments::Describe(TypeBuilder<EnvironmentSequentialSegments>& type) {
    type.Field("Start", &EnvironmentSequentialSegments::Start)
        .Field("Mid", &EnvironmentSequentialSegments::Mid)
        .Field("End", &EnvironmentSequentialSegments::End);
}

void EnvironmentAssets::Describe(TypeBuilder<EnvironmentAssets>& type) {
    // The names here are in lower case, unlike those of the nested segments, and match the
    // members' spelling.
    type.Field("station", &EnvironmentAssets::station)
        .Field("tube", &EnvironmentAssets::tube)
        .Field("pillars", &EnvironmentAssets::pillars);
}

void EnvironmentPieceData::Describe(TypeBuilder<EnvironmentPieceData>& type) {
    type.Field("Left", &EnvironmentPieceData::Left)
        .Field("Right", &EnvironmentPieceData::Right)
        .Field("Joint", &EnvironmentPieceData::Joint);
}

}  // namespace zemlin
