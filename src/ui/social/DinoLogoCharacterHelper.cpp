/*
 * Starts the logo's render texture whenever its object is enabled and destroys that object when it
 * is disabled, and holds a separate small component that resizes a widget.
 */
#include "ui/social/DinoLogoCharacterHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "ui/rendertextures/RenderTextureSetupBase.h"

namespace zemlin {

ENGINE_REGISTER(DinoLogoCharacterHelper);
ENGINE_REGISTER(ResizeWidgetOnLoginFB_TopRun);

void DinoLogoCharacterHelper::Describe(TypeBuilder<DinoLogoCharacterHelper>& type) {
    type.Base<Component>().Field("_dinoLogoRenderTextureSetup", &DinoLogoCharacterHelper::_dinoLogoRenderTextureSetup);
}

void DinoLogoCharacterHelper::Init(const DinoLogoPayload& payload) {
    for (const Ref<Panel>& panel : Owner().GetAll<Panel>(Reach::Subtree)) {
        // The offset adds to the current depth, so a second Init shifts again the panels that are
        // still at or below the limit.
        if (panel->Depth() <= DEEPEST_OWN_PANEL) {
            panel->SetDepth(panel->Depth() + payload.panelOffset);
        }
    }
}

void DinoLogoCharacterHelper::ActivateDinoLogoAnimation() {
    if (_dinoLogoRenderTextureSetup) {
        _dinoLogoRenderTextureSetup->Setup(std::nullopt, true);
    }
}

void DinoLogoCharacterHelper::WhenEnabled() {
    ActivateDinoLogoAnimation();
}

void DinoLogoCharacterHelper::WhenDisabled() {
    // The whole object goes, not just this component, so hiding it ends its life and a later
    // showing needs a new one.
    Destroy(Ref<Object>(&Owner()));
}

void ResizeWidgetOnLoginFB_TopRun::Describe(TypeBuilder<ResizeWidgetOnLoginFB_TopRun>& type) {
    type.Base<Component>().Field("emptyWidget", &ResizeWidgetOnLoginFB_TopRun::emptyWidget);
}

void ResizeWidgetOnLoginFB_TopRun::SetEmptyWidgetSize(int width, int height) {
    if (emptyWidget) {
        emptyWidget->SetSize(width, height);
    }
}

}  // namespace zemlin
