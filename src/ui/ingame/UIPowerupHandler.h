#pragma once

// The timers of the running power-ups near the bottom of the in-run screen: up to eight slots, longest time left
// first, in pairs from the bottom corners; while the in-run power-up buttons are in view, all in one column on the
// right, clear of the buttons.

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class UIPowerupHelper;

class UIPowerupHandler : public Component {
public:
    static void Describe(TypeBuilder<UIPowerupHandler>& type);

    static constexpr int MAX_SHOWABLE_PROGRESS_BARS = 8;

    Ref<UIPowerupHelper> PowerupPrefab;  ///< One slot.

    const std::vector<Ref<UIPowerupHelper>>& Slots() const { return _powerupSlots; }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EachFrame() override;

    void SetPowerupSlotPosition(int index);
    void AnchorSlot(int index);
    void OnButtonsShow();
    void OnButtonsHide();
    void SetButtonsShowing(bool showing);
    static void DisableSlot(UIPowerupHelper& slot);

    int _screenOffset = 26;  ///< Units: the side margin, and four times the gap between rows.
    int _bottomOffset = 5;   ///< Units.
    std::vector<Ref<UIPowerupHelper>> _powerupSlots;
    bool _isPowerupButtonsShowing = false;
    int previousSlotAmountLastFrame = 0;
};

}  // namespace zemlin
