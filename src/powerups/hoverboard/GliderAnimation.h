#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "powerups/hoverboard/BoardAbility.h"

namespace engine {
class ClipPlayer;
class ClipState;
class MotionClip;
}  // namespace engine

namespace zemlin {

class Character;
class HoverboardBundle;
class HoverboardModelPreviewFactory;

/// The wings of a glider board: they open when the runner is in the air and close when it lands, and in the menus
/// follow the preview factory's glide. They rest closed.
class GliderAnimation : public Component {
public:
    static void Describe(TypeBuilder<GliderAnimation>& type);

    /// In a run: follows the runner's hang-times and landings, and the board's mounting.
    void AddEvents();
    /// In a menu preview: follows the factory's glide.
    void AddEvents(Ref<HoverboardModelPreviewFactory> factory);
    void RemoveEventHandling();

    void HandleOnSwitchToHoverboard(HoverboardBundle& bundle, const std::vector<BoardAbility>& abilities);
    void HandleOnHangtime();
    void HandleOnLanding(Character& character);
    void HandleOnClose();
    void HandleOnCloseMenu();
    void HandleOnOpenMenu();

    bool IsOpen() const { return _open; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void Play(const Ref<MotionClip>& clip);
    bool RunnerGrounded() const;

    Ref<MotionClip> _clipOpen;
    Ref<MotionClip> _clipClose;
    Ref<ClipPlayer> _animation;
    Ref<ClipState> _stateOpen;
    Ref<ClipState> _stateClose;
    Ref<zemlin::Character> _character;
    Ref<HoverboardModelPreviewFactory> _factory;
    bool _open = false;
};

}  // namespace zemlin
