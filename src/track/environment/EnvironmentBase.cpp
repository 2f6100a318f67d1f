#include "track/environment/EnvironmentBase.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(EnvironmentBase);

void EnvironmentBase::Describe(TypeBuilder<EnvironmentBase>& type) {
    type.Base<EnvironmentObject>()
        .Field("_type", &EnvironmentBase::_type)
        .Field("_numTracks", &EnvironmentBase::_numTracks)
        .Field("_blockCount", &EnvironmentBase::_blockCount);
}

void EnvironmentBase::WhenCreated() {
    // Content has no editor to keep its values in range, so they are checked where they are first read.
    Validate();
}

void EnvironmentBase::Validate() {
    _blockCount = std::max(_blockCount, MinBlockCount);
    _blockCount -= _blockCount % 2;
}

}  // namespace zemlin
