#pragma once

#include "track/environment/EnvironmentKind.h"
#include "track/environment/EnvironmentObject.h"

namespace zemlin {

/// Forces a kind of scenery over a number of blocks, from where it stands in a chunk.
class Environment : public EnvironmentObject {
public:
    static void Describe(TypeBuilder<Environment>& type);

    /// An epic set piece needs room for its start, middle and end.
    static constexpr int MinBlockCountEpic = 12;
    static constexpr int MinBlockCount = 2;

    const zemlin::EnvironmentKind& EnvironmentKind() const { return _environmentKind; }
    int BlockCount() const { return _blockCount; }

    /// Makes the block count one that the kind's pieces can fill: at least the minimum, then down to a whole number of
    /// middle pieces.
    void Validate();

private:
    void WhenCreated() override;

    zemlin::EnvironmentKind _environmentKind;
    int _blockCount = MinBlockCount;
};

}  // namespace zemlin
