/*
 * Looks up how a kind of scenery is laid and works out its lengths. Lengths are first reckoned in
 * blocks, from the piece sizes and the middle piece limit. The methods that answer in units then
 * multiply by the chunk's block length.
 */
#include "track/environment/EnvironmentInfo.h"

#include <algorithm>

#include "storage/logging/QuexDebug.h"
#include "track/route/RouteChunk.h"

namespace zemlin {

const std::vector<EnvironmentInfo>& EnvironmentInfo::All() {
    // Built at the first call and never deleted, so references into it stay valid during shutdown.
    static const auto& all =
        *new std::vector{FillersLow, FillersMedium, FillersHigh, Gates, Tube, Pillars, Station, Epic, Empty};
    return all;
}

const EnvironmentInfo& EnvironmentInfo::GetByKind(const EnvironmentKind& kind) {
    const std::vector<EnvironmentInfo>& all = All();
    const auto found = std::ranges::find(all, kind, &EnvironmentInfo::Kind);
    if (found == all.end()) {
        // The kind of None also ends here, because All leaves it out.
        QuexDebug::LogError("Could not find EnvironmentInfo for EnvironmentKind " + kind.ToString());
        return None;
    }
    return *found;
}

void EnvironmentInfo::ReportTooManyMidPieces() const {
    QuexDebug::LogErrorFormat("[EnvironmentInfo] Kind {0} : Max mid piece count {1} larger than allowed {2}", _kind,
                              _maxMidPieceCount, DefaultMaxMidPieceCount);
}

int EnvironmentInfo::MidPieceLength() const {
    return _midPieceLengthInBlocks * RouteChunk::BlockLength;
}

int EnvironmentInfo::StartEndPieceLength() const {
    return _startEndPieceLengthInBlocks * RouteChunk::BlockLength;
}

int EnvironmentInfo::MinLengthInBlocks() const {
    // Epic: 4 + 2 * 4 = 12 blocks. Tube has no ends: 2.
    return _hasStartEnd ? _midPieceLengthInBlocks + 2 * _startEndPieceLengthInBlocks : _midPieceLengthInBlocks;
}

int EnvironmentInfo::LengthMin() const {
    return MinLengthInBlocks() * RouteChunk::BlockLength;
}

int EnvironmentInfo::MidLengthMax() const {
    return _maxMidPieceCount * _midPieceLengthInBlocks;
}

int EnvironmentInfo::MaxLengthInBlocks() const {
    // Station: 100 * 2 + 2 * 1 = 202 blocks.
    return MidLengthMax() + (_hasStartEnd ? 2 * _startEndPieceLengthInBlocks : 0);
}

int EnvironmentInfo::MaxLength() const {
    return MaxLengthInBlocks() * RouteChunk::BlockLength;
}

int EnvironmentInfo::GetSequenceLengthInBlocks(EnvironmentSequence sequence) const {
    const bool isStartOrEnd = sequence == EnvironmentSequence::Start || sequence == EnvironmentSequence::End;
    // Without ends of its own, a kind uses a middle piece at Start and End too.
    return _hasStartEnd && isStartOrEnd ? _startEndPieceLengthInBlocks : _midPieceLengthInBlocks;
}

}  // namespace zemlin
