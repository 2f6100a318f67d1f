/*
 * Picks the scenery kind for each chunk as it is built, and holds back where a neighbouring route
 * constrains this one. Initialize takes the first entry of a shuffled list of repeat settings;
 * after that the base class calls EvalNextChunkDesiredEnvironment just before it builds a chunk,
 * and CanSpawnSection when it picks a middle section. Changes of kind are timed by the distance
 * built, not the distance laid. Connected constraining builders report by event when they can take
 * over, which queues a directive that ends the laying here.
 */
#include "track/builder/DefaultRouteBuilder.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "save/facades/OnboardingSave.h"
#include "storage/logging/QuexDebug.h"
#include "track/builder/ConstrainingRouteBuilder.h"
#include "track/route/RouteChunk.h"
#include "track/route/RouteSection.h"

namespace zemlin {

ENGINE_REGISTER(DefaultRouteBuilder);

namespace {

bool AnyOf(const std::vector<EnvironmentKind>& kinds, const EnvironmentKind& kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

}  // namespace

void DefaultRouteBuilder::Describe(TypeBuilder<DefaultRouteBuilder>& type) {
    type.Base<RouteBuilder>()
        .Field("_tutorialSection", &DefaultRouteBuilder::_tutorialSection)
        .Field("_jetpackEndSection", &DefaultRouteBuilder::_jetpackEndSection)
        .Field("_environmentRepeatSettings", &DefaultRouteBuilder::_environmentRepeatSettings);
}

// The directive is strict, so queuing it can roll back sections not yet built that would run
// across this z. Its mode is All, so laying carries on behind the end section.
void DefaultRouteBuilder::EnqueueJetpackEndSection(int gamePositionZ) {
    EnqueueBuildDirective(gamePositionZ, SectionSpawnMode::All, ChunkBuildMode::Normal, true, _jetpackEndSection);
}

void DefaultRouteBuilder::Initialize(Ref<RouteManager> routeManager, Ref<Route> route,
                                     SectionSpawnMode sectionSpawnMode, ChunkBuildMode chunkBuildMode,
                                     RouteType previousRouteType, QuexRandom& random) {
    // The base call comes first because it stores the random generator used below. It also lays
    // the start section, so the GetTransitionSectionPrefab override already runs inside it.
    RouteBuilder::Initialize(std::move(routeManager), std::move(route), sectionSpawnMode, chunkBuildMode,
                             previousRouteType, random);
    std::vector<Config> configs;
    for (const EnvironmentKindRepeatConfig& config : _environmentRepeatSettings) {
        // The list and the current config hold addresses inside _environmentRepeatSettings, so
        // that vector must not be resized or replaced after this.
        configs.push_back(&config);
    }
    _randomizedEnvironmentRepeatConfigs.Build(configs, RandomGenerator());
    _currentEnvironmentRepeatConfig = _randomizedEnvironmentRepeatConfigs.GetNext(RandomGenerator());
    if (_currentEnvironmentRepeatConfig) {
        // The first kind lasts for its own repeat distance; later ones get theirs in ChangeTo.
        _desiredEnvironmentChangeDistance = _currentEnvironmentRepeatConfig->RepeatDistance;
        SetDesiredEnvironmentKind(_currentEnvironmentRepeatConfig->Kind);
    }
}

void DefaultRouteBuilder::Validate(Route& route) {
    RouteBuilder::Validate(route);
    for (EnvironmentKindRepeatConfig& config : _environmentRepeatSettings) {
        if (!config.Kind.IsRepeatable()) {
            config.Kind = EnvironmentKind::None();
        } else if (!EnvironmentKind::IsValidDensity(config.Kind)) {
            config.Kind = config.Kind.GetValidated();
        }
        // Integer division rounds down to whole chunk lengths: with a MinChunkLength of 180, 500
        // becomes 360 and 100 becomes 0.
        config.RepeatDistance = config.RepeatDistance / RouteChunk::MinChunkLength * RouteChunk::MinChunkLength;
    }
}

bool DefaultRouteBuilder::WillChangeEnvironment(int addedLength) {
    return DistanceBuilt() + addedLength >= _desiredEnvironmentChangeDistance;
}

EnvironmentKind DefaultRouteBuilder::CurrentKind() const {
    return _currentEnvironmentRepeatConfig ? _currentEnvironmentRepeatConfig->Kind : EnvironmentKind::None();
}

EnvironmentKind DefaultRouteBuilder::ChangeTo(Config config) {
    // Drawing the current config again leaves the change distance alone, so a change that was due
    // is still due at the next chunk.
    if (config == _currentEnvironmentRepeatConfig) {
        return CurrentKind();
    }
    // The kind going out decides how long the one coming in lasts.
    const Config outgoing = _currentEnvironmentRepeatConfig ? _currentEnvironmentRepeatConfig : config;
    // For example, when 1000 units are built and a config of 720 gives way to one of 360, the next
    // change falls due at 1720.
    _desiredEnvironmentChangeDistance = DistanceBuilt() + outgoing->RepeatDistance;
    _currentEnvironmentRepeatConfig = config;
    return config->Kind;
}

EnvironmentKind DefaultRouteBuilder::EvalNextChunkDesiredEnvironment(RouteChunk& chunk) {
    QuexRandom& random = RandomGenerator();
    auto& configs = _randomizedEnvironmentRepeatConfigs;
    const EnvironmentKind current = CurrentKind();

    // A constraint overrides the schedule: the kind must be an allowed one here, whether or not a
    // change is due.
    if (const Ref<IConstrainingRouteBuilder> constraining =
            GetBuilderConstrainingStartAt(BuiltLeadingEdgeGamePositionZ())) {
        const std::vector<EnvironmentKind> allowed =
            constraining->GetConstraint(GetRoute()->Type()).AllowedEnvironmentKinds;
        configs.Reset(random);
        const Config taken = configs.GetNextMatching(random, [&](Config c) { return AnyOf(allowed, c->Kind); });
        // A random allowed kind stands in when no config matches. The current config and its
        // change distance stay as they are, so the schedule goes on after the constrained stretch.
        if (!taken) {
            return random.RandomElement(allowed);
        }
        return ChangeTo(taken);
    }

    const bool hasConfigs = !configs.IsEmpty();
    const bool anySupported =
        std::ranges::any_of(configs.AllEntries(), [&chunk](Config c) { return chunk.SupportsEnvironment(c->Kind); });
    const bool active = _currentEnvironmentRepeatConfig && current != EnvironmentKind::None();
    const bool fits = current != EnvironmentKind::None() && chunk.SupportsEnvironment(current);
    const bool due = DistanceBuilt() >= _desiredEnvironmentChangeDistance;
    // A long chunk that cannot show the current kind brings the change forward. With the current
    // kind unsupported and no change due, a chunk of 540 switches config, while one of 360 gets a
    // passing kind below and leaves the schedule alone.
    const bool forced = chunk.Length() >= ChunkLengthForcingEnvironmentSwitch && !fits;
    const bool limited = !chunk.LimitedAllowedEnvironmentKinds().empty();

    // A due change also waits when no config suits this chunk; it stays due until a chunk comes
    // that supports one.
    if (!(hasConfigs && anySupported && (due || !active || forced))) {
        if (active && fits) {
            return current;
        }
        return limited ? chunk.GetRandomAllowedEnvironmentKind(random)
                       : random.RandomElement(EnvironmentKind::AllUnconstrained());
    }

    Config taken = nullptr;
    if (limited) {
        // A chunk with a choice of kinds must take one other than the current, so that the change
        // shows. With a single allowed kind, or no current config, repeating is accepted, as there
        // may be nothing else to draw.
        const bool sameAccepted =
            !_currentEnvironmentRepeatConfig || chunk.LimitedAllowedEnvironmentKinds().size() == 1;
        configs.Reset(random);
        taken = configs.GetNextMatching(random, [&](Config c) {
            return chunk.SupportsEnvironment(c->Kind) && (sameAccepted || c->Kind != current);
        });
    } else {
        taken = configs.GetNext(random);
    }
    if (!taken) {
        QuexDebug::LogErrorFormat(&chunk, "No environment repeat config for chunk, current kind {0} at {1}",
                                  current.ToString(), BuiltLeadingEdgeGamePositionZ());
        return EnvironmentKind::None();
    }
    return ChangeTo(taken);
}

bool DefaultRouteBuilder::CanSpawnSection(const Ref<RouteSection>& section) {
    if (!RouteBuilder::CanSpawnSection(section)) {
        return false;
    }
    // Sections are placed at the spawned edge, so the constraint is looked up there and not at the
    // built edge that the scenery uses.
    const int start = SpawnedLeadingEdgeGamePositionZ();
    const Ref<IConstrainingRouteBuilder> constraining = GetBuilderConstrainingStartAt(start);
    if (!constraining) {
        return true;
    }
    if (section->LengthMin() != section->LengthMax()) {
        QuexDebug::LogErrorFormat(GetRoute().Get(),
                                  "[{0}] section lengths {1} to {2}: default route sections should not have varying "
                                  "minimum and maximum lengths and should not use a random number of mid chunks",
                                  RouteName(), section->LengthMin(), section->LengthMax());
    }
    const std::vector<EnvironmentKind> allowed =
        constraining->GetConstraint(GetRoute()->Type()).AllowedEnvironmentKinds;
    // The section must fit in what is left of the constrained stretch, support at least one
    // allowed kind, and force none that is not allowed. With the edge at 720 and the constraint
    // ending at 1080, a minimum length of 360 passes and 540 does not. A section that forces no
    // kind passes the last test.
    return constraining->ConstraintEndZ() - start >= section->LengthMin() &&
           std::ranges::any_of(allowed,
                               [&](const EnvironmentKind& kind) { return section->SupportsEnvironment(kind); }) &&
           std::ranges::all_of(section->ForcedEnvironmentKinds(),
                               [&](const EnvironmentKind& kind) { return AnyOf(allowed, kind); });
}

Ref<RouteSection> DefaultRouteBuilder::GetTransitionSectionPrefab(const std::vector<TransitionSectionInfo>& infos,
                                                                  RouteType routeType) {
    // This wins over the route type, and it serves start and end lookups alike, as both reach this
    // method through the base class.
    if (_tutorialSection && !OnboardingSave::isTutorialCompleted()) {
        return _tutorialSection;
    }
    return RouteBuilder::GetTransitionSectionPrefab(infos, routeType);
}

void DefaultRouteBuilder::ConnectBuilder(RouteBuilder& other) {
    RouteBuilder::ConnectBuilder(other);
    // Neighbours that do not constrain are linked by the base class alone.
    if (auto* constraining = dynamic_cast<ConstrainingRouteBuilder*>(&other)) {
        constraining->OnReachedLengthVisibleFromEntry.Add(
            this, &DefaultRouteBuilder::OnConstrainingReachedLengthVisibleFromEntry);
        constraining->OnCompletedLayingSections.Add(this, &DefaultRouteBuilder::OnConstrainingCompletedLayingSections);
    }
}

void DefaultRouteBuilder::DisconnectBuilder(RouteBuilder& other) {
    RouteBuilder::DisconnectBuilder(other);
    if (auto* constraining = dynamic_cast<ConstrainingRouteBuilder*>(&other)) {
        constraining->OnReachedLengthVisibleFromEntry.Remove(
            this, &DefaultRouteBuilder::OnConstrainingReachedLengthVisibleFromEntry);
        constraining->OnCompletedLayingSections.Remove(this,
                                                       &DefaultRouteBuilder::OnConstrainingCompletedLayingSections);
    }
}

void DefaultRouteBuilder::OnConstrainingReachedLengthVisibleFromEntry(RouteBuilder& sender) {
    StopWhereConstrainingRouteTakesOver(sender, sender.LastPositionVisibleFromEntry());
}

void DefaultRouteBuilder::OnConstrainingCompletedLayingSections(RouteBuilder& sender) {
    // Reached when the constraining route finishes its sections before filling the visible
    // distance, so this route gives way at that shorter end instead.
    StopWhereConstrainingRouteTakesOver(sender, sender.SpawnedLeadingEdgeGamePositionZ());
}

void DefaultRouteBuilder::StopWhereConstrainingRouteTakesOver(RouteBuilder& sender, int gamePositionZ) {
    if (auto* constraining = dynamic_cast<ConstrainingRouteBuilder*>(&sender)) {
        // Whichever event comes first cancels both subscriptions, so one neighbour does not queue
        // a second stop.
        constraining->OnReachedLengthVisibleFromEntry.Remove(
            this, &DefaultRouteBuilder::OnConstrainingReachedLengthVisibleFromEntry);
        constraining->OnCompletedLayingSections.Remove(this,
                                                       &DefaultRouteBuilder::OnConstrainingCompletedLayingSections);
    }
    // No section is laid past this z, but chunks laid before it are still built as normal. Being
    // strict, the directive needs a z on the chunk grid.
    EnqueueBuildDirective(gamePositionZ, SectionSpawnMode::None, ChunkBuildMode::Normal, true);
}

}  // namespace zemlin
