/*
 * Runs the loading screen from its creation until it destroys itself. `StartUp` fills the labels,
 * caches asset bundles, waits for the save to settle and starts the scene load; `FollowSceneLoad`
 * then follows that load, balances the pools and removes the screen. These routines only change
 * the progress numbers, and `EachFrame` turns them into the bar's value, so long work has to give
 * frames back or the bar stands still. `MarkProgress` closes a step and has to come before the
 * next one reports.
 */
#include "presentation/loading/LoadLevelCtrl.h"

#include <algorithm>
#include <cmath>

#include "cloud/CloudSave.h"
#include "data/settings/OnlineSettingsManager.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/input/Slider.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/application/SafeArea.h"
#include "foundation/collections/CollectionExtensions.h"
#include "foundation/pools/PoolManager.h"
#include "net/device/DeviceUtility.h"
#include "net/device/IOSViewController.h"
#include "presentation/bundles/AssetBundleManager.h"
#include "presentation/loading/MergeLevelStartHelp.h"
#include "save/refresh/AppRefreshHandler.h"
#include "ui/colors/ColorData.h"

namespace zemlin {

ENGINE_REGISTER(LoadLevelCtrl);

namespace {

// Kept outside the component, so that `startupFinished` can still answer once the screen is
// destroyed.
constinit bool finished = false;

/// The tips that the game ships. Tips 9 and 24 are among the texts but are not shown.
std::vector<std::string> StandardTips() {
    return {
        StringID::LOADING_TIP_01, StringID::LOADING_TIP_02, StringID::LOADING_TIP_03, StringID::LOADING_TIP_04,
        StringID::LOADING_TIP_05, StringID::LOADING_TIP_06, StringID::LOADING_TIP_07, StringID::LOADING_TIP_08,
        StringID::LOADING_TIP_10, StringID::LOADING_TIP_11, StringID::LOADING_TIP_12, StringID::LOADING_TIP_13,
        StringID::LOADING_TIP_14, StringID::LOADING_TIP_15, StringID::LOADING_TIP_16, StringID::LOADING_TIP_17,
        StringID::LOADING_TIP_18, StringID::LOADING_TIP_19, StringID::LOADING_TIP_20, StringID::LOADING_TIP_21,
        StringID::LOADING_TIP_22, StringID::LOADING_TIP_23, StringID::LOADING_TIP_25, StringID::LOADING_TIP_26,
        StringID::LOADING_TIP_27, StringID::LOADING_TIP_28, StringID::LOADING_TIP_29, StringID::LOADING_TIP_30,
        StringID::LOADING_TIP_31, StringID::LOADING_TIP_32, StringID::LOADING_TIP_33, StringID::LOADING_TIP_34,
        StringID::LOADING_TIP_35, StringID::LOADING_TIP_36, StringID::LOADING_TIP_37,
    };
}

// One empty part is enough, since the credit line prints name, city and country together.
bool IsBlank(const UserTip& tip) {
    return tip.userName.empty() || tip.city.empty() || tip.country.empty() || tip.tip.empty();
}

}  // namespace

void LoadLevelCtrl::Describe(TypeBuilder<LoadLevelCtrl>& type) {
    type.Base<Component>()
        .Field("_titleTipLabel", &LoadLevelCtrl::_titleTipLabel)
        .Field("_tipLabel", &LoadLevelCtrl::_tipLabel)
        .Field("_userNameLabel", &LoadLevelCtrl::_userNameLabel)
        .Field("_loadingLabel", &LoadLevelCtrl::_loadingLabel)
        .Field("_slider", &LoadLevelCtrl::_slider)
        .Field("_splashObject", &LoadLevelCtrl::_splashObject)
        .Field("_background", &LoadLevelCtrl::_background)
        .Field("_uiRoot", &LoadLevelCtrl::_uiRoot);
}

bool LoadLevelCtrl::startupFinished() {
    return finished;
}

void LoadLevelCtrl::WhenCreated() {
    // Scenes are only ever added to this first one, so the screen outlives every load as it is.
    Scene::OnLoaded.Add(&MergeLevelStartHelp::NoteSceneOpened);
    // Has to be filled before `StartUp` runs, because `ShowStandardTip` draws from it. It holds
    // text keys, which are looked up only when a tip is shown.
    _standardTipArray = StandardTips();
    MakeRoomForCutouts();
}

// A notch or a hole in the screen at the bottom pushes the background's top down by as much, in interface units.
void LoadLevelCtrl::MakeRoomForCutouts() {
    float bottom = 0;
    float deviceHeight = 0;
    const PlatformKind platform = PlatformManager::Get();
    if (platform == PlatformKind::iOS || PlatformManager::IsEditor()) {
        // Points here and pixels on Android: only the ratio of the two values is used, so both
        // must be in the same unit.
        bottom = static_cast<float>(IOSViewController::GetBottomInsetInPoints());
        deviceHeight = static_cast<float>(IOSViewController::GetDeviceHeightInPoints());
    } else if (platform == PlatformKind::Android) {
        if (DeviceUtility::isKindleDevice()) {
            return;
        }
        bottom = static_cast<float>(DeviceUtility::GetAndroidBottomCutout());
        const int top = DeviceUtility::GetAndroidTopCutout();
        deviceHeight = static_cast<float>(Display::Height());
        // A cut-out at either end is enough to limit the rotation, but only one at the bottom
        // moves the background.
        if (bottom <= 0 && top <= 0) {
            return;
        }
        // Turned upside down, the cut-out would come over the interface.
        Display::SetAllowedRotations({.portraitUpsideDown = false, .landscapeLeft = false, .landscapeRight = false});
        Display::SetOrientation(ScreenOrientation::AutoRotation);
        SafeArea::PortraitUpsideDownIsAllowed = false;
    } else {
        return;
    }
    if (bottom <= 0 || deviceHeight <= 0 || !_uiRoot || !_background) {
        return;
    }
    // An inset of 34 on a height of 812, with an interface 1920 high, gives 80.4 and so a shift of
    // 80. The shift is added to the present offset, so a second call would move the background
    // twice.
    const int shift = static_cast<int>(std::nearbyint(bottom / deviceHeight * static_cast<float>(_uiRoot->Height())));
    _background->SetAnchorOffset(Edge::Top, _background->AnchorAt(Edge::Top).offset + shift);
}

void LoadLevelCtrl::WhenStarted() {
    StartRoutine(StartUp());
}

void LoadLevelCtrl::EachFrame() {
    UpdateBar();
}

void LoadLevelCtrl::UpdateBar() {
    if (!_slider) {
        return;
    }
    // Measured once. The flag is set even when the slider has no image, so the search is not
    // repeated.
    if (!_sliderStepsIsSet) {
        if (const Ref<ImageWidget> background = _slider->Owner().Get<ImageWidget>()) {
            _sliderSteps = static_cast<float>(background->Width());
        }
        _sliderStepsIsSet = true;
    }
    _slider->SetValue(GetProgress());
}

// The open step gets an equal share of what is left of the bar. With 0.4 marked, two steps left
// and the current one half done, that is 0.4 + 0.5 * 0.6 / 2 = 0.55. `_loadSteps` is a divisor and
// must not be 0 here.
float LoadLevelCtrl::GetProgress() const {
    return _markedProgress + _currentProgress * (1 - _markedProgress) / _loadSteps;
}

// Freezes the bar where it stands, so it does not jump even if the step ended short of 1; the
// steps that remain share the rest. The position must be read before the other two numbers change,
// since it is worked out from them.
void LoadLevelCtrl::MarkProgress() {
    _markedProgress = GetProgress();
    _currentProgress = 0;
    _loadSteps -= 1;
}

// While more than one step is left, progress never goes back and rises by at most `largestStep` a
// call: from 0.2 with a limit of 0.05, a report of 0.6 gives 0.25 and one of 0.1 leaves 0.2. The
// last step takes the value as it comes. `largestStep` must not be negative, or the clamp's bounds
// would cross.
void LoadLevelCtrl::SetCurrentProgress(float progress, float largestStep) {
    if (_loadSteps > 1) {
        _currentProgress = std::clamp(progress, _currentProgress, _currentProgress + largestStep);
    } else {
        _currentProgress = progress;
    }
}

void LoadLevelCtrl::FillLabels() {
    const Ref<ColorData> colors = ColorData::instance();
    if (_loadingLabel) {
        _loadingLabel->SetText(Strings::Get(StringID::LOADING_PROGRESS_TEXT));
    }
    if (_tipLabel) {
        _tipLabel->SetColor(colors->midnight);
    }
    if (_userNameLabel) {
        _userNameLabel->SetColor(colors->peacock);
    }
    if (_slider) {
        if (const Ref<ImageWidget> fill = _slider->Foreground()) {
            fill->SetColor(colors->sun);
        }
        if (const Ref<ImageWidget> background = _slider->Owner().Get<ImageWidget>()) {
            background->SetColor(colors->sky);
        }
    }
    if (!ShowPlayerTip()) {
        ShowStandardTip();
    }
}

// A tip that a player sent in, when the downloaded settings have some and allow them. False if none can be shown.
bool LoadLevelCtrl::ShowPlayerTip() {
    const auto localized = OnlineSettingsManager::localizedData();
    const std::optional<std::vector<UserTip>> tips = localized->userTips();
    const std::optional<std::string> title = localized->loadScreenTitle();
    // The list must be known to hold something before an element is drawn from it below.
    if (!tips || !OnlineSettingsManager::data()->allowLoadScreenUserTips || tips->empty() || !title || title->empty()) {
        return false;
    }
    if (_userNameLabel) {
        _userNameLabel->Owner().SetActive(true);
    }
    if (_titleTipLabel) {
        _titleTipLabel->SetText(*title);
    }
    const UserTip tip = GetRandomElement(*tips);
    // By now the title is set and the name label's object is active. `ShowStandardTip` covers
    // both, as it writes its own title and disables the label.
    if (IsBlank(tip)) {
        return false;
    }
    if (_userNameLabel) {
        _userNameLabel->SetText("- " + tip.userName + ", " + tip.city + ", " + tip.country + " -");
    }
    if (_tipLabel) {
        _tipLabel->SetText("\"" + tip.tip + "\"");
    }
    return true;
}

void LoadLevelCtrl::ShowStandardTip() {
    if (_userNameLabel) {
        _userNameLabel->SetEnabled(false);
    }
    if (_titleTipLabel) {
        _titleTipLabel->SetText(Strings::Get(StringID::LOAD_LEVEL_CTRL_TIP_MESSAGE));
    }
    if (_tipLabel) {
        _tipLabel->SetText(Strings::Get(GetRandomElement(_standardTipArray)));
    }
}

Routine LoadLevelCtrl::StartUp() {
    finished = false;
    // A label lays itself out inside `SetText`, and its panel gathers it at the next draw: nothing to refresh.
    FillLabels();

    // Each frame copies bundles until a step ends past the budget, so that the bar keeps moving.
    float sliceStart = Time::Real();
    // Stepped by hand and not started as a routine of its own, so that several steps can share one
    // frame.
    Routine caching = AssetBundleManager::Instance().CacheNeededAssetBundles();
    while (caching.Step()) {
        if (Time::Real() - sliceStart >= CACHING_TIME_BUDGET) {
            // The cap keeps one large report from making the bar leap.
            SetCurrentProgress(caching.Yielded().value, CACHING_TIME_BUDGET / _loadSteps);
            co_await NextFrame();
            sliceStart = Time::Real();
        }
    }
    // Caching may finish inside its budget without a single report; the bar then stays put and the
    // later steps cover the distance.
    MarkProgress();

    // However long a sign-in or a cloud update takes: the menu must not show the save that it is about to replace.
    while (!CloudSave::initializedAtStartup() || AppRefreshHandler::refreshInProgress()) {
        co_await NextFrame();
    }
    // Must be set before `FollowSceneLoad` starts, which reads it at once.
    _asyncMerge = SceneLoad::Start(MergeLevelStartHelp::MERGE_SCENE_NAME_FOR_BUILDS);
    StartRoutine(FollowSceneLoad());
}

Routine LoadLevelCtrl::FollowSceneLoad() {
    while (!_asyncMerge->IsDone()) {
        // A limit of 1 is the whole range of a step, so here only the rule against going back has
        // an effect.
        SetCurrentProgress(_asyncMerge->Progress(), 1);
        co_await NextFrame();
    }
    MarkProgress();
    // Set before the balancing begins, so that it has the start-up budget from its first slice;
    // the budget for play is put back once the work is done.
    PoolManager::BalancingBudgetMS = STARTUP_POOL_BUDGET_MS;
    PoolManager::BeginBalancing({this, &LoadLevelCtrl::PoolManager_onProgress});
    while (PoolManager::Working()) {
        co_await NextFrame();
    }
    PoolManager::BalancingBudgetMS = RUNNING_POOL_BUDGET_MS;
    SetCurrentProgress(1, 1);
    // Gives `EachFrame` a chance to show the final value before the screen goes.
    co_await NextFrame();
    RemoveScreen();
}

void LoadLevelCtrl::RemoveScreen() {
    if (_splashObject) {
        if (!PlatformManager::IsEditor()) {
            // The texture is reached through the splash object's renderer, so it has to be
            // destroyed before that object. In the editor it is left alone.
            const Ref<Renderer> renderer = _splashObject->Get<Renderer>();
            const Ref<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
            if (material && material->MainTexture()) {
                Destroy(material->MainTexture());
            }
        }
        Destroy(_splashObject);
    }
    Destroy(Ref<SceneObject>(&Owner()));
    // Set last, so that `startupFinished` turns true only after the screen's removal has been
    // asked for.
    finished = true;
}

}  // namespace zemlin
