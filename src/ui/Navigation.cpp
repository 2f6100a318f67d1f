/*
 * Passes the game's calls on to the loaded screen controller, which is looked up anew for each
 * call, so that callers need neither hold it nor test for it. Orders go through `WithController`
 * and questions through `AskController`; without a controller the first drops the order and the
 * second gives a fixed answer. Nothing is stored here, so a dropped order is not made up for when
 * a controller loads later. A few calls go straight to static functions of the controller class,
 * and so run whether or not one is loaded.
 */
#include "ui/Navigation.h"

#include "ui/UIMessageHelper.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"

namespace zemlin {

namespace {

/// Does nothing while no controller is loaded, as before the interface comes up and after it is gone.
template <typename Call>
void WithController(Call call) {
    // The reference is held in a local for the length of the call. `call` runs before this returns
    // and is not kept, which is why the lambdas below may capture their parameters by reference.
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        call(*screens);
    }
}

/// The controller's answer, or `otherwise` while none is loaded.
template <typename Answer, typename Ask>
Answer AskController(Answer otherwise, Ask ask) {
    // `Answer` is deduced from the fallback, so each caller passes a value of the exact type it
    // returns, such as `std::string()`. A caller cannot tell the fallback from the same answer
    // given by a loaded controller.
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    return screens ? ask(*screens) : otherwise;
}

}  // namespace

bool Navigation::IsInstanced() {
    // Static on the controller class, so it does not go through the lookup of the helpers above.
    return UIScreenController::IsInstanced();
}

void Navigation::PushScreen(std::string_view screenName) {
    // `UIScreen::BackButtonPressed` comes this way too, so a back press without a controller does
    // nothing.
    WithController([&](UIScreenController& screens) { screens.PushScreen(screenName); });
}

void Navigation::SwitchScreen(std::string_view screenName) {
    WithController([&](UIScreenController& screens) { screens.SwitchScreen(screenName); });
}

void Navigation::HideScreen(std::string_view screenName) {
    WithController([&](UIScreenController& screens) { screens.HideScreen(screenName); });
}

void Navigation::BackToPreviousScreen() {
    WithController([&](UIScreenController& screens) { screens.BackToPreviousScreen(); });
}

void Navigation::GameOverTriggered() {
    WithController([&](UIScreenController& screens) { screens.GameOverTriggered(); });
}

void Navigation::GoToMainMenuFromGame(Ref<SceneObject> sender) {
    WithController([&](UIScreenController& screens) { screens.GoToMainMenuFromGame(sender); });
}

void Navigation::ShowStore() {
    WithController([&](UIScreenController& screens) { screens.ShowStore(); });
}

void Navigation::ShowMainMenu() {
    WithController([&](UIScreenController& screens) { screens.ShowMainMenu(); });
}

std::optional<std::string> Navigation::GetTopScreenName() {
    // The empty optional covers two cases alike: no controller, and a controller whose stack is
    // empty.
    return AskController(std::optional<std::string>(), [](UIScreenController& s) { return s.GetTopScreenName(); });
}

std::string Navigation::GetTopScreenFlurryName() {
    return AskController(std::string(), [](UIScreenController& s) { return s.GetTopScreenFlurryName(); });
}

bool Navigation::IsScreenOnTop(std::string_view screenName) {
    // Compares an optional with a name: when there is no top screen the result is false for
    // whatever name is asked, even an empty one. Otherwise the whole name must match, including
    // case.
    return GetTopScreenName() == screenName;
}

bool Navigation::IsIngameScreenOnTop() {
    return IsScreenOnTop(UIScreens::INGAME_SCREEN);
}

Ref<SceneObject> Navigation::GetScreenFromCache(std::string_view screenName) {
    return AskController(Ref<SceneObject>(), [&](UIScreenController& s) { return s.GetScreenFromCache(screenName); });
}

int Navigation::GetAmountOfCachedScreens() {
    // Zero means either that nothing is cached or that no controller is loaded; `IsInstanced`
    // tells the two apart.
    return AskController(0, [](UIScreenController& s) { return s.GetAmountOfCachedScreens(); });
}

bool Navigation::IsApplicationFocused() {
    // The one yes-or-no question here whose fallback is true. With false, code that waits for
    // focus would take a missing controller for an application in the background.
    return AskController(true, [](UIScreenController& s) { return s.IsApplicationFocused(); });
}

bool Navigation::ShouldShowOnlineScreen() {
    // Asked of the class and not of an instance, so no fallback is chosen here.
    return UIScreenController::ShouldShowOnlineScreen();
}

void Navigation::FacebookLogIn(bool loggedIn) {
    WithController([&](UIScreenController& screens) { screens.FacebookLogIn(loggedIn); });
}

