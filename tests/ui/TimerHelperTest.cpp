/*
 * Checks the countdown timer in two parts: its ticking and its end event, with a simple set of
 * widgets, and the fitting of its background, with a row layout that measures clock and text. Both
 * fixtures create scene objects in their constructors, so each test makes its TestScene first, and
 * the ticking tests set the wall clock before they start a timer.
 */
#include <gtest/gtest.h>

#include "../presentation/Authoring.h"
#include "engine/runtime/time/WallClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/timers/TimeSpinner.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {
namespace {

// The smallest timer that can tick: a label, a clock sprite and a spinner, with no background or
// layout to fit.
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
        // The spinner sits on the clock's own object, next to the sprite whose fill it drives.
        SetField(*timer, "_timerSpinner", clock->Owner().Add<TimeSpinner>());
    }
};

TEST(TimerHelper, RaisesItsEndOnceHoweverOftenItIsStartedOrShown) {
    InFreshProcess([] {
        TestScene scene(20);
        WallClock::Set(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
        Countdown countdown;
        // Recording begins before the timer starts, so that no early end could be missed.
        const auto ended = scene.Record(countdown.timer->onTimerEnded);
        countdown.timer->StartTimer(Duration::Seconds(3));
        // The second start and the hiding and showing after it are each a chance to leave a second
        // tick running, which would raise the end twice.
        countdown.timer->StartTimer(Duration::Seconds(3));
        countdown.timer->Owner().SetActive(false);
        countdown.timer->Owner().SetActive(true);
        scene.Run(2s);
        EXPECT_EQ(ended.Count(), 0);
        // 6 s in all, well past the 3 s end, so that a repeated end would have time to show up in
        // the count.
        scene.Run(4s);
        EXPECT_EQ(ended.Count(), 1);
        EXPECT_EQ(countdown.label->Text().substr(0, 1), "0");
        // When the time is up, the clock rests at a fixed fill and no longer follows the spinner.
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
        // Long enough for the shown seconds to change, which proves that the timer was ticking
        // before it is stopped.
        scene.Run(2.1s);
        EXPECT_NE(countdown.label->Text(), before);
        countdown.timer->StopTimer();
        const std::string stopped = countdown.label->Text();
        // Brings the total to 12.1 s, beyond the 10 s the timer was given, so a timer still
        // ticking would have raised its end.
        scene.Run(10s);
        EXPECT_EQ(countdown.label->Text(), stopped);
        EXPECT_EQ(ended.Count(), 0);
        EXPECT_FALSE(countdown.timer->IsRunning());
    });
}

/// A clock and a label in a row that sizes the background, as the offer and event templates lay a timer out.
struct LaidOutCountdown {
    Ref<TimerHelper> timer;
    Ref<HorizontalLayout> row;
    Ref<Sprite> background;
    Ref<Label> label;

    static constexpr float MARGIN = 20;
    static constexpr int CLOCK_WIDTH = 20;
    static constexpr int LABEL_WIDTH = 60;

    LaidOutCountdown() {
        SceneObject& object = Scene::Create("Timer");
        object.Add<Widget>();
        background = object.AddChild("Background").Add<Sprite>();
        SceneObject& rowObject = object.AddChild("Row");
        rowObject.Add<Widget>();
        row = rowObject.Add<HorizontalLayout>();
        row->autosizeWidget = true;
        row->autosizeWidgetMargin = MARGIN;
        // The row measures its visible children, adds the margin and writes the resulting width to
        // the background.
        row->targetWidget = background;
        const Ref<Sprite> clock = rowObject.AddChild("Clock").Add<Sprite>();
        clock->SetSize(CLOCK_WIDTH, 20);
        label = rowObject.AddChild("Time").Add<Label>();
        label->SetSize(LABEL_WIDTH, 20);
        timer = object.Add<TimerHelper>();
        SetField(*timer, "_background", background);
        SetField(*timer, "_clockFrame", clock);
        SetField(*timer, "_timerTime", label);
        SetField(*timer, "_timerLayout", row);
    }
};

// Covers each alignment: the row's offset, the pivots of timer and row, and the widths before and
// after the clock is hidden. No frame is run, so the calls must lay everything out themselves.
TEST(TimerHelper, KeepsItsAnchoredSideAndFitsTheBackgroundToClockAndText) {
    const struct {
        HorizontalAlignment alignment;
        float rowX;
        Pivot pivot;
    } cases[] = {{HorizontalAlignment::Center, 0, Pivot::Centre},
                 {HorizontalAlignment::Right, -LaidOutCountdown::MARGIN / 2, Pivot::Right},
                 {HorizontalAlignment::Left, LaidOutCountdown::MARGIN / 2, Pivot::Left}};
    for (const auto& [alignment, rowX, pivot] : cases) {
        InFreshProcess([&] {
            TestScene scene;
            LaidOutCountdown countdown;
            countdown.timer->SetAlignment(alignment);
            EXPECT_EQ(countdown.row->alignment, alignment);
            EXPECT_EQ(countdown.row->Node().LocalPosition(), Vec3(rowX, 0, 0));
            EXPECT_EQ(countdown.timer->Owner().Get<Widget>()->GetPivot(), pivot);
            EXPECT_EQ(countdown.row->Owner().Get<Widget>()->GetPivot(), pivot);
            // Clock, label and margin: 20 + 60 + 20 = 100. Hiding the clock leaves 80.
            const int full = LaidOutCountdown::CLOCK_WIDTH + LaidOutCountdown::LABEL_WIDTH + 20;
            EXPECT_EQ(countdown.background->Width(), full);
            // The timer's own widget takes the background's width too, so whatever lays the timer
            // out sees its real size.
            EXPECT_EQ(countdown.timer->Owner().Get<Widget>()->Width(), full);

            countdown.timer->HideIcon();  // The row closes up over the clock.
            EXPECT_EQ(countdown.background->Width(), full - LaidOutCountdown::CLOCK_WIDTH);
            EXPECT_EQ(countdown.timer->Owner().Get<Widget>()->Width(), full - LaidOutCountdown::CLOCK_WIDTH);
        });
    }
}

// Widening the label behind the timer's back makes a refit visible: the background keeps its old
// width until the timer measures the row again.
TEST(TimerHelper, FitsTheBackgroundAgainOnlyWhenTheTextChangesLength) {
    InFreshProcess([] {
        TestScene scene(20);
        WallClock::Set(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
        LaidOutCountdown countdown;
        countdown.timer->StartTimer(Duration::Seconds(75));  // "1m 15s" for a while, then "59s".
        const int fitted = countdown.background->Width();
        countdown.label->SetSize(LaidOutCountdown::LABEL_WIDTH + 40, 20);  // As a wider text would, unseen.
        // About 73 s remain. The text has changed, but it still has as many characters as "1m
        // 15s", so there is no refit.
        scene.Run(2.1s);
        EXPECT_EQ(countdown.background->Width(), fitted) << countdown.label->Text();
        // 17.1 s in all leaves about 58 s. The minutes are gone and the text is shorter, so the
        // row is measured again and the 40 extra units now count.
        scene.Run(15s);
        EXPECT_EQ(countdown.background->Width(), fitted + 40) << countdown.label->Text();
    });
}

}  // namespace
}  // namespace zemlin
