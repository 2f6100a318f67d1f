#include "track/environment/EnvironmentBaseInfo.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/runtime/text/Format.h"

namespace zemlin {

namespace {

struct GroundKind {
    EnvironmentBaseInfo info;
    std::string_view name;
};

/// The names under which combined ground models are kept.
constexpr GroundKind ALL_GROUND_KINDS[] = {
    {EnvironmentBaseInfo::Tracks0, "tracks_0"},
    {EnvironmentBaseInfo::Tracks1, "tracks_1"},
    {EnvironmentBaseInfo::Tracks1ShadowMid, "tracks_1_shadow_mid"},
    {EnvironmentBaseInfo::Tracks1ShortShadowStart, "tracks_1_short_shadow_start"},
    {EnvironmentBaseInfo::Tracks1ShortShadowEnd, "tracks_1_short_shadow_end"},
    {EnvironmentBaseInfo::Tracks2, "tracks_2"},
    {EnvironmentBaseInfo::Tracks2ShadowMid, "tracks_2_shadow_mid"},
    {EnvironmentBaseInfo::Tracks2ShortShadowStart, "tracks_2_short_shadow_start"},
    {EnvironmentBaseInfo::Tracks2ShortShadowEnd, "tracks_2_short_shadow_end"},
    {EnvironmentBaseInfo::Tracks3, "tracks_3"},
    {EnvironmentBaseInfo::Tracks3ShadowStart, "tracks_3_shadow_start"},
    {EnvironmentBaseInfo::Tracks3ShadowMid, "tracks_3_shadow_mid"},
    {EnvironmentBaseInfo::Tracks3ShadowEnd, "tracks_3_shadow_end"},
    {EnvironmentBaseInfo::Tracks3ShortShadowStart, "tracks_3_short_shadow_start"},
    {EnvironmentBaseInfo::Tracks3ShortShadowEnd, "tracks_3_short_shadow_end"},
    {EnvironmentBaseInfo::Tracks3Gates, "tracks_3_gates"},
    {EnvironmentBaseInfo::Tracks3GatesShadow, "tracks_3_gates_shadow"},
    {EnvironmentBaseInfo::Tracks3Special, "tracks_3_special"},
};

}  // namespace

int EnvironmentBaseKind::GetHashCode() const {
    constexpr std::uint32_t SEED = 414613;
    constexpr std::uint32_t TYPE_FACTOR = 841;
    constexpr std::uint32_t SHADOW_FACTOR = 29;
    return static_cast<int>(SEED + TYPE_FACTOR * static_cast<std::uint32_t>(_type) +
                            SHADOW_FACTOR * static_cast<std::uint32_t>(_shadowSequence) +
                            static_cast<std::uint32_t>(_numTracks));
}

std::string EnvironmentBaseKind::ToString() const {
    return Format("EnvironmentBaseKind: type={0} shadow={1} numTrack={2}", _type, _shadowSequence, _numTracks);
}

std::string EnvironmentBaseInfo::GetName(const EnvironmentBaseInfo& info) {
    const auto found = std::ranges::find(ALL_GROUND_KINDS, info, &GroundKind::info);
    return std::string(found != std::end(ALL_GROUND_KINDS) ? found->name : "UNDEFINED");
}

int EnvironmentBaseInfo::GetHashCode() const {
    constexpr std::uint32_t SEED = 14297;
    constexpr std::uint32_t FACTOR = 29;
    return static_cast<int>(SEED + FACTOR * static_cast<std::uint32_t>(_kind.GetHashCode()) +
                            static_cast<std::uint32_t>(_lengthInBlocks));
}

std::string EnvironmentBaseInfo::ToString() const {
    return Format("EnvironmentBaseInfo: kind=[{0}] lengthInBlocks={1}", _kind, _lengthInBlocks);
}

}  // namespace zemlin
