#pragma once

#include <string>

#include "track/environment/EnvironmentBaseKind.h"

namespace zemlin {

/// A piece of ground: its kind and its length in blocks. Combined ground models are kept under its name.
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

    /// The name of an info equal to this one in the table above, or "UNDEFINED".
    static std::string GetName(const EnvironmentBaseInfo& info);

    constexpr EnvironmentBaseInfo(zemlin::EnvironmentBaseKind kind, int lengthInBlocks)
        : _kind(kind), _lengthInBlocks(lengthInBlocks) {}

    const zemlin::EnvironmentBaseKind& EnvironmentBaseKind() const { return _kind; }
    int LengthInBlocks() const { return _lengthInBlocks; }

    bool operator==(const EnvironmentBaseInfo& other) const = default;
    /// Wraps around like a 32-bit integer.
    int GetHashCode() const;
    std::string ToString() const;

private:
    zemlin::EnvironmentBaseKind _kind;
    int _lengthInBlocks;
};

inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks0{EnvironmentBaseKind::Tracks0, 2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks1{EnvironmentBaseKind::Tracks1, 2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks1ShadowMid{EnvironmentBaseKind::Tracks1ShadowMid, 2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks1ShortShadowStart{
    EnvironmentBaseKind::Tracks1ShadowStart, 1};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks1ShortShadowEnd{EnvironmentBaseKind::Tracks1ShadowEnd,
                                                                                1};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks2{EnvironmentBaseKind::Tracks2, 2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks2ShadowMid{EnvironmentBaseKind::Tracks2ShadowMid, 2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks2ShortShadowStart{
    EnvironmentBaseKind::Tracks2ShadowStart, 1};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks2ShortShadowEnd{EnvironmentBaseKind::Tracks2ShadowEnd,
                                                                                1};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3{EnvironmentBaseKind::Tracks3, 2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3ShadowStart{EnvironmentBaseKind::Tracks3ShadowStart,
                                                                             2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3ShadowMid{EnvironmentBaseKind::Tracks3ShadowMid, 2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3ShadowEnd{EnvironmentBaseKind::Tracks3ShadowEnd, 2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3ShortShadowStart{
    EnvironmentBaseKind::Tracks3ShadowStart, 1};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3ShortShadowEnd{EnvironmentBaseKind::Tracks3ShadowEnd,
                                                                                1};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3Gates{EnvironmentBaseKind::Tracks3Gates, 2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3GatesShadow{EnvironmentBaseKind::Tracks3GatesShadow,
                                                                             4};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3Special{EnvironmentBaseKind::Tracks3Special, 1};

}  // namespace zemlin

template <>
struct std::hash<zemlin::EnvironmentBaseInfo> {
    std::size_t operator()(const zemlin::EnvironmentBaseInfo& info) const { return std::size_t(info.GetHashCode()); }
};
