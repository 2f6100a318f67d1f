/*
 * Registers the jetpack's tuning with reflection and binds its two fields to the names "_speedup"
 * and "_coinOffset".
 */
#include "run/states/JetpackStateSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(JetpackStateSettings);

void JetpackStateSettings::Describe(TypeBuilder<JetpackStateSettings>& type) {
    type.Base<Asset>()
        .Field("_speedup", &JetpackStateSettings::_speedup)
        .Field("_coinOffset", &JetpackStateSettings::_coinOffset);
}

}  // namespace zemlin
