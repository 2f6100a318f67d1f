/*
 * Keeps the game's screens on a stack of names and shows the screen at its top, using a cache of
 * instances that are loaded on first use. PushScreen applies the navigation rules, then
 * _ActivateScreen either unwinds the stack to a screen already on it or adds one, and _ShowScreen
 * sets the background, top bar, events and rewards for the newcomer. Popups share the same cache
 * and loader but have their own queue. The app's pause and resume callbacks set flags that
 * LateInFrame acts on later, and an application refresh clears screens in OnWillRefresh and
 * rebuilds them in OnHasRefreshed.
 */
#include "ui/UIScreenController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analytics/Flurry.h"
#include "analytics/abtests/ABTestManager.h"
#include "analytics/health/MemoryWarningHandler.h"
#include "cloud/CloudSave.h"
#include "data/earning/FacebookRewardsInfo.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/math/VectorMath.h"
#include "engine/platform/SystemFacts.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/input/WidgetInput.h"
#include "engine/widgets/text/Font.h"
#include "foundation/GameHooks.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/application/SafeArea.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/frames/TimeScaleManager.h"
#include "meta/hunts/WordHuntManager.h"
#include "meta/missions/MissionsManager.h"
#include "meta/rewards/RewardManager.h"
#include "net/device/DeviceUtility.h"
#include "presentation/loading/LoadLevelCtrl.h"
#include "run/game/Game.h"
#include "run/keeper/HouseKeeper.h"
#include "run/stats/GameStats.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/CharacterManager.h"
#include "save/refresh/AppRefreshHandler.h"
#include "social/SocialManager.h"
#include "storage/logging/QuexDebug.h"
#include "track/theme/ThemeManager.h"
#include "ui/UIScreen.h"
#include "ui/UIScreens.h"
#include "ui/menus/characters/CharacterScreenManager.h"
#include "ui/menus/topbar/TopBar.h"
#include "ui/popups/characters/UpdateAppPopup.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/screens/pause/PauseScreen.h"
#include "ui/slideins/UISlideIn.h"

