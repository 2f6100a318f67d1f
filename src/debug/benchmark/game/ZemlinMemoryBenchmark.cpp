/*
 * Builds and prepares a benchmark that alternates between opening menus and playing, to show how
 * memory develops. The constructor first sorts the marked names into popups and screens, then
 * turns them into nested automation steps, and last works out how many samples to expect. The two
 * name lists are static and shared by all instances, and they are refilled at each construction.
 * Initialize sets the display switches and supplies a reward before the common game setup runs.
 */
#include "debug/benchmark/game/ZemlinMemoryBenchmark.h"

#include <algorithm>
#include <cmath>

#include "data/globals/Globals.h"
#include "debug/automation/CompoundAutomationStep.h"
#include "debug/automation/samplers/IntervalSampler.h"
#include "debug/automation/samplers/ScreenOpenedSampler.h"
#include "debug/automation/steps/OpenCloseUIElementStep.h"
#include "debug/automation/steps/StartGameAndWaitStep.h"
#include "debug/benchmark/game/MemoryBenchmarkScreens.h"
#include "debug/benchmark/metrics/MemoryMetric.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "ui/UIScreens.h"
#include "ui/menus/boards/BoardScreenManager.h"
#include "ui/menus/characters/CharacterScreen.h"

namespace zemlin {

namespace {

bool Lists(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

// The base class's arguments are evaluated before the body, and generating the steps fills _popups
// and _screens. The body can therefore count them, and the functions that fill them are static
// because the object does not exist yet.
ZemlinMemoryBenchmark::ZemlinMemoryBenchmark(bool forceAllCharacters, bool forceAllBoards)
    : ZemlinBenchmark(GenerateCompleteMemoryTestSteps(CycleCount, UIRepeatCount), {MakeShared<MemoryMetric>()},
                      {MakeShared<InGameIntervalSampler>(SampleInterval), MakeShared<ScreenOpenedSampler>()}),
      _forceAllCharacters(forceAllCharacters),
      _forceAllBoards(forceAllBoards) {
    const int visits = static_cast<int>(_popups.size() + _screens.size()) * UIRepeatCount;
    // A run gives 180 / 6 = 30 samples. With 40 names on offer, the visits give 40 * 10 = 400, so
    // three cycles reserve (400 + 30) * 3 = 1290.
    _initialSampleCount = (visits + static_cast<int>(std::round(DurationSeconds / SampleInterval))) * CycleCount;
}

std::string ZemlinMemoryBenchmark::ConfirmationMessage() const {
    return "This benchmark will take around 30 minutes to complete. Please ensure that the device is connected to a "
           "charger during this test.";
}

void ZemlinMemoryBenchmark::CachePopupsAndScreens() {
    // The lists outlive a single benchmark, so without clearing them a second construction would
    // append every name again.
    _popups.clear();
    _screens.clear();
    for (const std::string_view name : MemoryBenchmarkAttribute::MarkedNames) {
        // Popups are tried first, so a name in both lists is opened as a popup and not also as a
        // screen.
        if (Lists(UIScreens::POPUPS(), name)) {
            _popups.emplace_back(name);
        } else if (Lists(UIScreens::SCREENS(), name)) {
            _screens.emplace_back(name);
        }
    }
}

Shared<IAutomationStep> ZemlinMemoryBenchmark::SingleUIPass() {
    std::vector<Shared<IAutomationStep>> visits;
    for (const std::string& popup : _popups) {
        visits.push_back(MakeShared<OpenCloseUIElementStep>(UIElementType::Popup, popup));
    }
    for (const std::string& screen : _screens) {
        visits.push_back(MakeShared<OpenCloseUIElementStep>(UIElementType::Screen, screen));
    }
    return MakeShared<CompoundAutomationStep>(std::move(visits));
}

std::vector<Shared<IAutomationStep>> ZemlinMemoryBenchmark::GenerateCompleteMemoryTestSteps(int totalRepeatCount,
                                                                                            int uiRepeatCount) {
    CachePopupsAndScreens();
    std::vector<Shared<IAutomationStep>> steps;
    // Each cycle adds two steps, the grouped menu passes and then a run, so three cycles give a
    // list of six.
    for (int cycle = 0; cycle < totalRepeatCount; ++cycle) {
        std::vector<Shared<IAutomationStep>> passes;
        for (int pass = 0; pass < uiRepeatCount; ++pass) {
            // Each pass gets step objects of its own instead of sharing one set between repeats.
            passes.push_back(SingleUIPass());
        }
        steps.push_back(MakeShared<CompoundAutomationStep>(std::move(passes)));
        steps.push_back(MakeShared<StartGameAndWaitStep>(DurationSeconds));
    }
    return steps;
}

void ZemlinMemoryBenchmark::Initialize() {
    // The display switches stay as set after the benchmark.
    Globals::DEBUG_DISPLAY_ALL_CHARS = _forceAllCharacters;
    CharacterScreen::forceRefreshOnCharacterScreen = true;
    Globals::DEBUG_DISPLAY_ALL_BOARDS = _forceAllBoards;
    BoardScreenManager::Instance().forceRefreshOnBoardScreen = true;
    // A waiting reward is left alone and no second one is added, so starting again does not pile
    // them up while one is still there. With the celebration tester on, nothing is added at all.
    if (!Globals::DEBUG_USE_CELEBRATION_TESTER && RewardManager::rewardsToUnlockCount() < 1) {
        // So that the celebration popup has something to reveal on its visits.
        RewardManager::AddRewardToUnlock(
            CelebrationReward::Of(CelebrationRewardOrigin::MysteryBox, CelebrationRewardType::coins, 1));
    }
    ZemlinBenchmark::Initialize();
}

}  // namespace zemlin
