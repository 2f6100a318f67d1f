#pragma once

#include "engine/math/Color.h"
#include "engine/runtime/time/Duration.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class Layout;

/// The time left on a store cell, beside a small clock. Its owner calls it every frame; it redraws only when the unit
/// it shows changes: hourly with a day or more left, each minute with an hour or more, each second below that.
class AlignTimer : public Component {
public:
    static void Describe(TypeBuilder<AlignTimer>& type);

    void SetTimeRemaining(Duration timeLeft);
    /// Of the text, the clock and its frame.
    void SetTimerColor(Color color);

private:
    static int UnitShown(Duration timeLeft);

    Ref<Label> _timeLabel;
    Ref<Layout> _timeLayout;
    Ref<Sprite> _clock;
    Ref<Sprite> _clockFrame;
    int _savedTime = -1;
    bool _shouldAlignTime = false;
};

}  // namespace zemlin
