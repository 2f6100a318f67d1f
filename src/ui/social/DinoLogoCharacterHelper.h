#pragma once

#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Widget;
}  // namespace engine

namespace zemlin {

class RenderTextureSetupBase;

/// The character that stands in the social-network log-in promotions, drawn into the promotion through a render
/// texture. It lives as long as it is shown: hiding it destroys it.
class DinoLogoCharacterHelper : public Component {
public:
    static void Describe(TypeBuilder<DinoLogoCharacterHelper>& type);

    struct DinoLogoPayload {
        int panelOffset = 0;  ///< Added to the depths of the logo's own panels.
    };

    /// Lifts the logo's panels above those of the promotion that holds it. Panels deeper than
    /// `DEEPEST_OWN_PANEL` already stand above everything and stay where they are.
    void Init(const DinoLogoPayload& payload);
    /// Shows the character again; the logo's template may call it.
    void ActivateDinoLogoAnimation();

    static constexpr int DEEPEST_OWN_PANEL = 99;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Shared<RenderTextureSetupBase> _dinoLogoRenderTextureSetup;
};

/// Sizes an empty widget that a log-in promotion's template lays out around.
class ResizeWidgetOnLoginFB_TopRun : public Component {
public:
    static void Describe(TypeBuilder<ResizeWidgetOnLoginFB_TopRun>& type);

    void SetEmptyWidgetSize(int width, int height);

    Ref<Widget> emptyWidget;
};

}  // namespace zemlin
