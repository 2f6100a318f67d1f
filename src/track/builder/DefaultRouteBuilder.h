#pragma once

#include <vector>

#include "foundation/random/SemiRandomlyOrderedList.h"
#include "track/builder/RouteBuilder.h"

namespace zemlin {

class ConstrainingRouteBuilder;

/// The builder of the route that a run is on. It changes the scenery beside the track every so often, from a shuffled
/// list of kinds; lays the tutorial while the tutorial is not done; places the section where a flight ends; and gives
/// way to a constraining route beside it.
class DefaultRouteBuilder : public RouteBuilder {
public:
    /// Units: a chunk at least this long that does not take the current kind forces a change of kind.
    static constexpr int ChunkLengthForcingEnvironmentSwitch = 540;

    static void Describe(TypeBuilder<DefaultRouteBuilder>& type);

    const Ref<RouteSection>& TutorialSection() const { return _tutorialSection; }
    const Ref<RouteSection>& JetpackEndSection() const { return _jetpackEndSection; }
    const std::vector<EnvironmentKindRepeatConfig>& EnvironmentRepeatSettings() const {
        return _environmentRepeatSettings;
    }

    /// Where a flight will end, on a multiple of 180.
    void EnqueueJetpackEndSection(int gamePositionZ);

    void Initialize(Ref<RouteManager> routeManager, Ref<Route> route, SectionSpawnMode sectionSpawnMode,
                    ChunkBuildMode chunkBuildMode, RouteType previousRouteType, QuexRandom& random) override;
    void Validate(Route& route) override;
    void ConnectBuilder(RouteBuilder& other) override;
    void DisconnectBuilder(RouteBuilder& other) override;
    EnvironmentKind EvalNextChunkDesiredEnvironment(RouteChunk& chunk) override;
    bool WillChangeEnvironment(int addedLength) override;
    bool CanSpawnSection(const Ref<RouteSection>& section) override;
    Ref<RouteSection> GetTransitionSectionPrefab(const std::vector<TransitionSectionInfo>& infos,
                                                 RouteType routeType) override;

private:
    using Config = const EnvironmentKindRepeatConfig*;

    EnvironmentKind CurrentKind() const;
    EnvironmentKind ChangeTo(Config config);
    void StopWhereConstrainingRouteTakesOver(RouteBuilder& sender, int gamePositionZ);
    void OnConstrainingReachedLengthVisibleFromEntry(RouteBuilder& sender);
    void OnConstrainingCompletedLayingSections(RouteBuilder& sender);

    Ref<RouteSection> _tutorialSection;
    Ref<RouteSection> _jetpackEndSection;
    std::vector<EnvironmentKindRepeatConfig> _environmentRepeatSettings;

    SemiRandomlyOrderedList<Config> _randomizedEnvironmentRepeatConfigs;
    Config _currentEnvironmentRepeatConfig = nullptr;
    int _desiredEnvironmentChangeDistance = 0;
};

}  // namespace zemlin
