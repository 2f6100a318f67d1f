/*
 * Registers the chunk pool types and works out the shortest and longest chunk in a pool, whatever
 * the weights.
 */
#include "track/route/weighted/WeightRandomizedRouteChunkContainter.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(WeightedRouteChunk);
ENGINE_REGISTER(WeightRandomizedRouteChunkContainter);

namespace {

// Entries already leaves out empty slots, but a slot may still lack its chunk.
std::vector<int> ChunkLengths(const WeightRandomizedRouteChunkContainter& chunks) {
    std::vector<int> lengths;
    for (const auto& entry : chunks.Entries()) {
        if (entry->Prefab) {
            lengths.push_back(entry->Prefab->Length());
        }
    }
    return lengths;
}

}  // namespace

int WeightRandomizedRouteChunkContainter::GetMaxLength() const {
    const std::vector<int> lengths = ChunkLengths(*this);
    // The maximum of an empty range is undefined, hence the check.
    return lengths.empty() ? 0 : std::ranges::max(lengths);
}

int WeightRandomizedRouteChunkContainter::GetMinLength() const {
    const std::vector<int> lengths = ChunkLengths(*this);
    return lengths.empty() ? 0 : std::ranges::min(lengths);
}

}  // namespace zemlin
