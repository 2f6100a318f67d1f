#include "save/facades/DebugSave.h"

namespace zemlin {

int DebugSave::overridePerformanceLevel() {
    // TODO(save): read it from the debug record
    return -1;
}

}  // namespace zemlin
