/*
 * Decides when the hoverboard hint plays and moves its saved step on.
 * CheckIfShouldShowClickAnimation is the gate: it plays the hint directly while the tutorial is
 * unfinished and otherwise hands it to a timer. ShowClickingAnimation then tests the conditions
 * again, because the player may have used a board, paused or died before the timer fires.
 */
#include "ui/menus/boards/HoverboardClickAnimationManager.h"

#include "data/globals/DebugSwitches.h"
#include "foundation/frames/Timer.h"
#include "run/game/Game.h"
#include "save/facades/OnboardingSave.h"
#include "ui/helpers/HoverboardClickingAnimationHelper.h"

namespace zemlin {

namespace {

bool DebugShowsEveryRun() {
    return DebugSwitches::DEBUG_SHOW_HOVERBOARD_CLICK_ANIMATION_EACH_RUN;
}

Ref<Game> RunningGame() {
    return Game::IsInstantiated() ? Game::Instance() : Ref<Game>();
}

}  // namespace

bool HoverboardClickAnimationManager::HasPossibilityOfShowingClickAnimation() {
    return DebugShowsEveryRun() || (OnboardingSave::numberOfHoverboardsUsed() < 1 &&
                                    OnboardingSave::currentHoverboardTutorialStep() < TUTORIAL_OVER);
}

void HoverboardClickAnimationManager::CheckIfShouldShowClickAnimation() {
    if (!CanShowClickingAnimationInCurrentSession()) {
        return;
    }
    if (!OnboardingSave::isTutorialCompleted()) {
        ShowClickingAnimation();
        return;
    }
    // Plays during the tutorial leave the step at 0, so the first check that passes afterwards
    // moves it to 1 before the timer starts. When the hint plays, 1 becomes 2, which waits for
    // another session.
    if (OnboardingSave::currentHoverboardTutorialStep() == IN_TUTORIAL_RUN_STEP) {
        OnboardingSave::SetCurrentHoverboardTutorialStep(SECOND_STEP);
    }
    ShowClickingAnimationWithDelay(HOVERBOARD_CLICK_ANIMATION_DELAY);
}

bool HoverboardClickAnimationManager::CanShowClickingAnimationInCurrentSession() {
    // The switch skips the run, step and session tests, but only once the tutorial is done.
    if (DebugShowsEveryRun() && OnboardingSave::isTutorialCompleted()) {
        return true;
    }
    const Ref<Game> game = RunningGame();
    return game && game->IsFirstRun() && CanShowClickingAnimation() &&
           AreTutorialStepRequirementsReached(OnboardingSave::currentHoverboardTutorialStep());
}

// Step 1 passes only in the session recorded as the first with a non-tutorial run, step 2 only in
// a different one; from 3 on the hint is refused.
bool HoverboardClickAnimationManager::AreTutorialStepRequirementsReached(int tutorialStep) {
    const bool inFirstRunSession =
        OnboardingSave::firstNonTutorialRunSession() == OnboardingSave::currentSessionCount();
    switch (tutorialStep) {
        case IN_TUTORIAL_RUN_STEP:
            return true;
        case SECOND_STEP:
            return inFirstRunSession;
        case LAST_STEP:
            return !inFirstRunSession;
        default:
            return false;
    }
}

void HoverboardClickAnimationManager::ShowClickingAnimationWithDelay(float delay) {
    // The shared timer goes on through a pause; a hint that falls due while paused is refused and its step kept.
    Timer::ExecuteWithDelay(delay, Unowned([] { ShowClickingAnimation(); }));
}

void HoverboardClickAnimationManager::ShowClickingAnimation() {
    if (!CanShowClickingAnimation()) {
        return;
    }
    if (const Ref<HoverboardClickingAnimationHelper> helper = _helper) {
        helper->PlayAnimationAndDeactivate();
    }
    // After the tutorial the step advances even when no helper is set to play.
    if (OnboardingSave::isTutorialCompleted()) {
        OnboardingSave::SetCurrentHoverboardTutorialStep(OnboardingSave::currentHoverboardTutorialStep() + 1);
    }
}

bool HoverboardClickAnimationManager::CanShowClickingAnimation() {
    if (DebugShowsEveryRun()) {
        return true;
    }
    const Ref<Game> game = RunningGame();
    // With no game instantiated there is nothing paused or dead, so that half of the test does not
    // block the hint.
    return OnboardingSave::numberOfHoverboardsUsed() <= 0 && !(game && (game->IsPaused() || game->isDead));
}

}  // namespace zemlin
