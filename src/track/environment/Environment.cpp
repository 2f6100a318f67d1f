#include "track/environment/Environment.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "track/environment/EnvironmentInfo.h"

namespace zemlin {

ENGINE_REGISTER(Environment);

void Environment::Describe(TypeBuilder<Environment>& type) {
    type.Base<EnvironmentObject>()
        .Field("_environmentKind", &Environment::_environmentKind)
        .Field("_blockCount", &Environment::_blockCount);
}

void Environment::WhenCreated() {
    // Content has no editor to keep its values in range, so they are checked where they are first read.
    Validate();
}

void Environment::Validate() {
    const bool isEpic = _environmentKind.Type() == EnvironmentType::Epic;
    _blockCount = std::max(_blockCount, isEpic ? MinBlockCountEpic : MinBlockCount);
    if (_environmentKind.Type() == EnvironmentType::None) {
        return;  // It has no pieces, and asking for them would log an error.
    }
    const int pieceBlocks = EnvironmentInfo::GetByKind(_environmentKind).MidPieceLengthInBlocks();
    if (pieceBlocks > 0) {
        _blockCount -= _blockCount % pieceBlocks;
    }
}

}  // namespace zemlin
