/*
 * Offers one board for free in exchange for watching a video ad, and shows that board in 3D while
 * the popup is open. Init paints the texts and colours, starts the countdown and hands the popup's
 * anchor to the model controller, which Show then relies on to place the board. Show also sets the
 * button by whether an ad is ready, and a click plays the ad only in that case. Once the ad calls
 * back, the popup is taken down, the board is unlocked and selected, and a celebration follows.
 * Hide clears the 3D screen.
 */
#include "ui/popups/BirthdayBoardPopup.h"

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "data/catalogues/Boards.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Sprite.h"
#include "foundation/time/CDateTime.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "powerups/hoverboard/BoardAbility.h"
#include "save/ownership/BoardManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/models/UIModelController.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {

ENGINE_REGISTER(BirthdayBoardPopup);

namespace {

using ModelScreen = UIModelController::ModelScreen;

// The model, the countdown, the unlock and the celebration all take the board from this one id, so
// they can't drift apart.
constexpr BoardId BIRTHDAY_BOARD = BoardId::birthdayBoard01;

// Splits a colour written as RRGGBBAA into four channels from 0 to 1. 0x69CC20FF gives red 105/255
// = 0.41, green 204/255 = 0.8, blue 32/255 = 0.13 and alpha 1. The last byte must be given:
// without it the other channels shift down by one place.
constexpr Color Hex(unsigned rgba) {
    return {static_cast<float>((rgba >> 24) & 0xFF) / 255, static_cast<float>((rgba >> 16) & 0xFF) / 255,
            static_cast<float>((rgba >> 8) & 0xFF) / 255, static_cast<float>(rgba & 0xFF) / 255};
}

constexpr Color BACKGROUND_TOP = Hex(0x69CC20FF);
constexpr Color BACKGROUND_BOTTOM = Hex(0xAFE44DFF);
constexpr Color TITLE = Hex(0x033B71FF);
constexpr Color SUBTITLE = Hex(0x1B77A8FF);
constexpr Color TIMER_CONTENT = Hex(0xFAFC8EFF);
constexpr Color TIMER_BACKGROUND = Hex(0xF14132FF);

}  // namespace

// The strings are given apart from the members, so renaming a member doesn't rename its entry.
// OnClick is reached through its entry here.
void BirthdayBoardPopup::Describe(TypeBuilder<BirthdayBoardPopup>& type) {
    type.Base<UIPopup>()
        .Field("_boardAnchor", &BirthdayBoardPopup::_boardAnchor)
        .Field("_popupTitle", &BirthdayBoardPopup::_popupTitle)
        .Field("_popupSubTitle", &BirthdayBoardPopup::_popupSubTitle)
        .Field("_popupStickerTexture", &BirthdayBoardPopup::_popupStickerTexture)
        .Field("_timerPrefab", &BirthdayBoardPopup::_timerPrefab)
        .Field("_timerContainer", &BirthdayBoardPopup::_timerContainer)
        .Field("_timerLayout", &BirthdayBoardPopup::_timerLayout)
        .Field("_labelGotoShop", &BirthdayBoardPopup::_labelGotoShop)
        .Field("_backgroundSprite", &BirthdayBoardPopup::_backgroundSprite)
        .Field("_flashSprite", &BirthdayBoardPopup::_flashSprite)
        .Field("_horizontalLayout", &BirthdayBoardPopup::_horizontalLayout)
        .Field("_buttonOverlay", &BirthdayBoardPopup::_buttonOverlay)
        .Field("_tvIcon", &BirthdayBoardPopup::_tvIcon)
        .Field("_buttonLabel", &BirthdayBoardPopup::_buttonLabel)
        .Field("_noConnectionIcon", &BirthdayBoardPopup::_noConnectionIcon)
        .Handler("OnClick", &BirthdayBoardPopup::OnClick);
}

void BirthdayBoardPopup::Init() {
    // UpdateButton leaves an active button alone, so clearing the flag lets the next Show check
    // for an ad afresh.
    _buttonActive = false;
    SetupColors();
    SetupText();
    InitializeTimer();
    // An anchor that is already registered stays; a later popup doesn't replace it.
    if (const Ref<UIModelController> models = UIModelController::Instance();
        models && _boardAnchor && !models->birthdayBoardPopupAnchor()) {
        models->SetBirthdayBoardPopupAnchor(Ref<SceneObject>(&_boardAnchor->Owner()));
    }
}

void BirthdayBoardPopup::SetupColors() {
    if (_backgroundSprite) {
        _backgroundSprite->SetHasGradient(true);
        _backgroundSprite->SetGradientTop(BACKGROUND_TOP);
        _backgroundSprite->SetGradientBottom(BACKGROUND_BOTTOM);
    }
    if (_popupTitle) {
        _popupTitle->SetColor(TITLE);
    }
    if (_popupSubTitle) {
        _popupSubTitle->SetColor(SUBTITLE);
    }
}

