#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "presentation/audio/AudioClipInfo.h"

namespace zemlin {

/// The one sound that every button of the interface makes when it is clicked, through the game's pool of voices, so
/// that the sound options silence it with the rest. A button that is not available makes none, since it never clicks.
class UIButtonClickSound : public Component {
public:
    static void Describe(TypeBuilder<UIButtonClickSound>& type);

    AudioClipInfo _clickSound;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void ButtonClicked();
};

}  // namespace zemlin
