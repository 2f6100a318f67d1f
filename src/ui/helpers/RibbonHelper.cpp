/*
 * Shows or hides a ribbon from a payload, writing the texts before the layout runs, since it has
 * to place the lines with their new contents.
 */
#include "ui/helpers/RibbonHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "ui/layout/Layout.h"

namespace zemlin {

ENGINE_REGISTER(RibbonHelper);

void RibbonHelper::Describe(TypeBuilder<RibbonHelper>& type) {
    type.Base<Component>()
        .Field("_line1", &RibbonHelper::_line1)
        .Field("_line2", &RibbonHelper::_line2)
        .Field("_line3", &RibbonHelper::_line3)
        .Field("_layout", &RibbonHelper::_layout);
}

void RibbonHelper::Setup(const RibbonPayload& payload) {
    Owner().SetActive(payload.shouldShow);
    if (!payload.shouldShow) {
        return;
    }
    // The pairs hold references, not copies, into this component and the payload; both outlive the
    // loop. An empty line is still written, which clears older text.
    const std::pair<const Ref<Label>&, const std::string&> lines[] = {
        {_line1, payload.line1}, {_line2, payload.line2}, {_line3, payload.line3}};
    for (const auto& [label, text] : lines) {
        if (label) {
            label->SetText(text);
        }
    }
    if (_layout) {
        _layout->Align();
    }
}

}  // namespace zemlin
