#include <gtest/gtest.h>

#include "../presentation/Authoring.h"
#include "engine/runtime/time/WallClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/timers/TimeSpinner.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {
namespace {

struct Countdown {
    Ref<TimerHelper> timer;
    Ref<Label> label;
    Ref<Sprite> clock;

    Countdown() {
        SceneObject& object = Scene::Create("Timer");
        object.Add<Widget>();
        label = object.AddChild("Time").Add<Label>();
        clock = object.AddChild("Clock").Add<Sprite>();
        timer = object.Add<TimerHelper>();
        SetField(*timer, "_timerTime", label);
        SetField(*timer, "_animatedClock", clock);
        SetField(*timer, "_timerSpinner", clock->Owner().Add<TimeSpinner>());
    }
};

TEST(TimerHelper, RaisesItsEndOnceHoweverOftenItIsStartedOrShown) {
    InFreshProcess([] {
        TestScene scene(20);
        WallClock::Set(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
        Countdown countdown;
        const auto ended = scene.Record(countdown.timer->onTimerEnded);
        countdown.timer->StartTimer(Duration::Seconds(3));
        countdown.timer->StartTimer(Duration::Seconds(3));
        countdown.timer->Owner().SetActive(false);
        countdown.timer->Owner().SetActive(true);
        scene.Run(2s);
        EXPECT_EQ(ended.Count(), 0);
        scene.Run(4s);
        EXPECT_EQ(ended.Count(), 1);
        EXPECT_EQ(countdown.label->Text().substr(0, 1), "0");
        EXPECT_FLOAT_EQ(countdown.clock->FillAmount(), 0.66f);
        EXPECT_TRUE(countdown.timer->IsRunning());  // Until it is stopped.
    });
}

TEST(TimerHelper, StopsTicking) {
    InFreshProcess([] {
        TestScene scene(20);
        WallClock::Set(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
        Countdown countdown;
        const auto ended = scene.Record(countdown.timer->onTimerEnded);
        countdown.timer->StartTimer(Duration::Seconds(10));
        const std::string before = countdown.label->Text();
        scene.Run(2.1s);
        EXPECT_NE(countdown.label->Text(), before);
        countdown.timer->StopTimer();
        const std::string stopped = countdown.label->Text();
        scene.Run(10s);
        EXPECT_EQ(countdown.label->Text(), stopped);
        EXPECT_EQ(ended.Count(), 0);
        EXPECT_FALSE(countdown.timer->IsRunning());
    });
}

}  // namespace
}  // namespace zemlin
