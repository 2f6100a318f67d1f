#pragma once

#include <array>
#include <unordered_map>

#include "foundation/singletons/SingletonComponent.h"
#include "track/environment/EnvironmentBaseInfo.h"

namespace zemlin {

struct GroundAssetGroup;

/// Builds, once, the ground of every kind of stretch: three lane pieces of the current theme side by side, merged into
/// one mesh, so that a stretch draws with one call. The models are templates that the track spawns through the pools;
/// they wait out of sight below the world.
class AssetManager : public SingletonComponent<AssetManager> {
public:
    static void Describe(TypeBuilder<AssetManager>& type);

    /// None if the theme lacks a piece that it needs.
    Ref<Transform> GetEnvironmentBaseModel(const EnvironmentBaseInfo& info) const;
    /// The current theme's left, middle and right pieces for it; empty where it has none.
    static std::array<Ref<Transform>, 3> GetEnvironmentBaseTemplates(const EnvironmentBaseInfo& info);

private:
    void SubclassInitialize() override;

    void CombineGroundModels();
    void CombineEnvironmentBaseModelsAndStore(const EnvironmentBaseInfo& info, Ref<Transform> left,
                                              Ref<Transform> middle, Ref<Transform> right, int preloadAmount);

    std::unordered_map<EnvironmentBaseInfo, Ref<Transform>> _combinedEnvBaseModels;
};

}  // namespace zemlin
