/*
 * Runs a popup with two reward boxes as a small state machine: both boxes, or either one alone. A
 * table gives each state its visible boxes, padding and position, and SwitchToState applies it.
 * The boxes report clicks, which go to analytics, and given items, which move the popup on to the
 * remaining box or close it. Closing returns the state to Default, so the state must be read for
 * analytics before that.
 */
#include "ui/popups/welcomeback/WelcomeBackRewardPopup.h"

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "analytics/Flurry.h"
#include "data/globals/Globals.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"
#include "meta/rewards/WelcomeBackRewardItemPayload.h"
#include "ui/layout/VerticalLayout.h"
#include "ui/popups/welcomeback/BonusOfferBox.h"
#include "ui/popups/welcomeback/WelcomeBackBox.h"

namespace zemlin {

ENGINE_REGISTER(WelcomeBackRewardPopup);

namespace {

/// What each state shows, and where.
struct StateLayout {
    WelcomeBackRewardPopupState state;
    bool welcomeBackBoxShown;
    bool bonusOfferBoxShown;
    int bottomPadding;
    float contentY;
};

// Each state needs exactly one entry. A state without one would still be stored, but the boxes,
// padding and position would stay as they were.
constexpr StateLayout STATE_LAYOUTS[] = {
    {WelcomeBackRewardPopupState::Default, true, true, WelcomeBackRewardPopup::DEFAULT_BOTTOM_PADDING,
     WelcomeBackRewardPopup::DEFAULT_POPUP_Y_POSITION},
    {WelcomeBackRewardPopupState::OnlyWelcomeBackBoxShown, true, false,
     WelcomeBackRewardPopup::WELCOME_BACK_BOX_BOTTOM_PADDING, WelcomeBackRewardPopup::CENTER_POPUP_Y_POSITION},
    {WelcomeBackRewardPopupState::OnlyBonusOfferBoxShown, false, true,
     WelcomeBackRewardPopup::BONUS_OFFER_BOX_BOTTOM_PADDING, WelcomeBackRewardPopup::CENTER_POPUP_Y_POSITION},
};

}  // namespace

void WelcomeBackRewardPopup::Describe(TypeBuilder<WelcomeBackRewardPopup>& type) {
    type.Base<UIPopup>()
        .Field("_content", &WelcomeBackRewardPopup::_content)
        .Field("_contentLayout", &WelcomeBackRewardPopup::_contentLayout)
        .Field("_welcomeBackBox", &WelcomeBackRewardPopup::_welcomeBackBox)
        .Field("_bonusOfferBox", &WelcomeBackRewardPopup::_bonusOfferBox)
        .Field("_bottomPadding", &WelcomeBackRewardPopup::_bottomPadding)
        .Field("_widgetsToUpdateOnSizeChange", &WelcomeBackRewardPopup::_widgetsToUpdateOnSizeChange)
        .Handler("OnCloseButtonClicked", &WelcomeBackRewardPopup::OnCloseButtonClicked);
}

// The boxes call back into this object, so each Add here needs its matching Remove in
// WhenDestroyed.
void WelcomeBackRewardPopup::Init() {
    if (_welcomeBackBox) {
        _welcomeBackBox->OnItemGiven.Add(this, &WelcomeBackRewardPopup::OnWelcomeBackItemGiven);
        _welcomeBackBox->OnButtonClicked.Add(this, &WelcomeBackRewardPopup::OnWelcomeBackButtonClicked);
    }
    if (_bonusOfferBox) {
        _bonusOfferBox->OnItemGiven.Add(this, &WelcomeBackRewardPopup::OnBonusOfferGiven);
        _bonusOfferBox->OnButtonClicked.Add(this, &WelcomeBackRewardPopup::OnBonusOfferButtonClicked);
    }
}

void WelcomeBackRewardPopup::WhenDestroyed() {
    if (_welcomeBackBox) {
        _welcomeBackBox->OnItemGiven.Remove(this, &WelcomeBackRewardPopup::OnWelcomeBackItemGiven);
        _welcomeBackBox->OnButtonClicked.Remove(this, &WelcomeBackRewardPopup::OnWelcomeBackButtonClicked);
    }
    if (_bonusOfferBox) {
        _bonusOfferBox->OnItemGiven.Remove(this, &WelcomeBackRewardPopup::OnBonusOfferGiven);
        _bonusOfferBox->OnButtonClicked.Remove(this, &WelcomeBackRewardPopup::OnBonusOfferButtonClicked);
    }
}

void WelcomeBackRewardPopup::Show() {
    // The debug state replaces the current one each time the popup shows, not just the first time.
    if (Globals::DEBUG_WELCOME_BACK_REWARD_POPUP_ENABLED) {
        _currentState = Globals::DEBUG_WELCOME_BACK_REWARD_DEBUG_STATE;
    }
    SwitchToState(_currentState);
}

void WelcomeBackRewardPopup::SwitchToState(PopupState state) {
    _currentState = state;
    for (const StateLayout& layout : STATE_LAYOUTS) {
        if (layout.state != state) {
            continue;
        }
        if (_welcomeBackBox) {
            layout.welcomeBackBoxShown ? _welcomeBackBox->Show() : _welcomeBackBox->Hide();
        }
        if (_bonusOfferBox) {
            // Show on the bonus box also draws a new item. When the welcome back reward is taken
            // first, the bonus that remains is therefore drawn again.
            layout.bonusOfferBoxShown ? _bonusOfferBox->Show() : _bonusOfferBox->Hide();
        }
        if (_bottomPadding) {
            _bottomPadding->SetHeight(layout.bottomPadding);
        }
        SetContentY(layout.contentY);
    }
    // Comes after the boxes and padding have changed, because the layout and anchors are computed
    // from them.
    UpdatePopupWidgets();
}

// Aligns the content first, then updates the widgets that follow its size, and fits the popup to
// the screen last.
void WelcomeBackRewardPopup::UpdatePopupWidgets() {
    if (_contentLayout) {
        _contentLayout->Align();
    }
    for (const Ref<Widget>& widget : _widgetsToUpdateOnSizeChange) {
        if (widget) {
            widget->UpdateAnchors();
        }
    }
    if (isActive()) {
        FitToScreen(*this);  // A box more or less changes the body's height.
    }
}

void WelcomeBackRewardPopup::ResetToDefaultPosition() {
    SetContentY(DEFAULT_POPUP_Y_POSITION);
}

void WelcomeBackRewardPopup::CenterPopup() {
    SetContentY(CENTER_POPUP_Y_POSITION);
}

void WelcomeBackRewardPopup::SetContentY(float y) {
    if (!_content) {
        return;
    }
    // Changes y alone; x and z keep their values.
    Vec3 position = _content->LocalPosition();
    position.y = y;
    _content->SetLocalPosition(position);
}

bool WelcomeBackRewardPopup::OnlyOneBoxShown() const {
    return _currentState == PopupState::OnlyWelcomeBackBoxShown || _currentState == PopupState::OnlyBonusOfferBoxShown;
}

// From Default, taking this reward leaves the bonus box alone; taking the bonus after that finds a
// single box and closes the popup. OnBonusOfferGiven does the same the other way round.
void WelcomeBackRewardPopup::OnWelcomeBackItemGiven() {
    if (OnlyOneBoxShown()) {
        ClosePopup();
    } else {
        SwitchToState(PopupState::OnlyBonusOfferBoxShown);
    }
}

void WelcomeBackRewardPopup::OnBonusOfferGiven() {
    if (OnlyOneBoxShown()) {
        ClosePopup();
    } else {
        SwitchToState(PopupState::OnlyWelcomeBackBoxShown);
    }
}

void WelcomeBackRewardPopup::ClosePopup() {
    UIPopup::ClosePopup();
    // Without this reset, the next Show would start with the single box that was left.
    _currentState = PopupState::Default;
}

void WelcomeBackRewardPopup::OnCloseButtonClicked() {
    // Must come before ClosePopup, which sets the state to Default; the event would then list both
    // offers even if one was already taken.
    SendAnalytics(RESULT_CLOSED);
    ClosePopup();
}

// Reports the click itself, whether or not the item is given afterwards. The text comes from the
// box, so the payload is not needed.
void WelcomeBackRewardPopup::OnWelcomeBackButtonClicked(WelcomeBackRewardItemPayload& /*buttonPayload*/) {
    if (_welcomeBackBox) {
        SendAnalytics(_welcomeBackBox->GetWelcomeBackItemDescription());
    }
}

void WelcomeBackRewardPopup::OnBonusOfferButtonClicked(WelcomeBackRewardItemPayload& buttonPayload) {
    // A free bonus item goes without a word here.
    if (buttonPayload.requiresWatchingAdForItem && _bonusOfferBox) {
        SendAnalytics(_bonusOfferBox->GetBonusOfferAdItemDescription());
    }
}

// Describes both offers and then replaces the one whose box is hidden in the current state. A
// missing box gives an empty text unless the state marks it as not available.
std::string WelcomeBackRewardPopup::GetAdOptionsAvailable() const {
    std::string bonus = _bonusOfferBox ? _bonusOfferBox->GetBonusOfferAdItemDescription() : "";
    std::string welcomeBack = _welcomeBackBox ? _welcomeBackBox->GetWelcomeBackItemDescription() : "";
    if (_currentState == PopupState::OnlyBonusOfferBoxShown) {
        welcomeBack = AD_OPTIONS_NOT_AVAILABLE_VALUE;
    } else if (_currentState == PopupState::OnlyWelcomeBackBoxShown) {
        bonus = AD_OPTIONS_NOT_AVAILABLE_VALUE;
    }
    // The bonus goes first and the welcome back reward second, and the format has to expect them
    // in that order.
    return Format(AD_OPTIONS_FORMAT, bonus, welcomeBack);
}

void WelcomeBackRewardPopup::SendAnalytics(const std::string& result) const {
    // HasAd tells whether a video is cached at the moment of sending, not when the popup opened.
    Flurry::LogEventWithSeveralParameters(
        Flurry::EVENT_WELCOME_BACK_POPUP,
        Flurry::Parameters{{"HasAd", AdSystemManager::IsCached(AdLocations::WELCOME_BACK_VIDEOS) ? "True" : "False"},
                           {"AdOptions", GetAdOptionsAvailable()},
                           {"Result", result}});
}

}  // namespace zemlin
