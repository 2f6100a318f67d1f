/*
 * Turns the screen insets that the game's hooks report into whole interface units. The first
 * accessor to be called fills `offsets`, and the others read the same result. The platform decides
 * which hook is asked.
 */
#include "foundation/application/SafeArea.h"

#include "engine/math/Scalar.h"
#include "engine/render/Display.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/GameHooks.h"
#include "foundation/application/PlatformManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

/// The screens that an editor previews as those of phones with a notch.
bool IsNotchedScreenSize() {
    // Matches exact portrait sizes only; the same screens turned sideways do not count.
    return Display::Size() == Vec2(1125, 2436) || Display::Size() == Vec2(1242, 2688);
}

ScreenInsets InsetsOfThisDevice() {
    const PlatformKind platform = PlatformManager::Get();
    if (platform == PlatformKind::iOS || (PlatformManager::IsEditor() && IsNotchedScreenSize())) {
        return GameHooks::iosInsets();
    }
    if (platform == PlatformKind::Android && !GameHooks::isKindleDevice()) {
        return GameHooks::androidCutouts();
    }
    // No insets at all, as for a Kindle.
    return {};
}

struct Offsets {
    void Initialize() {
        const ScreenInsets insets = InsetsOfThisDevice();
        isRestricted = insets.top > 0 || insets.bottom > 0;
        if (!isRestricted) {
            return;
        }
        // Without a root the offsets stay 0 while `isRestricted` is already true, so neither can
        // be told from the other.
        const std::optional<int> rootHeight = GameHooks::uiRootHeight();
        if (!rootHeight) {
            QuexDebug::LogError(
                "UIScreenController was not ready  for SafeArea! Are you attempting to use SafeArea way too early in "
                "startup?");
        } else if (insets.screenHeight > 0) {
            // The inset's share of the screen, applied to the root's height: 100 of 2000 on a root
            // of 1000 gives 50. The insets' own unit cancels out.
            top = RoundToInt(insets.top / insets.screenHeight * static_cast<float>(*rootHeight));
            bottom = RoundToInt(insets.bottom / insets.screenHeight * static_cast<float>(*rootHeight));
        }
    }

    bool isRestricted = false;
    int top = 0;
    int bottom = 0;
};

constinit FirstUse<Offsets> offsets;

}  // namespace

int SafeArea::OFFSET_TOP() {
    return offsets->top;
}

int SafeArea::OFFSET_BOTTOM() {
    return offsets->bottom;
}

bool SafeArea::IsRestricted() {
    return offsets->isRestricted;
}

}  // namespace zemlin
