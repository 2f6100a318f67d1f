#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Marks the play button of a screen that starts runs. It does nothing itself: the button's click is bound to
/// `RunStartScreen::StartRun`.
class UIStartGameButton : public Component {
public:
    static void Describe(TypeBuilder<UIStartGameButton>& type);
};

}  // namespace zemlin
