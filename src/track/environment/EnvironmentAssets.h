#pragma once

// The logic pieces of the environments that come in sequences, and the parts of a transition piece.

#include "engine/reflect/Described.h"
#include "engine/scene/Transform.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct EnvironmentSequentialSegments {
    static void Describe(TypeBuilder<EnvironmentSequentialSegments>& type);

    Ref<Transform> Start;
    Ref<Transform> Mid;
    Ref<Transform> End;
};

struct EnvironmentAssets {
    static void Describe(TypeBuilder<EnvironmentAssets>& type);

    EnvironmentSequentialSegments station;
    EnvironmentSequentialSegments tube;
    EnvironmentSequentialSegments pillars;
};

struct EnvironmentPieceData {
    static void Describe(TypeBuilder<EnvironmentPieceData>& type);

    Ref<Transform> Left;
    Ref<Transform> Right;
    Ref<Transform> Joint;
};

}  // namespace zemlin
