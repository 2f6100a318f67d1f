/*
 * Ties the inherited tournament screen to the enabling and disabling of its object. The first
 * enable runs Init, and every enable then calls Show and subscribes to the popup events; disabling
 * calls Hide and drops both subscriptions. GainFocus therefore follows the last popup's closing
 * only while the tab is enabled.
 */
#include "ui/tournaments/GameOverTopRunContent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "ui/UIScreenEvents.h"
#include "ui/social/login/FacebookLoginPromotion.h"

namespace zemlin {

ENGINE_REGISTER(GameOverTopRunContent);

void GameOverTopRunContent::Describe(TypeBuilder<GameOverTopRunContent>& type) {
    type.Base<TopRunOnlineScreen>();
}

int GameOverTopRunContent::ListBottomAbovePromotion(int promotionHeight) const {
    // The promotion's bottom offset is added to its height: 120 with an offset of 10 gives 130.
    // Without a promotion widget the height stands alone.
    const Ref<Widget> promotion = _facebookLoginContent ? _facebookLoginContent->Owner().Get<Widget>() : nullptr;
    return promotionHeight + (promotion ? promotion->AnchorAt(Edge::Bottom).offset : 0);
}

void GameOverTopRunContent::WhenEnabled() {
    if (!_hasInitialised) {
        _hasInitialised = true;
        Init();
    }
    Show();
    UIScreenEvents::OnPopupShown.Add(this, &GameOverTopRunContent::OnPopupShown);
    UIScreenEvents::OnLastPopupClosed.Add(this, &GameOverTopRunContent::OnLastPopupClosed);
}

void GameOverTopRunContent::WhenDisabled() {
    Hide();
    UIScreenEvents::OnPopupShown.Remove(this, &GameOverTopRunContent::OnPopupShown);
    UIScreenEvents::OnLastPopupClosed.Remove(this, &GameOverTopRunContent::OnLastPopupClosed);
}

void GameOverTopRunContent::OnPopupShown(const std::string& /*popupName*/) {
    _alreadyShowingPopup = true;
}

void GameOverTopRunContent::OnLastPopupClosed() {
    _alreadyShowingPopup = false;
    GainFocus();  // After a paid tournament reward: the list again, then the new medal.
}

}  // namespace zemlin
