/*
 * Sets up the whole bar in one call to Init: the bar is fitted to the safe area, the button and
 * the warning are filled in, and the logo is made under its container. A missing button, logo
 * template or container leaves its step out. The logo is kept between calls: Init passes the
 * stored one back to CreateDinoLogo, so a second Init renews the button and the warning without
 * adding a second logo.
 */
#include "ui/social/login/FacebookPromotionReconnect.h"

#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "foundation/application/SafeArea.h"
#include "ui/helpers/IfSet.h"
#include "ui/social/DinoLogoCharacterHelper.h"
#include "ui/social/login/FriendsLoginFBButton.h"

namespace zemlin {

ENGINE_REGISTER(FacebookPromotionReconnect);

void FacebookPromotionReconnect::Describe(TypeBuilder<FacebookPromotionReconnect>& type) {
    type.Base<Component>()
        .Field("_loginButton", &FacebookPromotionReconnect::_loginButton)
        .Field("_warningLabel", &FacebookPromotionReconnect::_warningLabel)
        .Field("_dinoLogoPrefab", &FacebookPromotionReconnect::_dinoLogoPrefab)
        .Field("_modelContainer", &FacebookPromotionReconnect::_modelContainer);
}

void FacebookPromotionReconnect::Init(const ReconnectPayload& payload) {
    AnchorToSafeArea(Owner());
    // Without a reconnect action the button reads "Reconnect" and, should this try fail too, offers itself again.
    if (const Ref<FriendsLoginFBButton> button =
            _loginButton ? _loginButton->Get<FriendsLoginFBButton>() : Ref<FriendsLoginFBButton>()) {
        button->Init(payload.clickedAction, true, true, false, {});
    }
    SetText(_warningLabel, Strings::Get(StringID::FACEBOOK_PROMOTION_RECONNECT_WARNING));
    _dino = CreateDinoLogo(_dino, _dinoLogoPrefab, _modelContainer, payload.panelOffset);
}

// The result is null when nothing was made before and the template or the container is missing, so
// a later call can still succeed. An existing logo comes back untouched: made with an offset of
// 20, it keeps 20 even if the next call asks for 30.
Ref<DinoLogoCharacterHelper> CreateDinoLogo(const Ref<DinoLogoCharacterHelper>& made,
                                            const Ref<DinoLogoCharacterHelper>& prefab, const Ref<Widget>& container,
                                            int panelOffset) {
    if (made || !prefab || !container) {
        return made;
    }
    const Ref<DinoLogoCharacterHelper> dino = Instantiate(prefab, Ref<Transform>(&container->Node()));
    // Resets the local pose, so that the logo sits exactly on its container whatever pose the
    // template was saved with.
    dino->Node().SetLocalPosition(Vec3(0));
    dino->Node().SetLocalRotation(Quat(1, 0, 0, 0));
    dino->Node().SetLocalScale(Vec3(1));
    dino->Init({panelOffset});
    return dino;
}

void AnchorToSafeArea(SceneObject& promotion) {
    if (!SafeArea::IsRestricted()) {
        return;
    }
    if (const Ref<Widget> widget = promotion.Get<Widget>()) {
        widget->UpdateAnchors();
    }
}

}  // namespace zemlin
