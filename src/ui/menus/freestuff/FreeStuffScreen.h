#pragma once

namespace zemlin {

/// The screen of offers that cost a video.
// TODO(menus): the screen itself, which rebuilds its offers while `updateScreen` is set
class FreeStuffScreen {
public:
    /// Set when an offer has run out, so that the screen builds its content again.
    static inline constinit bool updateScreen = false;
};

}  // namespace zemlin
