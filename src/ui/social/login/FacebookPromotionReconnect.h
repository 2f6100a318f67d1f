#pragma once

#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace zemlin {

class DinoLogoCharacterHelper;

/// The bar that a log-in promotion turns into after a failed log-in: a warning, a reconnect button and the logo.
class FacebookPromotionReconnect : public Component {
public:
    static void Describe(TypeBuilder<FacebookPromotionReconnect>& type);

    struct ReconnectPayload {
        Callback<> clickedAction;
        int panelOffset = 0;  ///< Depths that the logo's panels rise above the list's.
    };

    void Init(const ReconnectPayload& payload);

    const Ref<DinoLogoCharacterHelper>& dino() const { return _dino; }

private:
    Ref<SceneObject> _loginButton;
    Ref<Label> _warningLabel;
    Ref<DinoLogoCharacterHelper> _dinoLogoPrefab;
    Ref<Widget> _modelContainer;
    Ref<DinoLogoCharacterHelper> _dino;
};

/// Places the logo under its container once and lifts its panels by `panelOffset`; answers the logo, or the one
/// already there.
Ref<DinoLogoCharacterHelper> CreateDinoLogo(const Ref<DinoLogoCharacterHelper>& made,
                                            const Ref<DinoLogoCharacterHelper>& prefab, const Ref<Widget>& container,
                                            int panelOffset);

/// Fits a promotion's widget into the screen's safe area when the screen has notches or bars to avoid.
void AnchorToSafeArea(SceneObject& promotion);

}  // namespace zemlin
