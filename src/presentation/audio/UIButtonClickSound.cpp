/*
 * Listens to the click event that all buttons share while the component is enabled, and answers
 * each click by playing one clip at a slightly random volume and pitch.
 */
#include "presentation/audio/UIButtonClickSound.h"

#include "engine/audio/SoundSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/input/Button.h"
#include "save/facades/PreferencesSave.h"

namespace zemlin {

ENGINE_REGISTER(UIButtonClickSound);

void UIButtonClickSound::Describe(TypeBuilder<UIButtonClickSound>& type) {
    type.Base<Component>()
        .Field("_source", &UIButtonClickSound::_source)
        .Field("_clickSound", &UIButtonClickSound::_clickSound);
}

void UIButtonClickSound::WhenEnabled() {
    Button::OnAnyClick.Add(this, &UIButtonClickSound::ButtonClicked);
}

void UIButtonClickSound::WhenDisabled() {
    Button::OnAnyClick.Remove(this, &UIButtonClickSound::ButtonClicked);
}

void UIButtonClickSound::ButtonClicked() {
    // The preference is read at every click, so switching the sound effects off takes hold at the
    // next one, with no need to subscribe again.
    if (!_source || !_clickSound.Clip || !PreferencesSave::soundEffectsEnabled()) {
        return;
    }
    _source->SetClip(_clickSound.Clip);
    _source->SetVolume(_variation.Between(_clickSound.minVolume, _clickSound.maxVolume));
    _source->SetPitch(_variation.Between(_clickSound.minPitch, _clickSound.maxPitch));
    _source->Play();
}

}  // namespace zemlin
