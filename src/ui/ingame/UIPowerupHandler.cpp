/*
 * Keeps a fixed pool of power-up timers and redraws them every frame from the list that GameStats
 * holds. The pool is built once at start; afterwards slots are only filled, shown, hidden or
 * moved, and entry i of the list is drawn by slot i. Where a slot stands depends on its index and
 * on one flag, which the show and hide events of the slide-in buttons set. Each event that is
 * obeyed places the whole pool again.
 */
#include "ui/ingame/UIPowerupHandler.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/layout/SideAnchor.h"
#include "foundation/application/SafeArea.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "ui/buttons/SlideinPowerupHelper.h"
#include "ui/ingame/UIPowerupHelper.h"

namespace zemlin {

ENGINE_REGISTER(UIPowerupHandler);

void UIPowerupHandler::Describe(TypeBuilder<UIPowerupHandler>& type) {
    type.Base<Component>()
        .Field("PowerupPrefab", &UIPowerupHandler::PowerupPrefab)
        .Field("_screenOffset", &UIPowerupHandler::_screenOffset)
        .Field("_bottomOffset", &UIPowerupHandler::_bottomOffset);
}

void UIPowerupHandler::WhenStarted() {
    // Without a prefab the pool stays empty, and the loops over it do nothing.
    if (PowerupPrefab) {
        for (int index = 0; index < MAX_SHOWABLE_PROGRESS_BARS; ++index) {
            const Ref<UIPowerupHelper> slot = Instantiate(PowerupPrefab, Ref<Transform>(&Node()));
            slot->Owner().SetName("Powerup" + std::to_string(index));
            // The slot joins the pool before it is placed, because AnchorSlot and
            // SetPowerupSlotPosition look it up there by index.
            _powerupSlots.push_back(slot);
            AnchorSlot(index);
            DisableSlot(*slot);
            SetPowerupSlotPosition(index);
        }
    }
    SlideinPowerupHelper::OnButtonsShow.Add(this, &UIPowerupHandler::OnButtonsShow);
    SlideinPowerupHelper::OnButtonsHide.Add(this, &UIPowerupHandler::OnButtonsHide);
}

void UIPowerupHandler::WhenDestroyed() {
    // The events belong to the class and not to an instance, so what WhenStarted added has to be
    // taken off when this object goes.
    SlideinPowerupHelper::OnButtonsShow.Remove(this, &UIPowerupHandler::OnButtonsShow);
    SlideinPowerupHelper::OnButtonsHide.Remove(this, &UIPowerupHandler::OnButtonsHide);
}

void UIPowerupHandler::DisableSlot(UIPowerupHelper& slot) {
    if (!slot.Owner().ActiveSelf()) {
        return;
    }
    if (slot.PowerupType() == UpgradeType::doubleMultiplier) {
        slot.ReturnToNormal();
    }
    slot.Owner().SetActive(false);
}

void UIPowerupHandler::AnchorSlot(int index) {
    const Ref<UIPowerupHelper>& slot = _powerupSlots[index];
    Ref<SideAnchor> anchor = slot->Owner().Get<SideAnchor>();
    if (!anchor) {
        anchor = slot->Owner().Add<SideAnchor>();
    }
    // SetPowerupSlotPosition makes the same test, and the two must agree: the x chosen there only
    // fits the corner chosen here.
    const bool left = !_isPowerupButtonsShowing && index % 2 == 0;
    anchor->side = left ? Pivot::BottomLeft : Pivot::BottomRight;
    anchor->container = Ref<Transform>(&Node());
    anchor->Reposition();
}

void UIPowerupHandler::SetPowerupSlotPosition(int index) {
    UIPowerupHelper& slot = *_powerupSlots[index];
    const bool left = !_isPowerupButtonsShowing && index % 2 == 0;
    const int height = slot.getSliderHeight();
    // Integer division: the default offset of 26 gives a gap of 6.
    const int gap = _screenOffset / 4;
    // On the right the slot starts its own width before the corner: an offset of 26 and a width of
    // 150 give 13 - 150 = -137.
    const int x = left ? _screenOffset : _screenOffset / 2 - slot.getSliderWidth();
    int y = 0;
    if (_isPowerupButtonsShowing) {
        // With a height of 40 and the default offsets, slot 3 gets 3 * 40 + 6 * 4 + 5 = 149 here,
        // and 1 * 40 + 6 * 2 + 5 = 57 in the paired rows below.
        y = index * height + gap * (index + 1) + _bottomOffset;
    } else {
        // Pairs in rows, the even slot on the left and the odd one level with it on the right.
        const int row = index / 2;
        y = row * height + gap * (row + 1) + _bottomOffset;
    }
    if (SafeArea::IsRestricted()) {
        y += SafeArea::OFFSET_BOTTOM();
    }
    slot.setContainerPosition(static_cast<float>(x), static_cast<float>(y), 0);
}

void UIPowerupHandler::OnButtonsShow() {
    SetButtonsShowing(true);
}

void UIPowerupHandler::OnButtonsHide() {
    SetButtonsShowing(false);
}

void UIPowerupHandler::SetButtonsShowing(bool showing) {
    const Ref<Game> game = Game::Instance();
    // After death the event is dropped, and both the flag and the slots stay as they were. With no
    // game at all it is still obeyed.
    if (game && game->isDead) {
        return;
    }
    _isPowerupButtonsShowing = showing;
    for (int index = 0; index < static_cast<int>(_powerupSlots.size()); ++index) {
        AnchorSlot(index);
        SetPowerupSlotPosition(index);
    }
}

void UIPowerupHandler::EachFrame() {
    const std::vector<Shared<ActivePowerup>>& powerups = GameStats::Instance().GetActivePowerups();
    const int filled = std::min(
        {static_cast<int>(powerups.size()), static_cast<int>(_powerupSlots.size()), MAX_SHOWABLE_PROGRESS_BARS});
    for (int index = 0; index < filled; ++index) {
        UIPowerupHelper& slot = *_powerupSlots[index];
        // Filled before it is switched on, so a slot coming into view already carries this frame's
        // power-up.
        slot.SetPowerupSlot(*powerups[index]);
        if (!slot.Owner().ActiveSelf()) {
            slot.Owner().SetActive(true);
        }
    }
    // Slots past `filled` need hiding only when the count changes. From 3 to 1, slots 1 and 2 go
    // off; on a rise the loop meets slots that are off already, and DisableSlot returns at once.
    if (filled == previousSlotAmountLastFrame) {
        return;
    }
    previousSlotAmountLastFrame = filled;
    for (int index = filled; index < static_cast<int>(_powerupSlots.size()); ++index) {
        DisableSlot(*_powerupSlots[index]);
    }
}

}  // namespace zemlin
