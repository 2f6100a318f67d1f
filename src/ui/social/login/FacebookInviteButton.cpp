/*
 * Shows the recommend text whenever the button is enabled. A click recommends the game or, for a
 * logged-out player, starts a log-in whose result goes to the navigation.
 */
#include "ui/social/login/FacebookInviteButton.h"

#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Label.h"
#include "social/SocialManager.h"
#include "ui/Navigation.h"
#include "ui/helpers/IfSet.h"

namespace zemlin {

ENGINE_REGISTER(FacebookInviteButton);

void FacebookInviteButton::Describe(TypeBuilder<FacebookInviteButton>& type) {
    type.Base<Component>().Field("_recommendLabel", &FacebookInviteButton::_recommendLabel);
}

void FacebookInviteButton::WhenEnabled() {
    SetText(_recommendLabel, Strings::Get(StringID::FACEBOOK_RECOMMEND_BUTTON_TEXT));
}

void FacebookInviteButton::OnClick() {
    const Ref<SocialManager> social = SocialManager::instance();
    if (!social) {
        return;
    }
    if (social->facebookIsLoggedIn()) {
        social->RecommendAppFacebook();
    } else {
        // The handler is static, so the answer does not depend on this button still being there.
        // It only reports the result: recommending the game then takes another click.
        social->FacebookLogin(&FacebookInviteButton::CountLogIn);
    }
}

void FacebookInviteButton::CountLogIn(bool loggedIn) {
    Navigation::FacebookLogIn(loggedIn);
}

}  // namespace zemlin
