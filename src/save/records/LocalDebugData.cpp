/*
 * Registers the three debug switches by name, in the same namespace as LocalData, so the
 * reflection layer can reach them without an instance.
 */
#include "save/records/LocalDebugData.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void LocalDebugData::Describe(TypeBuilder<LocalDebugData>& type) {
    type.Namespace("Data.Save.Internal")
        .Field("overridePerformanceLevel", &LocalDebugData::overridePerformanceLevel)
        .Field("disableAdSystem", &LocalDebugData::disableAdSystem)
        .Field("useLocalTimeInsteadOfServerTime", &LocalDebugData::useLocalTimeInsteadOfServerTime);
}

}  // namespace zemlin
