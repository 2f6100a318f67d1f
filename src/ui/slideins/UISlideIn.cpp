#include "ui/slideins/UISlideIn.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/UIScreenController.h"

namespace zemlin {

void UISlideIn::Describe(TypeBuilder<UISlideIn>& type) {
    type.Base<Component>();
}

void UISlideIn::SetupSlideIn(const SlideIn& /*slideIn*/) {
    // TODO(ui): slide in, stay 3 s of real time, slide out, and report back 1 s later
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->ReadyForNextSlide();
    }
}

Routine UISlideIn::PreloadSlideIn() {
    co_return;
}

}  // namespace zemlin
