#pragma once

// The kinds of scenery that chunks lay beside the track. The builders, chunks, themes, backgrounds and transitions all
// compare and look up kinds through `EnvironmentKind`; `EnvironmentInfo` gives each kind its piece lengths.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Bits, so that a set of them can be written; `All` is every bit below the sign.
ENGINE_FLAGS(EnvironmentType, None = 0, Fillers = 1, Tube = 2, Pillars = 4, Gates = 8, Station = 16, Epic = 32,
             Empty = 64, All = 2147483647);

/// Only fillers come in densities; every other type is `Default`.
ENGINE_ENUM(EnvironmentDensity, Default = 0, Low = 1, Medium = 2, High = 4, All = 2147483647);

ENGINE_ENUM(EnvironmentSequence, None = 0, Start = 1, Mid = 2, End = 3);
ENGINE_ENUM(EnvironmentSide, None = 0, Left = 1, Right = 2);
ENGINE_ENUM(EnvironmentSegmentLength, Short = 1, Standard = 2, Extended = 6);

/// A type of scenery with its density. Two kinds are equal when both parts are.
class EnvironmentKind {
public:
    static void Describe(TypeBuilder<EnvironmentKind>& type);

    /// The field that authoring tools look up.
    static constexpr const char* FieldPatternType = "_type";

    static const EnvironmentKind Empty;
    static const EnvironmentKind FillersLow;
    static const EnvironmentKind FillersMedium;
    static const EnvironmentKind FillersHigh;
    static const EnvironmentKind Gates;
    static const EnvironmentKind Tube;
    static const EnvironmentKind Pillars;
    static const EnvironmentKind Station;
    static const EnvironmentKind Epic;

    /// A fresh kind of no type on every call; all of them are equal.
    static EnvironmentKind None() { return {EnvironmentType::None, EnvironmentDensity::Default}; }

    /// Every kind but `None`.
    static const std::vector<EnvironmentKind>& All();
    /// What a chunk may get when nothing constrains it.
    static const std::vector<EnvironmentKind>& AllUnconstrained();
    /// The kinds whose pieces come in separate start, middle and end parts.
    static const std::vector<EnvironmentKind>& AllWithSplitPieces();

    /// Throws `SwitchDefaultException` for a type that has no density rule, such as `Empty`.
    static bool IsValidDensity(const EnvironmentKind& kind);
    static EnvironmentDensity GetDefaultDensity(EnvironmentType type);

    constexpr EnvironmentKind() = default;
    constexpr EnvironmentKind(EnvironmentType type, EnvironmentDensity density) : _type(type), _density(density) {}

    EnvironmentType Type() const { return _type; }
    EnvironmentDensity Density() const { return _density; }

    /// Fillers and tubes may follow themselves without an end and a start between them.
    bool IsRepeatable() const { return _type == EnvironmentType::Fillers || _type == EnvironmentType::Tube; }

    /// This kind, or one of its type with the type's default density if its own is not allowed.
    EnvironmentKind GetValidated() const;

    bool operator==(const EnvironmentKind& other) const = default;
    /// Wraps around like a 32-bit integer, as the stored hashes did.
    int GetHashCode() const;
    /// "Fillers Low"
    std::string ToString() const;

private:
    EnvironmentType _type = EnvironmentType::None;
    EnvironmentDensity _density = EnvironmentDensity::Default;
};

inline constexpr EnvironmentKind EnvironmentKind::Empty{EnvironmentType::Empty, EnvironmentDensity::Default};
inline constexpr EnvironmentKind EnvironmentKind::FillersLow{EnvironmentType::Fillers, EnvironmentDensity::Low};
inline constexpr EnvironmentKind EnvironmentKind::FillersMedium{EnvironmentType::Fillers, EnvironmentDensity::Medium};
inline constexpr EnvironmentKind EnvironmentKind::FillersHigh{EnvironmentType::Fillers, EnvironmentDensity::High};
inline constexpr EnvironmentKind EnvironmentKind::Gates{EnvironmentType::Gates, EnvironmentDensity::Default};
inline constexpr EnvironmentKind EnvironmentKind::Tube{EnvironmentType::Tube, EnvironmentDensity::Default};
inline constexpr EnvironmentKind EnvironmentKind::Pillars{EnvironmentType::Pillars, EnvironmentDensity::Default};
inline constexpr EnvironmentKind EnvironmentKind::Station{EnvironmentType::Station, EnvironmentDensity::Default};
inline constexpr EnvironmentKind EnvironmentKind::Epic{EnvironmentType::Epic, EnvironmentDensity::Default};

}  // namespace zemlin

template <>
struct std::hash<zemlin::EnvironmentKind> {
    std::size_t operator()(const zemlin::EnvironmentKind& kind) const { return std::size_t(kind.GetHashCode()); }
};
