#pragma once

#include <type_traits>
#include <vector>

#include "track/environment/EnvironmentKind.h"

namespace zemlin {

/// How an environment kind is laid: whether it has its own start and end pieces and separate sides, and how long its
/// pieces are, in blocks of the chunk's block length.
class EnvironmentInfo {
public:
    static constexpr int DefaultMaxMidPieceCount = 100;
    static constexpr int DefaultMidPieceLengthInBlocks = 2;
    static constexpr int DefaultMaxMidLengthInBlocks = DefaultMaxMidPieceCount * DefaultMidPieceLengthInBlocks;

    static const EnvironmentInfo None;
    static const EnvironmentInfo Empty;
    static const EnvironmentInfo FillersLow;
    static const EnvironmentInfo FillersMedium;
    static const EnvironmentInfo FillersHigh;
    static const EnvironmentInfo Gates;
    static const EnvironmentInfo Tube;
    static const EnvironmentInfo Pillars;
    static const EnvironmentInfo Station;
    static const EnvironmentInfo Epic;

    /// Every info but `None`.
    static const std::vector<EnvironmentInfo>& All();
    /// Logs an error, and answers `None`, for a kind that has no info.
    static const EnvironmentInfo& GetByKind(const EnvironmentKind& kind);

    /// Logs an error for more middle pieces than `DefaultMaxMidPieceCount`, but keeps them.
    constexpr EnvironmentInfo(EnvironmentKind kind, bool hasStartEnd, bool hasSides, bool useSameVariationPerSequence,
                              bool useSameVariationForSides, int maxMidPieceCount, int midPieceLengthInBlocks,
                              int startEndPieceLengthInBlocks)
        : _kind(kind),
          _hasStartEnd(hasStartEnd),
          _hasSides(hasSides),
          _useSameVariationPerSequence(useSameVariationPerSequence),
          _useSameVariationForSides(useSameVariationForSides),
          _maxMidPieceCount(maxMidPieceCount),
          _midPieceLengthInBlocks(midPieceLengthInBlocks),
          _startEndPieceLengthInBlocks(startEndPieceLengthInBlocks) {
        if (!std::is_constant_evaluated() && maxMidPieceCount > DefaultMaxMidPieceCount) {
            ReportTooManyMidPieces();
        }
    }

    const EnvironmentKind& Kind() const { return _kind; }
    bool HasStartEnd() const { return _hasStartEnd; }
    /// Left and right are laid separately.
    bool HasSides() const { return _hasSides; }
    bool UseSameVariationPerSequence() const { return _useSameVariationPerSequence; }
    bool UseSameVariationForSides() const { return _useSameVariationForSides; }
    int MaxMidPieceCount() const { return _maxMidPieceCount; }
    int MidPieceLengthInBlocks() const { return _midPieceLengthInBlocks; }
    int StartEndPieceLengthInBlocks() const { return _startEndPieceLengthInBlocks; }

    // Lengths are in units, unless they say blocks.
    int MidPieceLength() const;
    int StartEndPieceLength() const;
    /// One middle piece between a start and an end, where there are those.
    int MinLengthInBlocks() const;
    int LengthMin() const;
    /// In blocks, despite its name.
    int MidLengthMax() const;
    int MaxLengthInBlocks() const;
    int MaxLength() const;
    int GetSequenceLengthInBlocks(EnvironmentSequence sequence) const;

    bool operator==(const EnvironmentInfo& other) const = default;

private:
    using Kinds = EnvironmentKind;  // A short name for the table below.

    void ReportTooManyMidPieces() const;

    EnvironmentKind _kind;
    bool _hasStartEnd;
    bool _hasSides;
    bool _useSameVariationPerSequence;
    bool _useSameVariationForSides;
    int _maxMidPieceCount;
    int _midPieceLengthInBlocks;
    int _startEndPieceLengthInBlocks;
};

// Columns: kind; has start and end; has sides; same variation per sequence; same variation for sides; most middle
// pieces; blocks of a middle piece; blocks of a start or end piece.
// clang-format off
inline constexpr EnvironmentInfo EnvironmentInfo::None{         {},                   false, false, false, false, 0, 0, 0};
inline constexpr EnvironmentInfo EnvironmentInfo::Empty{        Kinds::Empty,         false, false, false, false, 0, 0, 0};
inline constexpr EnvironmentInfo EnvironmentInfo::FillersLow{   Kinds::FillersLow,    false, true,  false, false, 100, 2, 0};
inline constexpr EnvironmentInfo EnvironmentInfo::FillersMedium{Kinds::FillersMedium, false, true,  false, false, 100, 2, 0};
inline constexpr EnvironmentInfo EnvironmentInfo::FillersHigh{  Kinds::FillersHigh,   false, true,  false, false, 100, 2, 0};
inline constexpr EnvironmentInfo EnvironmentInfo::Gates{        Kinds::Gates,         false, false, false, false, 1, 4, 0};
inline constexpr EnvironmentInfo EnvironmentInfo::Tube{         Kinds::Tube,          false, false, true,  false, 100, 2, 0};
inline constexpr EnvironmentInfo EnvironmentInfo::Pillars{      Kinds::Pillars,       true,  false, true,  false, 100, 2, 1};
inline constexpr EnvironmentInfo EnvironmentInfo::Station{      Kinds::Station,       true,  false, true,  false, 100, 2, 1};
inline constexpr EnvironmentInfo EnvironmentInfo::Epic{         Kinds::Epic,          true,  false, true,  false, 100, 4, 4};
// clang-format on

}  // namespace zemlin
