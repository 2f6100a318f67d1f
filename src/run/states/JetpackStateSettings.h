#pragma once

#include "foundation/singletons/ScriptableSingleton.h"

namespace zemlin {

/// The tuning of the jetpack's flight.
class JetpackStateSettings : public ScriptableSingleton<JetpackStateSettings> {
public:
    static void Describe(TypeBuilder<JetpackStateSettings>& type);

    float _speedup = 2;       ///< Times the level speed.
    float _coinOffset = 200;  ///< Units past the climb where the coin trail begins.
};

}  // namespace zemlin
