/*
 * Puts the game into a benchmark state before a run and takes it out again afterwards. Initialize
 * and Terminate are a pair around the steps of the base class: the first changes the collisions,
 * the screen timeout and the route, and the second undoes them. The way home is finished by a
 * coroutine one frame after Terminate.
 */
#include "debug/benchmark/game/ZemlinBenchmark.h"

#include "debug/automation/steps/SetCollisionsStep.h"
#include "debug/benchmark/game/ZemlinBenchmarkContainer.h"
#include "debug/benchmark/processors/GoogleSheetsProcessor.h"
#include "debug/benchmark/processors/SpreadsheetSettings.h"
#include "engine/app/ScreenSleep.h"
#include "foundation/frames/CoroutineUtil.h"
#include "track/route/RouteManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"

namespace zemlin {

void ZemlinBenchmark::Initialize() {
    Benchmark::Initialize();
    SetCollisionsStep::SetRunnerCollisions(false);
    // Saved before the next line overwrites it. A second Initialize without a Terminate between
    // would save NeverSleep as the original.
    _originalScreenTimeout = ScreenSleep::Timeout();
    ScreenSleep::SetTimeout(ScreenSleep::NeverSleep);
    // Set before the reset, so that Reset already runs with the benchmark route chosen.
    RouteManager::SetUseBenchmarkRoute(true);
    if (const Ref<RouteManager> routes = RouteManager::Instance()) {
        routes->Reset();
    }
    // Up to two popups may stand over the menu when a benchmark is started from one.
    Navigation::ClosePopup();
    Navigation::ClosePopup();
}

void ZemlinBenchmark::Terminate() {
    Benchmark::Terminate();
    Navigation::PushScreen(UIScreens::PAUSE_SCREEN);
    RouteManager::SetUseBenchmarkRoute(false);
    SetCollisionsStep::SetRunnerCollisions(true);
    ScreenSleep::SetTimeout(_originalScreenTimeout);
    CoroutineUtil::StartCoroutine(ReturnToHomeScreen());
}

Routine ZemlinBenchmark::ReturnToHomeScreen() {
    // Lets the pause screen pushed by Terminate stand for a frame before the game is left for the
    // main menu.
    co_await NextFrame();
    Navigation::GoToMainMenuFromGame();
    Navigation::ClosePopup();
}

Shared<IBenchmarkProcessor> ZemlinBenchmark::CreateProcessor() {
    return MakeShared<GoogleSheetsProcessor>(ZemlinBenchmarkContainer::SelectedBencharmProcessorPostfix(),
                                             SpreadsheetSettings::BENCHMARK_SPREADSHEET_ID.Get(),
                                             SpreadsheetSettings::BENCHMARK_SCRIPT_URL.Get());
}

}  // namespace zemlin
