/*
 * Describes a piece of ground as a small value, a ground kind together with a length in blocks,
 * and offers a fixed set of such pieces as constants. The constants take their kinds from the ones
 * in EnvironmentBaseKind.h, which must therefore be defined first. Equality and hash work on the
 * value, so pieces can be copied freely and used as keys, and GetName finds the text for a piece
 * in the same way. Nothing changes a piece after it is built, except assigning another one to it.
 */
#pragma once

#include <string>

#include "track/environment/EnvironmentBaseKind.h"

namespace zemlin {

/// A piece of ground: its kind and its length in blocks. Combined ground models are kept under its name.
class EnvironmentBaseInfo {
public:
    // These are only declared here, because the class is not complete inside its own body. The
    // definitions follow below it.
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

    // Takes the length as given, with no check that it is positive or suits the kind.
    constexpr EnvironmentBaseInfo(zemlin::EnvironmentBaseKind kind, int lengthInBlocks)
        : _kind(kind), _lengthInBlocks(lengthInBlocks) {}

    // The type needs its namespace in front, because inside the class this method's name hides it.
    const zemlin::EnvironmentBaseKind& EnvironmentBaseKind() const { return _kind; }
    int LengthInBlocks() const { return _lengthInBlocks; }

    // Compares the kind and then the length, so a short piece and a long one of the same kind are
    // different. Equal pieces must also get equal hash codes, or lookups in hashed containers
    // would miss them.
    bool operator==(const EnvironmentBaseInfo& other) const = default;
    /// Wraps around like a 32-bit integer.
    int GetHashCode() const;
    std::string ToString() const;

private:
    using Base = zemlin::EnvironmentBaseKind;  // A short name for the table below.

    zemlin::EnvironmentBaseKind _kind;
    int _lengthInBlocks;
};

// clang-format off
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks0{                Base::Tracks0,            2};
// Being inline, the definition may be included by many source files. Being constexpr, it has its
// value before any dynamic initialisation, so statics elsewhere can read it.
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks1{                Base::Tracks1,            2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks1ShadowMid{       Base::Tracks1ShadowMid,   2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks1ShortShadowStart{Base::Tracks1ShadowStart, 1};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks1ShortShadowEnd{  Base::Tracks1ShadowEnd,   1};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks2{                Base::Tracks2,            2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks2ShadowMid{       Base::Tracks2ShadowMid,   2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks2ShortShadowStart{Base::Tracks2ShadowStart, 1};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks2ShortShadowEnd{  Base::Tracks2ShadowEnd,   1};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3{                Base::Tracks3,            2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3ShadowStart{     Base::Tracks3ShadowStart, 2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3ShadowMid{       Base::Tracks3ShadowMid,   2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3ShadowEnd{       Base::Tracks3ShadowEnd,   2};
// The same kind as Tracks3ShadowStart above; the length of 1 is all that makes it another piece.
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3ShortShadowStart{Base::Tracks3ShadowStart, 1};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3ShortShadowEnd{  Base::Tracks3ShadowEnd,   1};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3Gates{           Base::Tracks3Gates,       2};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3GatesShadow{     Base::Tracks3GatesShadow, 4};
inline constexpr EnvironmentBaseInfo EnvironmentBaseInfo::Tracks3Special{         Base::Tracks3Special,     1};
// clang-format on

}  // namespace zemlin

// Lets unordered containers take a piece as key without naming a hash function.
template <>
struct std::hash<zemlin::EnvironmentBaseInfo> {
    // A negative code is no problem: the conversion to an unsigned type wraps, so -1 becomes the
    // largest value.
    std::size_t operator()(const zemlin::EnvironmentBaseInfo& info) const { return std::size_t(info.GetHashCode()); }
};