void BirthdayBoardPopup::SetupText() {
    if (_popupTitle) {
        // This key doesn't follow BIRTHDAY_BOARD, so offering another board needs a new key here
        // too.
        _popupTitle->SetText(Strings::Get("HOVERBOARDS_BIRTHDAY_BOARD01"));
    }
    if (_popupSubTitle) {
        _popupSubTitle->SetText(Strings::Get("UPDATE_SPECIAL_TAG_ANNIVERSARY"));
    }
}

// Without a prefab or container there is no countdown, and the layout is left unaligned as well. A
// board missing from the catalogue still gets a coloured timer, but one that isn't started.
void BirthdayBoardPopup::InitializeTimer() {
    if (!_timerPrefab || !_timerContainer) {
        return;
    }
    const Ref<SceneObject> timer = Instantiate(_timerPrefab, _timerContainer);
    _timer = timer->Get<TimerHelper>();
    if (_timer) {
        _timer->SetTimerColors(TIMER_CONTENT, TIMER_BACKGROUND);
        _timer->SetAlignment(HorizontalAlignment::Left);
        const auto& boards = Boards::boardData();
        // StartTimer takes the time left, not the end time: an expiry five hours from now passes
        // five hours.
        if (const auto found = boards.find(BIRTHDAY_BOARD); found != boards.end()) {
            // The offer ends at midnight of the device's own day.
            _timer->StartTimer(found->second.defaultExpirationTime - CDateTime::Now());
        }
    }
    // Aligned last, so that the new timer is already in its container.
    if (_timerLayout) {
        _timerLayout->Align(true);
    }
}

void BirthdayBoardPopup::Show() {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        // The screen is activated before the board is put on it.
        models->ActivateHoverboardModel(ModelScreen::BirthdayBoardPopup);
        models->ShowHoverboardMenuModel(BIRTHDAY_BOARD, ModelScreen::BirthdayBoardPopup, true, false,
                                        BoardAbility::Vanity);
    }
    UpdateButton();
}

// Works as a latch: once an ad has been found ready the button stays active until Init, even if a
// later check would find none. Until then each call checks again, so a popup first shown without
// an ad can become clickable on a later Show.
void BirthdayBoardPopup::UpdateButton() {
    if (_buttonActive) {
        return;
    }
    if (AdSystemManager::IsCached(AdLocations::BIRTHDAY_BOARD_VIDEO)) {
        _buttonActive = true;
        if (_buttonOverlay) {
            _buttonOverlay->GoToNormalState();
        }
        if (_buttonLabel) {
            _buttonLabel->SetText(Strings::Get("GET_NOW"));
        }
        SetShown(_tvIcon, true);
        SetShown(_noConnectionIcon, false);
    } else {
        if (_buttonOverlay) {
            _buttonOverlay->GoToNotAvailableState();
        }
        if (_buttonLabel) {
            _buttonLabel->SetText(Strings::Get("FREE_STUFF_NO_CONNECTION"));
        }
        SetShown(_tvIcon, false);
        SetShown(_noConnectionIcon, true);
    }
    // The label and icons have just changed, so the row is laid out again after them.
    if (_horizontalLayout) {
        _horizontalLayout->Align(true);
    }
}

void BirthdayBoardPopup::OnClick() {
    if (_buttonActive) {
        AdSystemManager::Show(AdLocations::BIRTHDAY_BOARD_VIDEO, &BirthdayBoardPopup::OnVideoWatched);
    }
}

// Handed to the ad system without an instance, so it works through static calls alone and needs
// nothing from the popup that it removes first.
void BirthdayBoardPopup::OnVideoWatched() {
    Navigation::RemovePopup(UIScreens::BIRTHDAY_BOARD_POPUP);
    BoardManager::UnlockBoard(BIRTHDAY_BOARD);
    const Shared<CelebrationReward> reward = CelebrationReward::BoardUnlock(BIRTHDAY_BOARD);
    UIModelController::SelectCurrentlyShownBoard(BIRTHDAY_BOARD);
    // The reward is added before the celebration popup is pushed, so it is already waiting when
    // that popup opens.
    RewardManager::AddRewardToUnlock(reward);
    Navigation::PushCelebrationPopup();
}

void BirthdayBoardPopup::Hide() {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ClearScreenAnchor(ModelScreen::BirthdayBoardPopup);
        models->DeactivateModelScreen(ModelScreen::BirthdayBoardPopup);
    }
}

}  // namespace zemlin
