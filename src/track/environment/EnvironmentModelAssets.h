#pragma once

// The scenery models of a theme, per kind of route and environment kind. The theme picks from them by sequence
// position, side and variation.

#include <string>
#include <vector>

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Transform.h"
#include "track/environment/EnvironmentKind.h"

namespace zemlin {

ENGINE_ENUM(RouteCategory, Default = 0, Skatepark = 1);

/// Model templates of one piece of scenery.
struct EnvironmentSegmentParts {
    static void Describe(TypeBuilder<EnvironmentSegmentParts>& type);

    static constexpr const char* FieldPatternLeft = "Left";
    static constexpr const char* FieldPatternRight = "Right";
    static constexpr const char* FieldPatternJoint = "Joint";

    Ref<Transform> Left;
    Ref<Transform> Right;
    Ref<Transform> Joint;
};

/// One variation of an environment, from its first piece to its last.
struct EnvironmentSegmentSequence {
    static void Describe(TypeBuilder<EnvironmentSegmentSequence>& type);

    static constexpr const char* FieldPatternStart = "Start";
    static constexpr const char* FieldPatternMid = "Mid";
    static constexpr const char* FieldPatternEnd = "End";

    EnvironmentSegmentParts Start;
    EnvironmentSegmentParts Mid;
    EnvironmentSegmentParts End;
};

struct EnvironmentModelAssets {
    static void Describe(TypeBuilder<EnvironmentModelAssets>& type);

    static constexpr const char* FieldPatternEnvironment = "Environment";
    static constexpr const char* FieldPatternSequenceVariations = "SequenceVariations";

    std::string Name;
    EnvironmentKind Environment;
    /// One entry a variation of the models.
    std::vector<EnvironmentSegmentSequence> SequenceVariations;
};

struct RouteEnvironmentModelAssets {
    static void Describe(TypeBuilder<RouteEnvironmentModelAssets>& type);

    zemlin::RouteCategory RouteCategory = zemlin::RouteCategory::Default;
    std::vector<EnvironmentModelAssets> EnvironmentAssets;
};

}  // namespace zemlin
