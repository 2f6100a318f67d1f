#include "presentation/audio/UIButtonClickSound.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/input/Button.h"
#include "presentation/audio/So.h"

namespace zemlin {

ENGINE_REGISTER(UIButtonClickSound);

void UIButtonClickSound::Describe(TypeBuilder<UIButtonClickSound>& type) {
    type.Base<Component>().Field("_clickSound", &UIButtonClickSound::_clickSound);
}

void UIButtonClickSound::WhenEnabled() {
    Button::OnAnyClick.Add(this, &UIButtonClickSound::ButtonClicked);
}

void UIButtonClickSound::WhenDisabled() {
    Button::OnAnyClick.Remove(this, &UIButtonClickSound::ButtonClicked);
}

void UIButtonClickSound::ButtonClicked() {
    if (So::Instance) {
        So::Instance->playSound(_clickSound);
    }
}

}  // namespace zemlin