void Navigation::QueuePopup(std::string_view popupName) {
    WithController([&](UIScreenController& screens) { screens.QueuePopup(popupName); });
}

void Navigation::PushPopup(std::string_view popupName) {
    WithController([&](UIScreenController& screens) { screens.PushPopup(popupName); });
}

void Navigation::ClosePopup() {
    WithController([&](UIScreenController& screens) { screens.ClosePopup(); });
}

void Navigation::RemovePopup(std::string_view popupName) {
    WithController([&](UIScreenController& screens) { screens.RemovePopup(popupName); });
}

void Navigation::CloseActivePopups(std::string_view popupToStopAt) {
    WithController([&](UIScreenController& screens) { screens.CloseActivePopups(popupToStopAt); });
}

void Navigation::CloseAllPopups() {
    WithController([&](UIScreenController& screens) { screens.CloseAllPopups(); });
}

void Navigation::DebugCloseAllPopups() {
    WithController([&](UIScreenController& screens) { screens.DebugCloseAllPopups(); });
}

void Navigation::SetIgnoreLastPopupClosed(bool ignore) {
    // Sets a field of the controller directly. Set while none is loaded, the flag is lost, so it
    // has to be set after the controller is there and before the removal that it is meant for.
    WithController([&](UIScreenController& screens) { screens.ignoreLastPopupClosed = ignore; });
}

void Navigation::SetSaveAndDelayRemainingPopups(bool delay) {
    // Like the flag above, it lives in the controller and is not remembered here.
    WithController([&](UIScreenController& screens) { screens.doSaveAndDelayRemainingPopups = delay; });
}

void Navigation::RequeueDelayedPopups() {
    WithController([&](UIScreenController& screens) { screens.RequeueDelayedPopups(); });
}

void Navigation::SetJustPaidOutTopRun(bool paid) {
    WithController([&](UIScreenController& screens) { screens.justPaidOutTopRun = paid; });
}

void Navigation::PushCelebrationPopup() {
    WithController([&](UIScreenController& screens) { screens.PushCelebrationPopup(); });
}

bool Navigation::IsCelebrationPopupBlocked() {
    return UIScreenController::IsCelebrationPopupBlocked();
}

void Navigation::ShowUnlockAnimationForHoverboard(BoardId boardId, BoardAbility boardPower) {
    WithController([&](UIScreenController& screens) { screens.ShowUnlockAnimationForHoverboard(boardId, boardPower); });
}

void Navigation::PayoutCelebrationReward(Shared<CelebrationReward> reward) {
    // Returns nothing, so the caller does not learn whether a controller was there to take the
    // reward.
    WithController([&](UIScreenController& screens) { screens.PayoutCelebrationReward(reward); });
}

void Navigation::QueueFacebookPayoutPopup() {
    // Static as well: the request reaches the controller class even while no instance is loaded.
    UIScreenController::QueueFacebookPayoutPopup();
}

bool Navigation::IsShowingPopup() {
    return AskController(false, [](UIScreenController& s) { return s.isShowingPopup(); });
}

std::string Navigation::GetCurrentPopupName() {
    return AskController(std::string(), [](UIScreenController& s) { return s.GetCurrentPopupName(); });
}

bool Navigation::IsPopupInQueue(std::string_view popupName) {
    return AskController(false, [&](UIScreenController& s) { return s.IsPopupInQueue(popupName); });
}

std::vector<std::string> Navigation::PopupQueue() {
    // The lambda returns by value, so the caller gets a copy: changing it leaves the real queue
    // alone, and popups queued later do not appear in it.
    return AskController(std::vector<std::string>(), [](UIScreenController& s) { return s.popupQueue(); });
}

void Navigation::QueueSlideIn(const SlideIn& slideIn) {
    WithController([&](UIScreenController& screens) { screens.QueueSlideIn(slideIn); });
}

void Navigation::QueueErrorMessageSlidein(const std::string& message) {
    WithController([&](UIScreenController& screens) { screens.QueueErrorMessageSlidein(message); });
}

void Navigation::ReadyForNextSlide() {
    WithController([&](UIScreenController& screens) { screens.ReadyForNextSlide(); });
}

int Navigation::WaitingSlideIns() {
    return AskController(0, [](UIScreenController& s) { return s.waitingSlideIns(); });
}

void Navigation::SetCoinRewardAmount(int coins) {
    WithController([&](UIScreenController& screens) { screens.SetCoinRewardAmount(coins); });
}

void Navigation::QueueMessage(const std::string& message) {
    WithController([&](UIScreenController& screens) { screens.QueueMessage(message); });
}

void Navigation::ReadyForNextMessage() {
    // `UIMessageHelper::FadeOut` calls this as its last step, which is how one message leads to
    // the next.
    WithController([&](UIScreenController& screens) { screens.ReadyForNextMessage(); });
}

