#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

ENGINE_ENUM(EnvironmentBaseType, None = 0, Empty = 1, GroundAndTracks = 2, Gates = 3, Special = 4);
ENGINE_ENUM(EnvironmentBaseShadowSequence, None = 0, Start = 1, Mid = 2, End = 3, StartEnd = 4);

/// The lane layout under a stretch of track: how many lanes carry rails, and where a roof's shadow falls on them.
struct EnvironmentBaseKind {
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

    bool operator==(const EnvironmentBaseKind&) const = default;

    EnvironmentBaseType Type = EnvironmentBaseType::None;
    EnvironmentBaseShadowSequence ShadowSequence = EnvironmentBaseShadowSequence::None;
    int NumTracks = 0;
};

/// A ground base and how many 90-unit blocks one piece of it covers.
// TODO(track): the rest of the ground kinds' rules
class EnvironmentBaseInfo {
public:
    static const EnvironmentBaseInfo Tracks0;
    static const EnvironmentBaseInfo Tracks1;
    static const EnvironmentBaseInfo Tracks1ShadowMid;
    static const EnvironmentBaseInfo Tracks1ShortShadowStart;
    static const EnvironmentBaseInfo Tracks1ShortShadowEnd;
    static const EnvironmentBaseInfo Tracks2;
    static const EnvironmentBaseInfo Tracks2ShadowMid;
    static const EnvironmentBaseInfo Tracks2ShortShadowStart;
    static const EnvironmentBaseInfo Tracks2ShortShadowEnd;
    static const EnvironmentBaseInfo Tracks3;
    static const EnvironmentBaseInfo Tracks3ShadowStart;
    static const EnvironmentBaseInfo Tracks3ShadowMid;
    static const EnvironmentBaseInfo Tracks3ShadowEnd;
    static const EnvironmentBaseInfo Tracks3ShortShadowStart;
    static const EnvironmentBaseInfo Tracks3ShortShadowEnd;
    static const EnvironmentBaseInfo Tracks3Gates;
    static const EnvironmentBaseInfo Tracks3GatesShadow;
    static const EnvironmentBaseInfo Tracks3Special;

    /// The name that its ground model is kept under; "UNDEFINED" for one that is no ground kind.
    static std::string GetName(const EnvironmentBaseInfo& info);

    constexpr EnvironmentBaseInfo(zemlin::EnvironmentBaseKind kind, int lengthInBlocks)
        : _kind(kind), _lengthInBlocks(lengthInBlocks) {}

    const EnvironmentBaseKind& EnvironmentBaseKind() const { return _kind; }
    int LengthInBlocks() const { return _lengthInBlocks; }

    bool operator==(const EnvironmentBaseInfo&) const = default;

private:
    zemlin::EnvironmentBaseKind _kind;
    int _lengthInBlocks = 0;
};

}  // namespace zemlin

template <>
struct std::hash<zemlin::EnvironmentBaseInfo> {
    std::size_t operator()(const zemlin::EnvironmentBaseInfo& info) const {
        const zemlin::EnvironmentBaseKind& kind = info.EnvironmentBaseKind();
        return static_cast<std::size_t>(kind.Type) * 131 + static_cast<std::size_t>(kind.ShadowSequence) * 17 +
               static_cast<std::size_t>(kind.NumTracks) * 5 + static_cast<std::size_t>(info.LengthInBlocks());
    }
};
