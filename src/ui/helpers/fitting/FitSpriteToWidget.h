/*
 * Ties a fitting rule to a moment in the component's life. Each engine callback passes its own
 * moment to FitAt, which runs FitNow only if that is the chosen one. Callers can also call FitNow
 * themselves, whatever moment is chosen.
 */
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

/// Puts a sprite over a container widget and sizes it by a fitting rule, at a moment of its choosing or on request.
class FitSpriteToWidget : public Component {
public:
    static void Describe(TypeBuilder<FitSpriteToWidget>& type);

    ENGINE_NESTED_ENUM(FittingMode, Constrain = 0, Fill = 1, FitWidth = 2, FitHeight = 3, Stretch = 4, PixelPerfect = 5,
                       MaxSize = 6);
    // Off matches no callback, so the sprite is then fitted only on request. The three update
    // moments fit again and again, which follows a container that changes size.
    ENGINE_NESTED_ENUM(Execute, Off = 0, OnEnable = 1, OnStart = 2, OnUpdate = 3, OnFixedUpdate = 4, OnLateUpdate = 5);

    Ref<Widget> widgetContainer() const { return _widgetContainer; }
    // Takes effect at the next fit; call FitNow to see it at once.
    void SetWidgetContainer(Ref<Widget> container) { _widgetContainer = std::move(container); }

    void FitNow();

    FittingMode fittingMode = FittingMode::Constrain;

private:
    void WhenEnabled() override { FitAt(Execute::OnEnable); }
    void WhenStarted() override { FitAt(Execute::OnStart); }
    void EachFrame() override { FitAt(Execute::OnUpdate); }
    void EachFixedStep() override { FitAt(Execute::OnFixedUpdate); }
    void LateInFrame() override { FitAt(Execute::OnLateUpdate); }
    void FitAt(Execute moment) {
        if (_execute == moment) {
            FitNow();
        }
    }

    void Fit(FittingMode mode, int nativeWidth, int nativeHeight);

    Ref<Sprite> _spriteToFit;
    Ref<Widget> _widgetContainer;
    Execute _execute = Execute::Off;
};

}  // namespace zemlin
