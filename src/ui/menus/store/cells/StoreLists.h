#pragma once

#include <string_view>

#include "foundation/UsingEngine.h"

namespace engine {
class Panel;
class SceneObject;
}  // namespace engine

namespace zemlin {

/// What the lists of the store and the boosts share.
class StoreLists {
public:
    static constexpr int SPACER_WIDTH = 100;  ///< Units; a spacer only takes room down the list.

    /// An empty row of that height, last under the parent.
    static void AddSpacer(SceneObject& parent, int height);
    /// Keeps a list clear of the screen's cut-outs: its clip gives up the safe area's top and bottom offsets.
    static void FitToSafeArea(Panel& panel);
    static void PushPopup(std::string_view name);
    static void PushCelebrationPopup();
};

}  // namespace zemlin
