#include "ui/adjusters/PanelDepthCorrector.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Panel.h"

namespace zemlin {

ENGINE_REGISTER(PanelDepthCorrector);

void PanelDepthCorrector::Describe(TypeBuilder<PanelDepthCorrector>& type) {
    type.Base<Component>()
        .Field("_targetPanel", &PanelDepthCorrector::_targetPanel)
        .Field("_execute", &PanelDepthCorrector::_execute);
}

void PanelDepthCorrector::CorrectNow() {
    StartRoutine(CorrectNextFrame());
}

Routine PanelDepthCorrector::CorrectNextFrame() {
    co_await NextFrame();  // The parent's depth is set by the screen that opens it, within the same frame.
    if (!_targetPanel) {
        co_return;
    }
    if (const Ref<Panel> parent = _targetPanel->ParentPanel()) {
        _targetPanel->SetDepth(parent->Depth() + 1);
    }
}

}  // namespace zemlin
