#pragma once

#include <string>

#include "engine/platform/SystemFacts.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class PlatformManager {
public:
    static PlatformKind Get() { return SystemFacts::Current().platform; }
    static bool IsEditor() { return SystemFacts::Current().IsEditor(); }
};

/// Its name, except that a Kindle is not called Android.
std::string ToFriendlyString(PlatformKind platform);

}  // namespace zemlin
