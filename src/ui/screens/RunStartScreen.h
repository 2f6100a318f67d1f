#pragma once

#include "foundation/UsingEngine.h"
#include "ui/UIScreen.h"

namespace zemlin {

/// A screen with a play button: the front screen and the game-over screen. Its one operation turns a tap on that
/// button into a run.
class RunStartScreen : public UIScreen {
public:
    static void Describe(TypeBuilder<RunStartScreen>& type);

    /// Bound to the play button. A tap with two fingers down starts nothing.
    void StartRun();
};

}  // namespace zemlin