void Navigation::ShowMessage(std::string_view message, bool bigText) {
    WithController([&](UIScreenController& screens) {
        // A second condition besides the controller: the helper is a reference that may be empty,
        // and then the message is dropped. It is not queued, so a message still on display is
        // replaced at once and its fade-out starts over; `QueueMessage` is the call that waits its
        // turn.
        if (screens.messageHelper) {
            screens.messageHelper->ShowMessage(message, bigText);
        }
    });
}

void Navigation::ShowCloudSaveOverlay(const std::string& overlayText) {
    WithController([&](UIScreenController& screens) { screens.ShowCloudSaveOverlay(overlayText); });
}

void Navigation::HideCloudSaveOverlay() {
    WithController([&](UIScreenController& screens) { screens.HideCloudSaveOverlay(); });
}

void Navigation::ShowAdsOverlay() {
    WithController([&](UIScreenController& screens) { screens.ShowAdsOverlay(); });
}

void Navigation::HideAdsOverlay() {
    WithController([&](UIScreenController& screens) { screens.HideAdsOverlay(); });
}

void Navigation::ShowTransitionAdsOverlay() {
    WithController([&](UIScreenController& screens) { screens.ShowTransitionAdsOverlay(); });
}

void Navigation::ShowVideoAdsOverlay(const AdCacheSlotInfo& adCacheSlotInfo) {
    WithController([&](UIScreenController& screens) { screens.ShowVideoAdsOverlay(adCacheSlotInfo); });
}

void Navigation::ShowVideoAdsTransitionOverlay(const AdLocationInfo& adLocationInfo) {
    WithController([&](UIScreenController& screens) { screens.ShowVideoAdsTransitionOverlay(adLocationInfo); });
}

void Navigation::HideVideoAdsOverlay(bool forceHide) {
    WithController([&](UIScreenController& screens) { screens.HideVideoAdsOverlay(forceHide); });
}

bool Navigation::IsVideoAdsOverlayVisible() {
    return AskController(false, [](UIScreenController& s) { return s.IsVideoAdsOverlayVisible(); });
}

bool Navigation::IsAnyOverlayActive() {
    return AskController(false, [](UIScreenController& s) { return s.IsAnyOverlayActive(); });
}

Event<>* Navigation::OverlayManuallyClosed() {
    // The type is spelled out because `nullptr` alone would make `Answer` the type of `nullptr`.
    // The pointer leads into the controller itself, so it must be tested before use and not kept
    // beyond the controller's life.
    return AskController<Event<>*>(nullptr, [](UIScreenController& s) { return &s.OnOverlayManuallyClosed; });
}

Ref<Camera> Navigation::Camera3D() {
    // An empty reference stands both for no controller and for a camera that is not set on it, so
    // callers have to test the result. The same holds for the other cameras and the root below.
    return AskController(Ref<Camera>(), [](UIScreenController& s) { return s.Camera3D; });
}

Ref<Camera> Navigation::Camera3DClip() {
    return AskController(Ref<Camera>(), [](UIScreenController& s) { return s.Camera3DClip; });
}

Ref<Camera> Navigation::CameraOverlay2d() {
    return AskController(Ref<Camera>(), [](UIScreenController& s) { return s.CameraOverlay2d; });
}

Ref<Camera> Navigation::CameraOverlay2dClipping() {
    return AskController(Ref<Camera>(), [](UIScreenController& s) { return s.CameraOverlay2dClipping; });
}

Ref<Camera> Navigation::Camera2DNormal() {
    return AskController(Ref<Camera>(), [](UIScreenController& s) { return s.Camera2DNormal; });
}

Ref<WidgetRoot> Navigation::Root() {
    // `UIScreen::CalculateCenterOffsetFromTopOffset` reads the interface's height from this and
    // uses 480 when it is empty.
    return AskController(Ref<WidgetRoot>(), [](UIScreenController& s) { return s.root; });
}

Ref<SceneObject> Navigation::TopBar() {
    return AskController(Ref<SceneObject>(), [](UIScreenController& s) { return s.topBar(); });
}

Ref<SceneObject> Navigation::PopupLayer() {
    return AskController(Ref<SceneObject>(), [](UIScreenController& s) { return s.popupLayer(); });
}

void Navigation::SetCameraToOrtographic(Ref<Camera> camera, bool isOrtographic) {
    // This and the next work on the camera that is passed in, not on one of the controller's, so
    // they need no instance.
    UIScreenController::SetCameraToOrtographic(camera, isOrtographic);
}

void Navigation::CalculateCameraFieldOfView(Ref<Camera> camera, float designedScreenWidth, float distanceToUI) {
    UIScreenController::CalculateCameraFieldOfView(camera, designedScreenWidth, distanceToUI);
}

}  // namespace zemlin
