/*
 * Describes the ground under the track as a small value of three parts: type, shadow position and
 * number of tracks. The named constants list the combinations in use, and a ground piece in
 * EnvironmentBaseInfo.h adds a length to one of them. Two kinds are the same when all three parts
 * match, and the hash specialisation at the end lets them serve as keys. The constructors do not
 * check a combination, so the table of constants is the guide to which ones belong together.
 */
#pragma once

#include <cstddef>
#include <string>

#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

// The number of tracks is not part of the type: GroundAndTracks stands for 0 to 3 tracks in the
// table below. EnvironmentBase has a nested enum of the same name with other numbers. Its Tracks
// is 0, which is None here, so values must be translated by meaning and not cast.
ENGINE_ENUM(EnvironmentBaseType, None = 0, Empty = 1, GroundAndTracks = 2, Gates = 3, Special = 4);
/// Where a ground piece lies in the shadow of a roofed environment.
ENGINE_ENUM(EnvironmentBaseShadowSequence, None = 0, Start = 1, Mid = 2, End = 3, StartEnd = 4);

/// The ground under the track: its type, its place in a shadow, and how many of the three lanes have rails.
class EnvironmentBaseKind {
public:
    // Declared without values, since a class cannot hold constants of its own type until it is
    // complete.
    static const EnvironmentBaseKind None;
    static const EnvironmentBaseKind Empty;
    static const EnvironmentBaseKind Tracks0;
    static const EnvironmentBaseKind Tracks1;
    static const EnvironmentBaseKind Tracks1ShadowStart;
    static const EnvironmentBaseKind Tracks1ShadowMid;
    static const EnvironmentBaseKind Tracks1ShadowEnd;
    static const EnvironmentBaseKind Tracks2;
    static const EnvironmentBaseKind Tracks2ShadowStart;
    static const EnvironmentBaseKind Tracks2ShadowMid;
    static const EnvironmentBaseKind Tracks2ShadowEnd;
    static const EnvironmentBaseKind Tracks3;
    static const EnvironmentBaseKind Tracks3ShadowStart;
    static const EnvironmentBaseKind Tracks3ShadowMid;
    static const EnvironmentBaseKind Tracks3ShadowEnd;
    static const EnvironmentBaseKind Tracks3Gates;
    static const EnvironmentBaseKind Tracks3GatesShadow;
    static const EnvironmentBaseKind Tracks3Special;

    // Gives the same value as the constant None, through the defaults of the fields.
    constexpr EnvironmentBaseKind() = default;
    // Stores the three parts unchecked, so a track count outside 0 to 3 would be kept as it is.
    constexpr EnvironmentBaseKind(EnvironmentBaseType type, EnvironmentBaseShadowSequence shadowSequence, int numTracks)
        : _type(type), _shadowSequence(shadowSequence), _numTracks(numTracks) {}

    EnvironmentBaseType Type() const { return _type; }
    EnvironmentBaseShadowSequence ShadowSequence() const { return _shadowSequence; }
    int NumTracks() const { return _numTracks; }

    // Compares all three parts. A field added to the class joins the comparison by itself, but
    // GetHashCode must still give equal kinds equal codes.
    bool operator==(const EnvironmentBaseKind& other) const = default;
    /// Wraps around like a 32-bit integer.
    int GetHashCode() const;
    std::string ToString() const;

private:
    // Short names for the table below.
    using Base = EnvironmentBaseType;
    using Shadow = EnvironmentBaseShadowSequence;

    // These defaults have to stay equal to the constant None, or a default-built kind would no
    // longer compare equal to it.
    EnvironmentBaseType _type = EnvironmentBaseType::None;
    EnvironmentBaseShadowSequence _shadowSequence = EnvironmentBaseShadowSequence::None;
    int _numTracks = 0;
};

// clang-format off
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::None{              Base::None,            Shadow::None,     0};
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::Empty{             Base::Empty,           Shadow::None,     0};
// Ground without rails. It differs from Empty in type only, so a track count of 0 does not mean
// that there is no ground.
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks0{           Base::GroundAndTracks, Shadow::None,     0};
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks1{           Base::GroundAndTracks, Shadow::None,     1};
// Each track count from 1 to 3 has the same four variants: no shadow, Start, Mid and End. Tracks0
// comes without shadow only.
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks1ShadowStart{Base::GroundAndTracks, Shadow::Start,    1};
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks1ShadowMid{  Base::GroundAndTracks, Shadow::Mid,      1};
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks1ShadowEnd{  Base::GroundAndTracks, Shadow::End,      1};
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks2{           Base::GroundAndTracks, Shadow::None,     2};
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks2ShadowStart{Base::GroundAndTracks, Shadow::Start,    2};
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks2ShadowMid{  Base::GroundAndTracks, Shadow::Mid,      2};
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks2ShadowEnd{  Base::GroundAndTracks, Shadow::End,      2};
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks3{           Base::GroundAndTracks, Shadow::None,     3};
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks3ShadowStart{Base::GroundAndTracks, Shadow::Start,    3};
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks3ShadowMid{  Base::GroundAndTracks, Shadow::Mid,      3};
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks3ShadowEnd{  Base::GroundAndTracks, Shadow::End,      3};
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks3Gates{      Base::Gates,           Shadow::None,     3};
// A single kind covers the whole shadow of the gates, so code that handles Start and End must
// treat StartEnd as a case of its own.
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks3GatesShadow{Base::Gates,           Shadow::StartEnd, 3};
// Has the same track count and shadow as Tracks3 and Tracks3Gates, so the type has to be checked
// to tell them apart.
inline constexpr EnvironmentBaseKind EnvironmentBaseKind::Tracks3Special{    Base::Special,         Shadow::None,     3};
// clang-format on

}  // namespace zemlin

// Must be seen before a hashed container of kinds is first used, which is why it stands beside the
// class.
template <>
struct std::hash<zemlin::EnvironmentBaseKind> {
    // The signed code is converted to unsigned, which is well defined for negative values too.
    std::size_t operator()(const zemlin::EnvironmentBaseKind& kind) const { return std::size_t(kind.GetHashCode()); }
};
