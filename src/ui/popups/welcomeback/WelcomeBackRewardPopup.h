#pragma once

// "WelcomeBackRewardPopup" greets a player back after a long time away with two boxes: the welcome-back reward, taken
// for a video, and a bonus item, taken once for free or four times over for a video. One item may be taken from each
// box; the box taken from goes away and the popup closes after the second.

#include <string>
#include <vector>

#include "ui/popups/UIPopup.h"
#include "ui/popups/welcomeback/WelcomeBackRewardPopupState.h"

namespace engine {
class Widget;
}  // namespace engine

namespace zemlin {

class BonusOfferBox;
class VerticalLayout;
class WelcomeBackBox;
class WelcomeBackRewardItemPayload;

class WelcomeBackRewardPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<WelcomeBackRewardPopup>& type);

    using PopupState = WelcomeBackRewardPopupState;

    static constexpr int WELCOME_BACK_BOX_BOTTOM_PADDING = 4;
    static constexpr int BONUS_OFFER_BOX_BOTTOM_PADDING = 2;
    static constexpr int DEFAULT_BOTTOM_PADDING = 2;
    /// Units. With both boxes the popup is tall, and this keeps it clear of the top bar.
    static constexpr float DEFAULT_POPUP_Y_POSITION = -14.8f;
    static constexpr float CENTER_POPUP_Y_POSITION = 0;
    static constexpr char AD_OPTIONS_FORMAT[] = "{0};{1}";
    /// Stands in "AdOptions" for the box that is no longer shown.
    static constexpr char AD_OPTIONS_NOT_AVAILABLE_VALUE[] = "-1";
    static constexpr char RESULT_CLOSED[] = "Closed";

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    void ClosePopup() override;

    void SwitchToState(PopupState state);
    PopupState currentState() const { return _currentState; }

    void OnCloseButtonClicked();
    void OnWelcomeBackItemGiven();
    void OnWelcomeBackButtonClicked(WelcomeBackRewardItemPayload& buttonPayload);
    void OnBonusOfferGiven();
    void OnBonusOfferButtonClicked(WelcomeBackRewardItemPayload& buttonPayload);

    /// The video options still offered, bonus first: "4000 coins;3 keys".
    std::string GetAdOptionsAvailable() const;
    void UpdatePopupWidgets();
    void ResetToDefaultPosition();
    void CenterPopup();

private:
    void WhenDestroyed() override;

    bool OnlyOneBoxShown() const;
    void SetContentY(float y);
    void SendAnalytics(const std::string& result) const;

    Ref<Transform> _content;
    Ref<VerticalLayout> _contentLayout;
    Ref<WelcomeBackBox> _welcomeBackBox;
    Ref<BonusOfferBox> _bonusOfferBox;
    Ref<Widget> _bottomPadding;
    std::vector<Ref<Widget>> _widgetsToUpdateOnSizeChange;
    PopupState _currentState = PopupState::Default;
};

}  // namespace zemlin
