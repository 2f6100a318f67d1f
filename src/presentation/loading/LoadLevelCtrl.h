#pragma once

#include <string>
#include <vector>

#include "engine/assets/SceneLoad.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Slider;
class Widget;
class WidgetRoot;
}  // namespace engine

namespace zemlin {

/// The loading screen of the first scene. It leads the game from its start to the menu in three phases, which share
/// one progress bar: it copies the asset bundles that the player needs into the cache, waits for the cloud save's
/// start-up and for any refresh that it set off, adds the game scene "Merge", and lets the object pools fill
/// themselves. Then it removes itself and raises `startupFinished`, which the menus wait for. The keeper beside it
/// starts the game's services meanwhile.
///
/// The bar shows P = marked + current × (1 − marked) / steps, where a phase that ends adds what it showed to the
/// marked part. So the first phase fills at most a third of the bar, the second half of the rest, the last the rest.
/// Main thread only.
class LoadLevelCtrl : public Component {
public:
    static void Describe(TypeBuilder<LoadLevelCtrl>& type);

    static constexpr float CACHING_TIME_BUDGET = 0.1f;  ///< Seconds of real time a frame for copying bundles.
    static constexpr int STARTUP_POOL_BUDGET_MS = 50;   ///< While the pools fill and nothing else runs.
    static constexpr int RUNNING_POOL_BUDGET_MS = 5;    ///< For the rest of the game, during play.

    /// False from the start of the screen's routine until the screen has removed itself.
    static bool startupFinished();

    /// Ends a phase: what it showed is kept, and the next phase fills a share of the rest.
    void MarkProgress();
    /// With more than one phase left, moves the current phase's progress on by at most `largestStep`, never back.
    void SetCurrentProgress(float progress, float largestStep);
    void PoolManager_onProgress(float progress) { SetCurrentProgress(progress, 1); }
    float GetProgress() const;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;

    void MakeRoomForCutouts();
    void FillLabels();
    bool ShowPlayerTip();
    void ShowStandardTip();
    void UpdateBar();
    Routine StartUp();
    Routine FollowSceneLoad();
    void RemoveScreen();

    Ref<Label> _titleTipLabel;
    Ref<Label> _tipLabel;
    Ref<Label> _userNameLabel;
    Ref<Label> _loadingLabel;
    /// Its own widget is the bar's background, its foreground the fill.
    Ref<Slider> _slider;
    Ref<SceneObject> _splashObject;
    Ref<Widget> _background;
    /// Its height is the interface's design height.
    Ref<WidgetRoot> _uiRoot;

    std::vector<std::string> _standardTipArray;
    float _markedProgress = 0;
    float _currentProgress = 0;
    float _loadSteps = 3;
    Shared<SceneLoad> _asyncMerge;
    float _sliderSteps = 0;  ///< Width of the bar's background, taken at its first update.
    bool _sliderStepsIsSet = false;
};

}  // namespace zemlin
