#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "data/options/AgeRestriction.h"
#include "engine/input/InputFeed.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/render/Display.h"
#include "engine/runtime/time/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "save/facades/AdsSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "startup/Startup.h"
#include "support/TestScene.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIStartGameButton.h"

namespace zemlin {

/// For a fresh data folder, before the game starts: a player who has told a grown-up's age and allowed the ads, so that
/// the front screen asks neither.
inline void AnswerFirstLaunchQuestions() {
    SaveManager::Init();
    const DateTime now = WallClock::Local();
    UserSave::SetAgeRestrictionInputVersion(AgeRestriction::AGE_RESTRICTION_VERSION_DEFAULT);
    UserSave::SetAgeRestrictionInputMonth(now.Month());
    UserSave::SetAgeRestrictionInputYear(now.Year() - 30);
    AdsSave::SetBehavioralAdsAllowed(true);
    SaveManager::Save();
}

/// Whether a tap on the front screen's play button would start a run: the button takes taps only once the screen has
/// come in. Most of the screen is that button, its middle included.
inline bool FrontScreenTakesPlay() {
    const Ref<SceneObject> front = Navigation::GetScreenFromCache(UIScreens::FRONT_SCREEN);
    const Ref<UIStartGameButton> button = front ? front->GetInChildren<UIStartGameButton>() : Ref<UIStartGameButton>();
    const Ref<Collider> collider = button ? button->Owner().Get<Collider>() : Ref<Collider>();
    return collider && collider->Enabled() && button->Owner().IsActive();
}

/// Starts the game as `./run` does, for a player whose first-launch questions are answered. `onThePhone` runs once the
/// phone and the servers are set up, before the save opens.
inline void LaunchTheGame(const Startup& startup, const std::function<void()>& onThePhone = {}) {
    startup.Prepare();
    if (onThePhone) {
        onThePhone();
    }
    AnswerFirstLaunchQuestions();
    startup.OpenFirstScene();
}

/// Waits for the front screen to take taps, then taps its play button, in the middle of the screen, held for the
/// frame that `frame` steps.
inline void TapPlay(TestScene& scene, const std::function<void()>& frame) {
    using namespace std::chrono_literals;
    EXPECT_TRUE(scene.RunUntil(&FrontScreenTakesPlay, 10s)) << "the front screen comes in";
    const Vec2 middle(static_cast<float>(Display::Width()) / 2, static_cast<float>(Display::Height()) / 2);
    InputFeed::Press(middle);
    frame();
    InputFeed::Lift(middle);
}

}  // namespace zemlin