namespace zemlin {

ENGINE_REGISTER(UIScreenController);

namespace {

// Filled by the first Instance() call and emptied when that same controller is destroyed, so a
// later call searches the scene again.
constinit Ref<UIScreenController> cached;
// Kept outside the controller, so a payout asked for while no controller exists waits until one
// changes screens.
constinit bool facebookPayoutPopupQueued = false;
const std::vector<std::string> PAYOUT_DISALLOWED_SCREENS = {UIScreens::INGAME_SCREEN};

// An orthographic camera may have its near plane behind itself, which keeps widgets with a
// slightly negative depth in view; a perspective projection needs a near plane above zero.
constexpr float ORTHOGRAPHIC_NEAR_CLIP = -5;
constexpr float PERSPECTIVE_NEAR_CLIP = 0.1f;
constexpr float DEGREES_PER_RADIAN = 57.29578f;
constexpr float DRAG_THRESHOLD_PIXELS = 1;
constexpr float CLICK_THRESHOLD_INCHES = 0.1f;     ///< A finger may stray this far and still tap.
constexpr float CLICK_THRESHOLD_WITHOUT_DPI = 30;  ///< Pixels, on a screen that tells no density.

// The menus' tabs, and the screens of each that the tab returns to.
struct MenuTab {
    // Points at a string owned by UIScreens, so writing through it changes the value that other
    // code reads.
    std::string* lastScreen;
    std::vector<std::string> screens;
};

// Builds the table anew on each call. The copies don't matter, because each entry reaches the
// shared lastScreen string through its pointer.
std::vector<MenuTab> MenuTabs() {
    return {
        {&UIScreens::friendsMenu_lastScreen, {"FriendsUI", "LeaderboardUI", "TopRunUI"}},
        {&UIScreens::meMenu_lastScreen, {"CharacterScreen", "AwardsScreen", "BoardScreen"}},
        {&UIScreens::shopMenu_lastScreen, {"FreeStuffScreen", "StoreScreen", "UpgradeScreen"}},
    };
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Having no game counts as not alive, so callers need no null check of their own.
bool RunnerIsAlive() {
    const Ref<Game> game = Game::Instance();
    return game && !game->isDead;
}

/// Changes one figure of the camera's viewport, in the viewport's own units, and keeps the other three.
void SetViewportFigure(const Ref<Camera>& camera, float Rect::* figure, float value) {
    // The viewport is read, changed in one member and written back whole. The member pointer picks
    // which of x, y, width or height is replaced, and a null camera is ignored.
    if (camera) {
        Rect viewport = camera->Viewport();
        viewport.*figure = value;
        camera->SetViewport(viewport);
    }
}

}  // namespace

void UIScreenController::Describe(TypeBuilder<UIScreenController>& type) {
    // The names are plain strings, separate from the C++ members, so renaming a member leaves its
    // registered name as it was. ClosePopup needs the cast because it is overloaded and a bare
    // member pointer would be ambiguous.
    type.Base<Component>()
        .Field("_backgroundLayer", &UIScreenController::_backgroundLayer)
        .Field("_screenLayer", &UIScreenController::_screenLayer)
        .Field("_popupLayer", &UIScreenController::_popupLayer)
        .Field("_overlayLayer", &UIScreenController::_overlayLayer)
        .Field("_slideInLayer", &UIScreenController::_slideInLayer)
        .Field("_topBarContainer", &UIScreenController::_topBarContainer)
        .Field("_topBarPrefab", &UIScreenController::_topBarPrefab)
        .Field("_adsSystemDisableIndicator", &UIScreenController::_adsSystemDisableIndicator)
        .Field("generalDebugLabel", &UIScreenController::generalDebugLabel)
        .Field("Camera3D", &UIScreenController::Camera3D)
        .Field("Camera3DClip", &UIScreenController::Camera3DClip)
        .Field("Camera3DOverlay", &UIScreenController::Camera3DOverlay)
        .Field("CameraOverlay2dClipping", &UIScreenController::CameraOverlay2dClipping)
        .Field("CameraOverlay2d", &UIScreenController::CameraOverlay2d)
        .Field("Camera2DNormal", &UIScreenController::Camera2DNormal)
        .Field("mainCamera", &UIScreenController::mainCamera)
        .Field("root", &UIScreenController::root)
        .Field("MenuElements3D", &UIScreenController::MenuElements3D)
        .Field("LoadMenuOnStart", &UIScreenController::LoadMenuOnStart)
        .Field("messageHelper", &UIScreenController::messageHelper)
        .Field("FloatingTextFont", &UIScreenController::FloatingTextFont)
        .Field("cloudSaveOverlay", &UIScreenController::cloudSaveOverlay)
        .Field("adsOverlay", &UIScreenController::adsOverlay)
        .Field("transitionAdsOverlay", &UIScreenController::transitionAdsOverlay)
        .Field("videoAdsOverlay", &UIScreenController::videoAdsOverlay)
        .Field("videoAdsOverlayCloseButton", &UIScreenController::videoAdsOverlayCloseButton)
        .Field("videoAdsOverlayLabel", &UIScreenController::videoAdsOverlayLabel)
        .Handler("ClosePopup", static_cast<void (UIScreenController::*)()>(&UIScreenController::ClosePopup))
        .Handler("BackToPreviousScreen", &UIScreenController::BackToPreviousScreen)
        .Handler("HideVideoAdsOverlay", &UIScreenController::HideVideoAdsOverlay);
}

// Y falls as the position moves down, so a restricted safe area lowers the result further: an
// offset of 40 turns -60 into -100, while x stays at 90.
Vec3 UIScreenController::screenDefaultPosition() {
    Vec3 fromTop{90, -60, 0};
    if (SafeArea::IsRestricted()) {
        fromTop.y -= static_cast<float>(SafeArea::OFFSET_TOP());
    }
    return fromTop;
}

// Searches the scene only while nothing is cached. It can return an empty Ref when the scene holds
// no controller, so callers have to check the result.
Ref<UIScreenController> UIScreenController::Instance() {
    if (!cached) {
        cached = Scene::FindFirst<UIScreenController>();
    }
    return cached;
}

// Creation and frames.

void UIScreenController::WhenCreated() {
    // Nothing placed under the layers in the scene shows before it is navigated to.
    for (const Ref<SceneObject>& layer : {_backgroundLayer, _screenLayer, _popupLayer, _topBarContainer}) {
        if (!layer) {
            continue;
        }
        for (Transform* child : layer->Node().Children()) {
            child->Owner().SetActive(false);
        }
    }
    // Each subscription from here on has a matching Remove in WhenDestroyed. Add to both lists
    // together, or an event would go on calling a destroyed controller.
    MissionsManager::onMissionComplete.Add(this, &UIScreenController::OnMissionComplete);
    MissionsManager::onMissionSetComplete.Add(this, &UIScreenController::OnMissionSetComplete);
    WordHuntManager::OnPickedUpLetter.Add(this, &UIScreenController::OnPickedUpLetter);
    CharacterManager::characterUnlocked.Add(this, &UIScreenController::OnCharacterUnlocked);
    CharacterManager::outfitUnlocked.Add(this, &UIScreenController::OnOutfitUnlocked);
    OnWillNavigateToScreen.Add(this, &UIScreenController::OnWillNavigateToScreenHandler);
    AppRefreshHandler::willRefresh.Add(this, &UIScreenController::OnWillRefresh);
    AppRefreshHandler::hasRefreshed.Add(this, &UIScreenController::OnHasRefreshed);
    if (!mainCamera) {
        mainCamera = Camera::Main();
    }
    // What the lower layers ask of the interface.
    GameHooks::uiRootHeight = [] {
        const Ref<UIScreenController> screens = Instance();
        return screens && screens->root ? std::optional(screens->root->Height()) : std::nullopt;
    };
    GameHooks::camera2DNormal = [] {
        const Ref<UIScreenController> screens = Instance();
        return screens ? screens->Camera2DNormal : Ref<Camera>();
    };
    GameHooks::camera3D = [] {
        const Ref<UIScreenController> screens = Instance();
        return screens ? screens->Camera3D : Ref<Camera>();
    };
    // The engine draws glyphs as texts first need them, so no font has to be primed here.
    OnAwake.Raise();
    // Subscribed after OnAwake, so a cloud state change raised by an OnAwake listener doesn't
    // reach this controller.
    CloudSave::stateChanged.Add(this, &UIScreenController::OnCloudSaveStateChanged);
}

void UIScreenController::WhenDestroyed() {
    MissionsManager::onMissionComplete.Remove(this, &UIScreenController::OnMissionComplete);
    MissionsManager::onMissionSetComplete.Remove(this, &UIScreenController::OnMissionSetComplete);
    WordHuntManager::OnPickedUpLetter.Remove(this, &UIScreenController::OnPickedUpLetter);
    CharacterManager::characterUnlocked.Remove(this, &UIScreenController::OnCharacterUnlocked);
    CharacterManager::outfitUnlocked.Remove(this, &UIScreenController::OnOutfitUnlocked);
    OnWillNavigateToScreen.Remove(this, &UIScreenController::OnWillNavigateToScreenHandler);
    AppRefreshHandler::willRefresh.Remove(this, &UIScreenController::OnWillRefresh);
    AppRefreshHandler::hasRefreshed.Remove(this, &UIScreenController::OnHasRefreshed);
    CloudSave::stateChanged.Remove(this, &UIScreenController::OnCloudSaveStateChanged);
    // A second controller going away must not clear the cache of the one still in use, hence the
    // comparison with this.
    if (cached.Get() == this) {
        cached = {};
    }
}

// The order matters less than it seems: ShowMainMenu starts a routine that waits at least one
// frame before it activates the front screen, so LoadTopBar has run by the time that screen asks
// for the bar.
void UIScreenController::WhenStarted() {
    if (LoadMenuOnStart) {
        ShowMainMenu();
    }
    PlayerSave::SetBragScoreThreshold(PlayerSave::highScore());
    RepairUnfinishedMissionSet();
    LoadTopBar();
    PreloadAllSlideIn();
    SetTouchThresholds();
    EnableGeneralDebugLabelIfNeeded();
    WordHuntManager::instance().DownloadDailyIfExpired();
}

// The click threshold is a physical distance turned into pixels: at 320 dots per inch, 0.1 inch
// gives 32 pixels. A density of zero or less counts as unknown and gives the fixed 30 pixels. The
// drag threshold is in pixels on every screen.
void UIScreenController::SetTouchThresholds() {
    WidgetInput::dragThreshold = DRAG_THRESHOLD_PIXELS;
    const float dpi = SystemFacts::Current().DotsPerInch(Display::Width(), Display::Height());
    WidgetInput::clickThreshold = dpi > 0 ? CLICK_THRESHOLD_INCHES * dpi : CLICK_THRESHOLD_WITHOUT_DPI;
}

// If the current set is already complete at start, moves on to the next one. The completed count
// and the set number rise together by one, and a single unfinished mission leaves both alone.
void UIScreenController::RepairUnfinishedMissionSet() {
    MissionsManager& missions = MissionsManager::Instance();
    const auto infos = missions.GetMissionInfo();
    if (std::all_of(infos.begin(), infos.end(), [](const MissionInfo& info) { return info.complete; })) {
        PlayerSave::SetMissionSetCompletedCount(PlayerSave::missionSetCompletedCount() + 1);
        missions.SetCurrentMissionSet(missions.currentMissionSet() + 1);
    }
}

void UIScreenController::EachFrame() {
    // The flag holds just for the frame in which _SetBackground turned the main camera on. Once
    // the frame number differs, it is cleared so that a later DelayHideMainCamera can do its work.
    if (Time::Frame() != static_cast<std::int64_t>(_mainCameraEnabledFrame)) {
        _enabledMainCameraInThisFrame = false;
    }
    if (Input::WentDown(KeyboardKey::Escape)) {
        HandleBackKey();
    }
}

// Handles a resume once per frame, however many pause and focus callbacks reported it, since they
// merely set _isApplicationResuming. A new pause before this point clears the flag, and the resume
// is then dropped.
void UIScreenController::LateInFrame() {
    if (!_isApplicationResuming) {
        return;
    }
    _isApplicationResuming = false;
    const std::optional<std::string> top = GetTopScreenName();
    const Ref<Game> game = Game::Instance();
    // The back of the popup queue is the popup in front. While it offers consumables, the pause
    // screen is not pushed over the run.
    const bool consumablesOffered =
        _popupActive && !_popupQueue.empty() && _popupQueue.back() == UIScreens::CONSUMABLES_POPUP;
    // Covers a run that was interrupted: the player comes back to the pause screen instead of a
    // moving game. PushScreen checks again that the runner is alive.
    if (top == UIScreens::INGAME_SCREEN && (!game || !game->isDead) && !consumablesOffered) {
        PushScreen(UIScreens::PAUSE_SCREEN);
    }
    OnApplicationResumed.Raise();
}

// Loading and showing screens.

Ref<UIScreen> UIScreenController::CachedScreen(std::string_view name) const {
    for (const auto& [cachedName, screen] : _cachedScreens) {
        if (cachedName == name) {
            return screen ? screen : Ref<UIScreen>();
        }
    }
    return {};
}

Ref<SceneObject> UIScreenController::GetScreenFromCache(std::string_view screenName) const {
    const Ref<UIScreen> screen = CachedScreen(screenName);
    return screen ? Ref<SceneObject>(&screen->Owner()) : Ref<SceneObject>();
}

// The destination layer decides the resource folder: the popup layer loads from the popup path,
// anything else from the screen path. A failed load returns an empty Ref and adds nothing to the
// cache, so the next request tries again.
Ref<UIScreen> UIScreenController::_LoadScreenToCache(std::string_view name, Ref<SceneObject> destinationParent) {
    const bool isPopup = destinationParent && destinationParent == _popupLayer;
    const std::string path = std::string(isPopup ? POPUP_RESOURCE_PATH : SCREEN_RESOURCE_PATH) + std::string(name);
    const Ref<UIScreen> original = Resources::Load<UIScreen>(path);
    if (!original) {
        // Logged, not raised: a name without a template is dropped and the game goes on.
        QuexDebug::LogWarning("Attempted to load invalid screenName: " + std::string(name));
        return {};
    }
    const Ref<Transform> parent = destinationParent ? Ref<Transform>(&destinationParent->Node()) : Ref<Transform>();
    const Ref<UIScreen> screen = Instantiate(original, parent);
    Transform& node = screen->Node();
    // Resets the local transform, so the screen sits exactly on its layer whatever offset the
    // template was stored with.
    node.SetLocalPosition({0, 0, 0});
    node.SetLocalRotation(Quat(1, 0, 0, 0));
    node.SetLocalScale({1, 1, 1});
    // A copy is named as its template, whatever an engine would add to tell copies apart.
    screen->Owner().SetName(std::string(name));
    screen->screenName = std::string(name);
    // Cached before InitializeScreen, so code run from there can already find the screen by name.
    _cachedScreens.emplace_back(std::string(name), screen);
    screen->InitializeScreen();
    return screen;
}

// Brings a screen to the top of the stack. With [A, B, C] on the stack, activating A hides B and C
// and leaves [A]; activating D hides C and gives [A, B, C, D]. An unknown name returns an empty
// Ref with the stack and the shown screen unchanged.
Ref<UIScreen> UIScreenController::_ActivateScreen(std::string_view name) {
    const std::string screenName(name);
    const Ref<UIScreen> cachedScreen = CachedScreen(name);
    // Searched from the top, so if a name occurs twice the nearest one is unwound to and fewer
    // screens are closed.
    const auto found = std::find(_screenStack.rbegin(), _screenStack.rend(), screenName);
    if (cachedScreen && found != _screenStack.rend()) {
        // Unwind to it, from the screen just above it up to the top.
        const auto first = found.base();
        // The base() of a reverse iterator points one past the element found, so this starts at
        // the screen just above the target and the target itself stays on the stack.
        for (auto above = first; above != _screenStack.end(); ++above) {
            if (const Ref<UIScreen> screen = CachedScreen(*above)) {
                screen->HideIfActive();
            }
        }
        _screenStack.erase(first, _screenStack.end());
        _ShowScreen(screenName, *cachedScreen);
        return cachedScreen;
    }
    // Reached with a cached screen too, when it was shown earlier but is no longer on the stack.
    // It is then reused and pushed without loading.
    const Ref<UIScreen> screen = cachedScreen ? cachedScreen : _LoadScreenToCache(name, _screenLayer);
    if (!screen) {
        return {};
    }
    // The old top is hidden but stays on the stack, which is what lets BackToPreviousScreen return
    // to it. This comes after the load, so a failed load doesn't leave an empty view.
    if (const std::optional<std::string> top = GetTopScreenName()) {
        if (const Ref<UIScreen> topScreen = CachedScreen(*top)) {
            topScreen->HideIfActive();
        }
    }
    _screenStack.push_back(screenName);
    _ShowScreen(screenName, *screen);
    return screen;
}

// Runs the steps of showing a screen in a fixed order: background, the two "will" events, top bar,
// the screen itself, then the "changed" events. Raising OnWillNavigateToScreen also switches the
// menu cameras, through this class's own handler.
void UIScreenController::_ShowScreen(const std::string& name, UIScreen& screen) {
    const Ref<UIScreen> keep(&screen);
    _SetBackground(!Contains(_screenNamesWithoutBackground, name));
    OnWillShowScreen.Raise(name);
    OnWillNavigateToScreen.Raise(name);
    ShowTopBar(screen.ShouldShowTopBar());
    screen.ShowIfInactive();
    // The count of pending rewards is read after SetupBeforeMysteryBox, which may add to it. With
    // none pending, the second half of the setup runs at once; otherwise the celebration popup is
    // queued and that half is not run here.
    if (name == UIScreens::GAMEOVER_SCREEN) {
        if (const Ref<GameOverScreen> gameOver = Ref<GameOverScreen>::Cast(&screen)) {
            gameOver->SetupBeforeMysteryBox();
            // A new high score has queued its reward by now, so its celebration comes before the coins are paid.
            if (RewardManager::rewardsToUnlockCount() < 1) {
                gameOver->SetupAfterMysteryBox();
            } else {
                QueuePopup(UIScreens::CELEBRATION_POPUP);
            }
        } else if (RewardManager::rewardsToUnlockCount() >= 1) {
            QueuePopup(UIScreens::CELEBRATION_POPUP);
        }
    }
    OnChangedScreen.Raise(name);
    OnNavigatedToScreen.Raise(name);
    ScreenDidChange(name);
}

// The shared end of both ways to change screens, _ShowScreen and BackToPreviousScreen. Work needed
// after any change belongs here rather than in one of them.
void UIScreenController::ScreenDidChange(const std::string& name) {
    if (name != UIScreens::INGAME_SCREEN && messageHelper) {
        messageHelper->DisableShowLabel();
    }
    TryQueuePayoutPopups();
    if (name == UIScreens::FRONT_SCREEN || name == UIScreens::GAMEOVER_SCREEN) {
        HouseKeeper::RefreshOnlineSettingsIfNeeded();
    }
}

// Looks up the main camera again when the stored reference is empty, and may still return an empty
// Ref.
Ref<Camera> UIScreenController::WorldCamera() {
    if (!mainCamera) {
        mainCamera = Camera::Main();
    }
    return mainCamera;
}

// Switches between the notebook background and the 3D world behind a screen. Showing the notebook
// hides the world camera at the end of the frame, while removing it turns the camera on at once,
// so the screen is not left without either.
void UIScreenController::_SetBackground(bool show) {
    if (show) {
        Ref<UIScreen> notebook = CachedScreen(UIScreens::NOTEBOOK_BACKGROUND);
        if (!notebook) {
            notebook = _LoadScreenToCache(UIScreens::NOTEBOOK_BACKGROUND, _backgroundLayer);
        }
        if (notebook) {
            notebook->ShowIfInactive();
        }
        CoroutineUtil::StartCoroutine(DelayHideMainCamera(Ref<UIScreenController>(this)));
        return;
    }
    if (const Ref<UIScreen> notebook = CachedScreen(UIScreens::NOTEBOOK_BACKGROUND)) {
        notebook->HideIfActive();
    }
    if (const Ref<Camera> camera = WorldCamera()) {
        camera->SetEnabled(true);
    }
    // Tells a DelayHideMainCamera already waiting in this frame to give up. Otherwise a menu and
    // then the game shown within one frame would end with the camera off.
    _enabledMainCameraInThisFrame = true;
    _mainCameraEnabledFrame = static_cast<std::uint64_t>(Time::Frame());
}

// Takes the controller as a Ref and tests it after the wait, because the controller may be
// destroyed before the frame ends.
Routine UIScreenController::DelayHideMainCamera(Ref<UIScreenController> controller) {
    co_await EndOfFrame();
    if (!controller || controller->_enabledMainCameraInThisFrame) {
        co_return;
    }
    if (const Ref<Camera> camera = controller->WorldCamera()) {
        camera->SetEnabled(false);
    }
}

// Navigation.

void UIScreenController::PushScreen(std::string_view screenName) {
    ABTestManager::CountPages(screenName);
    PushScreen(Ref<SceneObject>(), screenName);
}

// Checks the rules that may refuse or redirect a navigation before _ActivateScreen runs. An empty
// name is replaced by the one that SenderPopupName finds for the sender.
void UIScreenController::PushScreen(Ref<SceneObject> sender, std::string_view screenOverride) {
    std::string target(screenOverride);
    if (target.empty()) {
        target = SenderPopupName(sender);
    }
    const std::optional<std::string> top = GetTopScreenName();
    // Leaving for the front screen first records which tab screen was open. From the game over
    // screen it is handed to GoToMainMenuFromGame, which also resets the run; that method calls
    // _ActivateScreen directly, so the redirect can't loop.
    if (target == UIScreens::FRONT_SCREEN && top) {
        RememberMenuTab(*top);
        if (*top == UIScreens::GAMEOVER_SCREEN) {
            GoToMainMenuFromGame(sender);
            return;
        }
    }
    // Without a living runner there is nothing to pause, so the request is dropped without a log
    // entry.
    if (target == UIScreens::PAUSE_SCREEN && !RunnerIsAlive()) {
        return;
    }
    // While the pause screen reports that it is waiting, a further request to return to the game
    // is ignored.
    if (target == UIScreens::INGAME_SCREEN && top == UIScreens::PAUSE_SCREEN) {
        const Ref<PauseScreen> pause = CachedScreen(UIScreens::PAUSE_SCREEN).As<PauseScreen>();
        if (pause && pause->IsWaiting()) {
            return;
        }
    }
    _ActivateScreen(target);
}

// Stores the screen's name in the tab that lists it: leaving "StoreScreen" sets
// shopMenu_lastScreen to "StoreScreen". A screen in no list changes nothing.
void UIScreenController::RememberMenuTab(const std::string& topScreen) {
    for (const MenuTab& tab : MenuTabs()) {
        if (Contains(tab.screens, topScreen)) {
            *tab.lastScreen = topScreen;
        }
    }
}

// Replaces the top screen instead of covering it: [A, B] switched to C becomes [A, C], so going
// back from C leads to A. If C is already further down, _ActivateScreen unwinds to it.
void UIScreenController::SwitchScreen(std::string_view screenName) {
    if (_screenStack.empty()) {
        QuexDebug::LogError("UIScreenController: Tried to open null screen from a button!", this);
        return;
    }
    const std::string removed = _screenStack.back();
    _screenStack.pop_back();
    if (const Ref<UIScreen> screen = CachedScreen(removed)) {
        screen->HideIfActive();
    }
    _ActivateScreen(screenName);
}

// Hides the screen but leaves its name on the stack, so GetTopScreenName may still report it.
void UIScreenController::HideScreen(std::string_view screenName) {
    if (const Ref<UIScreen> screen = CachedScreen(screenName)) {
        screen->HideIfActive();
    }
}

// Needs at least two screens, so the stack is not emptied by going back. The screen below is shown
// directly and not through _ShowScreen: the navigation events are not raised and the top bar is
// not asked to change, while the background and ScreenDidChange are still handled.
void UIScreenController::BackToPreviousScreen() {
    if (_screenStack.size() < 2) {
        QuexDebug::LogError("Tried to remove the only screen in the stack. You dun goofed.", this);
        return;
    }
    const std::string removed = _screenStack.back();
    _screenStack.pop_back();
    if (const Ref<UIScreen> screen = CachedScreen(removed)) {
        screen->HideIfActive();
    }
    const std::string& top = _screenStack.back();
    if (const Ref<UIScreen> screen = CachedScreen(top)) {
        screen->ShowIfInactive();
    }
    _SetBackground(!Contains(_screenNamesWithoutBackground, top));
    ScreenDidChange(top);
}

std::optional<std::string> UIScreenController::GetTopScreenName() const {
    if (_screenStack.empty()) {
        return std::nullopt;
    }
    return _screenStack.back();
}

// Gives an empty string when the stack is empty or its top screen isn't cached.
std::string UIScreenController::GetTopScreenFlurryName() const {
    const std::optional<std::string> top = GetTopScreenName();
    const Ref<UIScreen> screen = top ? CachedScreen(*top) : Ref<UIScreen>();
    return screen ? screen->GetFlurryName() : std::string();
}

// Closes the run once: when the game over screen is already on top, a repeated call returns before
// the statistics and missions are touched. Both are settled before the screen is activated, since
// showing it checks for pending rewards.
void UIScreenController::GameOverTriggered() {
    if (GetTopScreenName() == UIScreens::GAMEOVER_SCREEN) {
        return;
    }
    GameStats::Instance().RunCompleted();
    MissionsManager::Instance().SetInRun(false);
    _ActivateScreen(UIScreens::GAMEOVER_SCREEN);
}

// Has two stages. From a run it ends the run and stops at the game over screen; called again from
// there, it goes on to the front screen. PushScreen leads to the second stage when the front
// screen is requested.
void UIScreenController::GoToMainMenuFromGame(Ref<SceneObject> /*sender*/) {
    const Ref<Game> game = Game::Instance();
    if (GetTopScreenName() == UIScreens::GAMEOVER_SCREEN) {
        if (game) {
            MissionsManager::Instance().SetInRun(false);
            game->StartTopMenu();
            game->TriggerPause(false);
        }
        PayWeeklyHuntIfNeeded();
        _ActivateScreen(UIScreens::FRONT_SCREEN);
        return;
    }
    // The pause is lifted before the game over screen is shown, and the top menu is started after
    // the run has been counted.
    if (game) {
        game->TriggerPause(false);
        GameOverTriggered();
        game->StartTopMenu();
    }
}

void UIScreenController::ShowStore() {
    // The store is a menu: a run that goes on, if only on the pause screen, is no place to open it.
    if (const Ref<Game> game = Game::Instance(); game && game->IsInGame.Value()) {
        return;
    }
    // The flag is set before the popups close, because closing them is what it has to affect.
    if (isShowingPopup()) {
        ignoreLastPopupClosed = true;
        CloseAllPopups();
    }
    // Goes through the front screen, so the ended run is reset first and the store has a menu
    // below it. With [FRONT, GAMEOVER] the stack becomes [FRONT], then [FRONT, STORE].
    if (GetTopScreenName() == UIScreens::GAMEOVER_SCREEN) {
        PushScreen(UIScreens::FRONT_SCREEN);
    }
    PushScreen(UIScreens::STORE_SCREEN);
}

void UIScreenController::ShowMainMenu() {
    StartRoutine(ShowMainMenuCoroutine());
}

// Polls once a frame until startup has finished, then refreshes the theme and gives it one more
// frame before the front screen appears.
Routine UIScreenController::ShowMainMenuCoroutine() {
    while (!LoadLevelCtrl::startupFinished()) {
        co_await NextFrame();
    }
    if (const Ref<ThemeManager> theme = ThemeManager::Instance()) {
        theme->ForceRefresh();
    }
    co_await NextFrame();
    // Lets OnHasRefreshed restore the front screen after a UI refresh. Until it is set, a refresh
    // leaves that to this routine.
    _hasShownFrontScreenBefore = true;
    _ActivateScreen(UIScreens::FRONT_SCREEN);
}

// The back key, focus and pause.

void UIScreenController::HandleBackKey() {
    if (IsAdsOverlayVisible()) {
        HideAdsOverlay();
        return;
    }
    std::string name = GetCurrentPopupName();
    if (name.empty()) {
        name = GetTopScreenName().value_or("");
    }
    const Ref<UIScreen> screen = name.empty() ? Ref<UIScreen>() : CachedScreen(name);
    if (screen) {
        screen->BackButtonPressed();
    }
    Flurry::LogEventWithAParameter("Back button pressed", "Screen Name", screen ? name : "Null");
}

void UIScreenController::WhenPaused(bool paused) {
    _SetApplicationPause(paused);
}

void UIScreenController::WhenFocused(bool focused) {
    _SetApplicationFocus(focused);
}

// A pause is handled at once, because the app may get no further frame. A resume merely sets a
// flag, and LateInFrame does the work when frames run again.
void UIScreenController::_SetApplicationPause(bool paused) {
    if (paused) {
        _isApplicationPaused = true;
        UpdateAppPopup::AllowAgainThisSession();
        LogFlurry();
        OnApplicationPaused.Raise();
        _isApplicationResuming = false;
        return;
    }
    _isApplicationPaused = false;
    _isApplicationResuming = true;
}

// Outside the editor, losing focus counts as a pause and gaining it as a resume. In the editor the
// focus is just recorded, so clicking another window doesn't pause the app.
void UIScreenController::_SetApplicationFocus(bool focused) {
    _isApplicationFocused = focused;
    if (!PlatformManager::IsEditor()) {
        _SetApplicationPause(!focused);
    }
    if (PlatformManager::Get() == PlatformKind::Android && !DeviceUtility::isKindleDevice() && !focused &&
        GetTopScreenName() == UIScreens::INGAME_SCREEN && RunnerIsAlive()) {
        // The run stands still at once, before the pause screen exists.
        if (const Ref<TimeScaleManager> timeScale = TimeScaleManager::Instance()) {
            timeScale->SetTimeScale(0);
        }
    }
}

// Logs just when a popup is open, with an event name chosen by platform. The label joins the
// screen and the popup with an underscore, such as "StoreScreen_" followed by the popup's name, or
// is the popup alone when the stack is empty.
void UIScreenController::LogFlurry() {
    const std::string popup = GetCurrentPopupName();
    if (popup.empty()) {
        return;
    }
    const char* event = "Editor back btn pressed";
    if (PlatformManager::Get() == PlatformKind::Android) {
        event = "Home button pressed";
    } else if (PlatformManager::Get() == PlatformKind::iOS) {
        event = "Back button pressed";
    }
    const std::optional<std::string> top = GetTopScreenName();
    Flurry::LogEventWithAParameter(event, "Screen Name", top ? *top + "_" + popup : popup);
}

// The top bar and the menu cameras.

Ref<SceneObject> UIScreenController::topBar() {
    if (!_topBar) {
        LoadTopBar();
    }
    return _topBar;
}

// Does nothing when the bar already exists, so it can be called from startup, from topBar() and
// after a refresh without making a second one.
void UIScreenController::LoadTopBar() {
    if (_topBar || !_topBarContainer || !_topBarPrefab) {
        return;
    }
    AnchoredRect* container = AnchoredRect::On(_topBarContainer->Node());
    // The container outlives the bar, which a data refresh destroys and rebuilds. Without this
    // flag each rebuild would move the container down again: with an offset of 40 it goes down by
    // 41 units once, not 41 more each time.
    if (!_hasSetTopBarContainer && container) {
        _hasSetTopBarContainer = true;
        // Clear of a phone's status bar, and a unit lower so that no seam shows above the bar.
        const int lower = 1 + (SafeArea::IsRestricted() ? SafeArea::OFFSET_TOP() : 0);
        container->SetAnchorOffset(Edge::Bottom, container->AnchorAt(Edge::Bottom).offset - lower);
        container->UpdateAnchors();
    }
    _topBar = Instantiate(_topBarPrefab, Ref<Transform>(&_topBarContainer->Node()));
    _topBar->Node().SetLocalPosition({0, 0, 0});
    _topBar->Node().SetLocalRotation(FromEuler(Vec3(0)));
    _topBar->Node().SetLocalScale(Vec3(1));
    if (const Ref<TopBar> bar = _topBar->Get<TopBar>()) {
        const Ref<Widget> size = _topBarContainer->Get<Widget>();
        TopBar::TopBarPayload payload;
        // The bar is given its container's size in whole units, with fractions cut off. Without a
        // widget on the container, the payload keeps its default values.
        if (size) {
            payload.width = static_cast<int>(size->Width());
            payload.height = static_cast<int>(size->Height());
        }
        bar->Init(payload);
    }
}

// Does not load a missing bar. A bar with a TopBar component handles showing itself; any other
// object is simply switched on or off.
void UIScreenController::ShowTopBar(bool show) {
    if (!_topBar) {
        return;
    }
    if (const Ref<TopBar> bar = _topBar->Get<TopBar>()) {
        bar->ShowTopBar(show);
    } else {
        _topBar->SetActive(show);
    }
}

void UIScreenController::SetMenuCamerasEnabled(bool enabled) {
    for (const Ref<Camera>& camera : {Camera3D, Camera3DClip, Camera3DOverlay, CameraOverlay2dClipping}) {
        if (camera) {
            camera->SetEnabled(enabled);
        }
    }
}

// The menu's 3D and overlay cameras run on all screens but the in-game one. CameraOverlay2d,
// Camera2DNormal and the main camera are not touched here.
void UIScreenController::OnWillNavigateToScreenHandler(const std::string& screenName) {
    SetMenuCamerasEnabled(screenName != UIScreens::INGAME_SCREEN);
}

// Rewards for the social network, and its log-in.

void UIScreenController::QueueFacebookPayoutPopup() {
    facebookPayoutPopupQueued = true;
    if (const Ref<UIScreenController> screens = Instance()) {
        screens->TryQueuePayoutPopups();
    }
}

// Waits for a screen to be on top and for that screen to allow payouts. The request is cleared
// after one attempt, whatever PayoutRewardIfPossible does with it.
void UIScreenController::TryQueuePayoutPopups() {
    const std::optional<std::string> top = GetTopScreenName();
    if (!facebookPayoutPopupQueued || !top || Contains(PAYOUT_DISALLOWED_SCREENS, *top)) {
        return;
    }
    FacebookRewardsInfo::PayoutRewardIfPossible();
    facebookPayoutPopupQueued = false;
}

void UIScreenController::FacebookLogIn(bool loggedIn) {
    if (loggedIn) {
        MissionsManager::Instance().PlayerDidThis(MissionTarget::FacebookLoggedIn, 1);
    }
}

// Being logged in to one of the two networks is enough; without a social manager the answer is no.
bool UIScreenController::ShouldShowOnlineScreen() {
    const Ref<SocialManager> social = SocialManager::instance();
    return social && (social->facebookIsLoggedIn() || social->gamecenterIsLoggedIn());
}

// The application refresh.

void UIScreenController::OnWillRefresh(RefreshType flags) {
    if (HasAnyFlag(flags, RefreshType::UI)) {
        // A menu may have had the world camera switched off. The screens are about to go, so it is
        // turned on again for the time in between.
        if (const Ref<Camera> camera = WorldCamera(); camera && !camera->Enabled()) {
            camera->SetEnabled(true);
        }
        ignoreLastPopupClosed = true;
        ClearPopupsAndScreens();
        ClearSlideIns();
        _allowShowingSlideIns = false;
    }
    if (HasAnyFlag(flags, RefreshType::MemoryWarning)) {
        ignoreLastPopupClosed = true;
        MemoryWarningClearUnusedPopupsAndScreens();
        ClearSlideIns();
        _allowShowingSlideIns = false;
    }
    // The reference is cleared as well as the object destroyed, because LoadTopBar returns early
    // while _topBar is set.
    if (HasAnyFlag(flags, RefreshType::Data) && _topBar) {
        Destroy(_topBar);
        _topBar = {};
    }
}

void UIScreenController::OnHasRefreshed(RefreshType flags) {
    if (HasAnyFlag(flags, RefreshType::Data)) {
        // Before a screen comes back: a bar starts hidden, and only a screen that comes to the front slides it in.
        LoadTopBar();
    }
    if (HasAnyFlag(flags, RefreshType::UI)) {
        PreloadAllSlideIn();
        // If the front screen has not been shown yet, ShowMainMenuCoroutine is still due to show
        // it, or no menu was asked for.
        if (_hasShownFrontScreenBefore) {
            _ActivateScreen(UIScreens::FRONT_SCREEN);
        }
        StartRoutine(PrepareSlideInsNextFrame());
    }
    if (HasAnyFlag(flags, RefreshType::MemoryWarning)) {
        PreloadAllSlideIn();
        const Ref<MemoryWarningHandler> memory = MemoryWarningHandler::instance();
        // The cleanup emptied the stack, so the screen that was open before it is activated again.
        // It was kept if it was active, and is then pushed from the cache without loading.
        if (memory && !memory->activeScreenDuringCleanup().empty()) {
            _ActivateScreen(memory->activeScreenDuringCleanup());
        }
        StartRoutine(PrepareSlideInsNextFrame());
    }
    if (HasAnyFlag(flags, RefreshType::Data)) {
        CharacterScreenManager::Instance().SelectCharacter(PlayerSave::currentCharacterId(),
                                                           PlayerSave::currentOutfitIndex());
    }
}

// Removes all popups and screens except the excluded ones. Excluded screens stay in the cache, but
// the stack is emptied completely, so a screen has to be activated again afterwards.
void UIScreenController::ClearPopupsAndScreens() {
    // A copy of the names, newest first. Popups are closed from the front backwards, and the loop
    // doesn't depend on the queue staying unchanged while RemovePopup runs.
    const std::vector<std::string> queued(_popupQueue.rbegin(), _popupQueue.rend());
    for (const std::string& name : queued) {
        if (!Contains(_excludedScreensFromClear, name)) {
            RemovePopup(name);
        }
    }
    std::vector<std::pair<std::string, Ref<UIScreen>>> kept;
    for (auto& [name, screen] : _cachedScreens) {
        if (Contains(_excludedScreensFromClear, name)) {
            kept.emplace_back(name, screen);
            continue;
        }
        if (screen) {
            screen->HideIfActive();
            Destroy(Ref<Object>(&screen->Owner()));
        }
    }
    // Replaced in one step after the loop, since erasing entries during it would invalidate the
    // iteration.
    _cachedScreens = std::move(kept);
    _screenStack.clear();
    _delayedPopups.clear();
}

// Milder than ClearPopupsAndScreens: screens that are active or excluded survive, and the popup
// queue is left alone. Inactive ones are destroyed without hiding them first, and load again when
// next requested.
void UIScreenController::MemoryWarningClearUnusedPopupsAndScreens() {
    std::vector<std::pair<std::string, Ref<UIScreen>>> kept;
    for (auto& [name, screen] : _cachedScreens) {
        if (!screen) {
            continue;
        }
        if (screen->isActive() || Contains(_excludedScreensFromMemoryCleanup, name)) {
            kept.emplace_back(name, screen);
            continue;
        }
        Destroy(Ref<Object>(&screen->Owner()));
    }
    _cachedScreens = std::move(kept);
    // The stack may name screens that were just destroyed, so it is emptied, and OnHasRefreshed
    // puts the active screen back on it.
    _screenStack.clear();
    _delayedPopups.clear();
}

// Cameras.

void UIScreenController::SetViewportRectXForCamera(Ref<Camera> camera, float value) {
    SetViewportFigure(camera, &Rect::x, value);
}

void UIScreenController::SetViewportRectYForCamera(Ref<Camera> camera, float value) {
    SetViewportFigure(camera, &Rect::y, value);
}

void UIScreenController::SetViewportRectWidthForCamera(Ref<Camera> camera, float value) {
    SetViewportFigure(camera, &Rect::width, value);
}

void UIScreenController::SetViewportRectHeightForCamera(Ref<Camera> camera, float value) {
    SetViewportFigure(camera, &Rect::height, value);
}

// Sets the near plane together with the projection, because a negative near plane carried over
// from orthographic would be invalid in perspective.
void UIScreenController::SetCameraToOrtographic(Ref<Camera> camera, bool isOrtographic) {
    if (!camera) {
        return;
    }
    camera->SetOrthographic(isOrtographic);
    camera->SetNearPlane(isOrtographic ? ORTHOGRAPHIC_NEAR_CLIP : PERSPECTIVE_NEAR_CLIP);
}

void UIScreenController::CalculateCameraFieldOfView(Ref<Camera> camera, float designedScreenWidth, float distanceToUI) {
    // An orthographic camera has no field of view to set, so it is left as it is.
    if (!camera || camera->IsOrthographic()) {
        return;
    }
    const float horizontal = std::atan((designedScreenWidth * 0.5f) / distanceToUI);
    const Rect viewport = camera->Viewport();
    // The shape of the camera's area in pixels, not of the whole display: a viewport of full width
    // and half height on a 1000 by 2000 display gives 1000 / 1000 = 1.
    const float aspect = (viewport.width * static_cast<float>(Display::Width())) /
                         (viewport.height * static_cast<float>(Display::Height()));
    camera->SetFieldOfView(2 * std::atan(std::tan(horizontal * 0.5f) / aspect) * DEGREES_PER_RADIAN);
}

}  // namespace zemlin
