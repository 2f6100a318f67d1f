#pragma once

// Tells the player how many coins or keys a purchase lacks. Outside a run, when coins are missing, it can offer a
// video that pays coins, and it lowers the missing amount by what the video paid. Closing it with OK or cancel, or in
// any way but a paid video, tells the revive rules that no keys came, so that a revive that waited for keys ends the
// run.

#include <optional>
#include <string>

#include "engine/reflect/Enum.h"
#include "save/facades/ItemType.h"
#include "ui/popups/NotEnoughCurrencyPopupData.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Panel;
class Widget;
}  // namespace engine

namespace zemlin {

class TableLayout;
class VerticalLayout;

class NotEnoughCurrencyPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<NotEnoughCurrencyPopup>& type);

    ENGINE_NESTED_ENUM(PopupClosingAction, None, Cancel, Ok, VideoCoins);

    static constexpr char POPUP_NAME[] = "NotEnoughCurrencyPopup";
    static constexpr char STANDARD_VIDEO_REWARD[] = "-1";
    static constexpr char VIDEO_AVAIL_YES[] = "Yes";
    static constexpr char VIDEO_AVAIL_FAIL[] = "No_caching_failed";
    static constexpr char VIDEO_AVAIL_NO_TRY[] = "No_caching_not_attempted";
    static constexpr char BUTTON_NAME_CLOSE[] = "Closed";
    static constexpr char BUTTON_NAME_VIDEO[] = "Video";
    static constexpr char BUTTON_NO_COOLDOWN[] = "No Cooldown";
    static constexpr char BUTTON_COOLDOWN[] = "Cooldown_{0}_watched";

    /// Asks for the popup, in front of the one that is shown, for what `price` lacks of the balance of `currency`
    /// (`ItemType::Coins` or `ItemType::Keys`). Does nothing without a screen controller.
    static void RequestPopup(int price, ItemType currency);

    /// The pending or shown request; none once the popup has closed.
    static inline constinit std::optional<NotEnoughCurrencyPopupData> popupData;

    float screenOffset() const override { return isInRun() ? 0 : DEFAULT_OFFSET_POPUP; }
    bool ShouldShowTopBar() const override { return !isInRun(); }
    void Show() override;
    void Hide() override;
    void BackButtonPressed() override;
    std::string GetFlurryName() const override { return "NotEnoughCurencyPopup"; }

    void OnOkClicked();
    void OnCancelClicked();
    /// The note under the OK, outside a run: closes as the OK does, then shows the store.
    void OnStoreClicked();

    /// A run is on and its screen is on top.
    static bool isInRun();
    /// The coins still missing after a video; 0 when none was watched.
    int newCoinPrice() const { return _newCoinPrice; }

private:
    void RefreshContent();
    void BuildOfferArea();
    void BuildNoticeArea();
    void UpdateCoinsForAdButton();
    void RaisePanelDepths();
    static bool CoinsVideoOffered();
    void CentreRow(Transform& grid) const;
    void PlayCoinsVideo();
    void OnCoinsVideoWatched();
    std::string CooldownStep() const;
    void SendClosingEvent();
    void Close(PopupClosingAction action);

    Ref<Panel> _popupPanel;
    Ref<Label> _popupTitle;
    Ref<Label> _popupDescription;
    Ref<SceneObject> _uiContentCoins;
    Ref<SceneObject> _uiContentKeys;
    Ref<VerticalLayout> _contentVerticalLayout;
    Ref<SceneObject> _dynamicContentRoot;
    Ref<VerticalLayout> _dynamicContentVerticalLayout;
    Ref<SceneObject> _smallContainerLayoutPrefab;
    Ref<SceneObject> _purchaseContainerPrefab;
    Ref<SceneObject> _okButtonPrefab;
    Ref<SceneObject> _buyMoreInStoreLabelPrefab;
    Ref<SceneObject> _emptySpaceAboveDynamicContent;
    Ref<Widget> _bgOutline;
    Ref<Widget> _closeButton;
    Ref<SceneObject> _coinsForAdButton;

    PopupClosingAction _closingAction = PopupClosingAction::None;
    Ref<SceneObject> _smallContainerLayoutInstance;
    int _newCoinPrice = 0;
    std::string _flurryVideoAvailable;
    std::string _flurryButtonName;
    std::string _flurryVideoReward;
    std::string _flurryCooldownStep;
    bool _panelDepthHasBeenSet = false;
};

}  // namespace zemlin
