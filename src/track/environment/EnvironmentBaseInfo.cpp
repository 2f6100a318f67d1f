/*
 * Gives the predefined ground kinds and ground pieces their values, and turns a piece back into a
 * text name. A kind combines a type, a shadow position and a track count; a piece adds a length in
 * blocks to a kind, so the kinds come first. The name lookup compares values, not addresses, so a
 * copy or a newly built equal piece gets the same name as the constant. The constants and the name
 * table have to be kept in step by hand.
 */
#include "track/environment/EnvironmentBaseInfo.h"

#include <utility>

namespace zemlin {

namespace {
using BaseType = EnvironmentBaseType;
using Shadow = EnvironmentBaseShadowSequence;
}  // namespace

constexpr EnvironmentBaseKind EnvironmentBaseKind::None{BaseType::None, Shadow::None, 0};
constexpr EnvironmentBaseKind EnvironmentBaseKind::Empty{BaseType::Empty, Shadow::None, 0};
// Zero tracks and no shadow are also what None and Empty have, so only the type tells the three
// apart.
constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks0{BaseType::GroundAndTracks, Shadow::None, 0};
constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks1{BaseType::GroundAndTracks, Shadow::None, 1};
constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks1ShadowStart{BaseType::GroundAndTracks, Shadow::Start, 1};
constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks1ShadowMid{BaseType::GroundAndTracks, Shadow::Mid, 1};
constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks1ShadowEnd{BaseType::GroundAndTracks, Shadow::End, 1};
constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks2{BaseType::GroundAndTracks, Shadow::None, 2};
constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks2ShadowStart{BaseType::GroundAndTracks, Shadow::Start, 2};
constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks2ShadowMid{BaseType::GroundAndTracks, Shadow::Mid, 2};
constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks2ShadowEnd{BaseType::GroundAndTracks, Shadow::End, 2};
constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks3{BaseType::GroundAndTracks, Shadow::None, 3};
constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks3ShadowStart{BaseType::GroundAndTracks, Shadow::Start, 3};
constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks3ShadowMid{BaseType::GroundAndTracks, Shadow::Mid, 3};
constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks3ShadowEnd{BaseType::GroundAndTracks, Shadow::End, 3};
constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks3Gates{BaseType::Gates, Shadow::None, 3};
// The one kind marked StartEnd; gates have no separate Start, Mid and End kinds.
constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks3GatesShadow{BaseType::Gates, Shadow::StartEnd, 3};
constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks3Special{BaseType::Special, Shadow::None, 3};

namespace {
using Kind = EnvironmentBaseKind;
}  // namespace

constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks0{Kind::Tracks0, 2};
constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks1{Kind::Tracks1, 2};
constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks1ShadowMid{Kind::Tracks1ShadowMid, 2};
// A short piece reuses the shadow kind and takes one block instead of two. With one or two tracks,
// shadow starts and ends come only in this length.
constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks1ShortShadowStart{Kind::Tracks1ShadowStart, 1};
constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks1ShortShadowEnd{Kind::Tracks1ShadowEnd, 1};
constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks2{Kind::Tracks2, 2};
constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks2ShadowMid{Kind::Tracks2ShadowMid, 2};
constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks2ShortShadowStart{Kind::Tracks2ShadowStart, 1};
constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks2ShortShadowEnd{Kind::Tracks2ShadowEnd, 1};
constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3{Kind::Tracks3, 2};
// With three tracks a shadow start comes in two lengths, 2 here and 1 in the short piece below.
// Both have the same kind, so comparing kinds alone cannot tell them apart.
constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3ShadowStart{Kind::Tracks3ShadowStart, 2};
constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3ShadowMid{Kind::Tracks3ShadowMid, 2};
constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3ShadowEnd{Kind::Tracks3ShadowEnd, 2};
constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3ShortShadowStart{Kind::Tracks3ShadowStart, 1};
constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3ShortShadowEnd{Kind::Tracks3ShadowEnd, 1};
constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3Gates{Kind::Tracks3Gates, 2};
// Four blocks, as long as the middle piece of the Gates scenery in EnvironmentInfo.
constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3GatesShadow{Kind::Tracks3GatesShadow, 4};
constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3Special{Kind::Tracks3Special, 1};

// Goes through the table from the top and returns the name of the first entry with the same kind
// and length. No two entries are equal, so their order does not change the result. A new constant
// needs a row of its own here to get a name.
std::string EnvironmentBaseInfo::GetName(const EnvironmentBaseInfo& info) {
    // Read at the first call, when every static above is in place.
    static const std::pair<const EnvironmentBaseInfo*, const char*> allGroundKinds[] = {
        {&Tracks0, "tracks_0"},
        {&Tracks1, "tracks_1"},
        {&Tracks1ShadowMid, "tracks_1_shadow_mid"},
        {&Tracks1ShortShadowStart, "tracks_1_short_shadow_start"},
        {&Tracks1ShortShadowEnd, "tracks_1_short_shadow_end"},
        {&Tracks2, "tracks_2"},
        {&Tracks2ShadowMid, "tracks_2_shadow_mid"},
        {&Tracks2ShortShadowStart, "tracks_2_short_shadow_start"},
        {&Tracks2ShortShadowEnd, "tracks_2_short_shadow_end"},
        {&Tracks3, "tracks_3"},
        {&Tracks3ShadowStart, "tracks_3_shadow_start"},
        {&Tracks3ShadowMid, "tracks_3_shadow_mid"},
        {&Tracks3ShadowEnd, "tracks_3_shadow_end"},
        {&Tracks3ShortShadowStart, "tracks_3_short_shadow_start"},
        {&Tracks3ShortShadowEnd, "tracks_3_short_shadow_end"},
        {&Tracks3Gates, "tracks_3_gates"},
        {&Tracks3GatesShadow, "tracks_3_gates_shadow"},
        {&Tracks3Special, "tracks_3_special"},
    };
    for (const auto& [known, name] : allGroundKinds) {
        // Both parts must match: kind Tracks3ShadowStart with length 1 passes over
        // "tracks_3_shadow_start", whose length is 2, and stops at "tracks_3_short_shadow_start".
        if (*known == info) {
            return name;
        }
    }
    // Kind Tracks1ShadowStart with length 2 ends here, since the table has that kind only with
    // length 1. Different unlisted pieces share this text, so it does not identify a piece.
    return "UNDEFINED";
}

}  // namespace zemlin
