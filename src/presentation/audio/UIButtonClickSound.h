#pragma once

#include "engine/runtime/Random.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "presentation/audio/AudioClipInfo.h"

namespace engine {
class SoundSource;
}

namespace zemlin {

/// The one sound that every button of the interface makes when it clicks, heard only while the sound effects are on.
/// A button that is not available makes none, since it never clicks.
///
/// It plays on a source of its own, with a generator of its own for the small changes of volume and pitch, so that
/// tapping through the menus draws nothing from the streams that lay the track.
class UIButtonClickSound : public Component {
public:
    static void Describe(TypeBuilder<UIButtonClickSound>& type);

    Ref<SoundSource> _source;
    AudioClipInfo _clickSound;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void ButtonClicked();

    RandomStream _variation{0x7A95};
};

}  // namespace zemlin
