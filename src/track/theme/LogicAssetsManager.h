#pragma once

#include "foundation/singletons/SingletonComponent.h"
#include "track/environment/EnvironmentKind.h"

namespace zemlin {

/// The track's logic templates that stay the same in every theme, such as the pillars beside a pillars environment.
// TODO(track): the obstacle and environment logic templates and their pools
class LogicAssetsManager : public SingletonComponent<LogicAssetsManager> {
public:
    static void Describe(TypeBuilder<LogicAssetsManager>& type);

    static bool HasEnvironmentSegmentLogic(EnvironmentType type) {
        return type == EnvironmentType::Tube || type == EnvironmentType::Pillars || type == EnvironmentType::Station;
    }
    /// None when no template is authored for it.
    Ref<Transform> SpawnEnvironmentSegmentLogic(EnvironmentType type, EnvironmentSequence sequence);
};

}  // namespace zemlin
