#pragma once

#include "engine/reflect/Enum.h"
#include "track/environment/EnvironmentObject.h"

namespace zemlin {

/// Forces a ground base in a chunk: tracks, or nothing under the track.
class EnvironmentBase : public EnvironmentObject {
public:
    ENGINE_NESTED_ENUM(EnvironmentBaseType, Tracks = 0, Empty = 1);

    static void Describe(TypeBuilder<EnvironmentBase>& type);

    static constexpr int MinBlockCount = 2;

    EnvironmentBaseType Type() const { return _type; }
    int NumTracks() const { return _numTracks; }
    int BlockCount() const { return _blockCount; }

    /// Ground pieces are two blocks long, so the count is at least 2 and even.
    void Validate();

private:
    void WhenCreated() override;

    EnvironmentBaseType _type = EnvironmentBaseType::Tracks;
    int _numTracks = 3;
    int _blockCount = MinBlockCount;
};

}  // namespace zemlin
