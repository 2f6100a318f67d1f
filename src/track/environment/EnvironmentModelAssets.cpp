/*
 * Binds text names to the fields of the nested model structs, from a route category down to the
 * left, right and joint parts of one piece. Each level describes only its own fields.
 */
#include "track/environment/EnvironmentModelAssets.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void EnvironmentSegmentParts::Describe(TypeBuilder<EnvironmentSegmentParts>& type) {
    // The names come from constants in the header, so other code can use the same text without
    // repeating it.
    type.Field(FieldPatternLeft, &EnvironmentSegmentParts::Left)
        .Field(FieldPatternRight, &EnvironmentSegmentParts::Right)
        .Field(FieldPatternJoint, &EnvironmentSegmentParts::Joint);
}

void EnvironmentSegmentSequence::Describe(TypeBuilder<EnvironmentSegmentSequence>& type) {
    type.Field(FieldPatternStart, &EnvironmentSegmentSequence::Start)
        .Field(FieldPatternMid, &EnvironmentSegmentSequence::Mid)
        .Field(FieldPatternEnd, &EnvironmentSegmentSequence::End);
}

void EnvironmentModelAssets::Describe(TypeBuilder<EnvironmentModelAssets>& type) {
    type.Field("Name", &EnvironmentModelAssets::Name)
        .Field(FieldPatternEnvironment, &EnvironmentModelAssets::Environment)
        .Field(FieldPatternSequenceVariations, &EnvironmentModelAssets::SequenceVariations);
}

void RouteEnvironmentModelAssets::Describe(TypeBuilder<RouteEnvironmentModelAssets>& type) {
    // The strings equal the member names, two of which are also type names.
    type.Field("RouteCategory", &RouteEnvironmentModelAssets::RouteCategory)
        .Field("EnvironmentAssets", &RouteEnvironmentModelAssets::EnvironmentAssets);
}

}  // namespace zemlin
