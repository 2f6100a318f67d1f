#pragma once

namespace zemlin {

/// Slides in a warning when the player's tournament is about to end.
class TopRunNotificationSlideInManager {
public:
    // TODO(tournaments): follow the tournament's end
    static void Init() {}
};

}  // namespace zemlin
