/*
 * Names a platform, asking the Kindle hook only when that platform is Android.
 */
#include "foundation/application/PlatformManager.h"

#include "engine/runtime/text/Format.h"
#include "foundation/GameHooks.h"

namespace zemlin {

std::string ToFriendlyString(PlatformKind platform) {
    return platform == PlatformKind::Android && GameHooks::isKindleDevice() ? "Kindle" : ToText(platform);
}

}  // namespace zemlin
