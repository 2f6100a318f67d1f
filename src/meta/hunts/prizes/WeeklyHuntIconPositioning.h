#pragma once

#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Sizes and places a prize icon for the spot it shows in.
class WeeklyHuntIconPositioning : public Component {
public:
    ENGINE_NESTED_ENUM(IconPlacement, NotSet = 0, FrontUIButton = 1, CelebrationPopup = 2, WeeklyHuntPopupActive = 3,
                       WeeklyHuntPopupInactive = 4, SlideIn = 5, IngameCounter = 6, IngameCounterBackground = 7,
                       WeeklyHuntPageProgress = 8);

    static void Describe(TypeBuilder<WeeklyHuntIconPositioning>& type);

    // The 3D prize icons of the hunt page and the in-run counter.
    static constexpr Vec3 MODEL_ICON_POSITION_OFFSET{0.5f, 7, 0};
    static constexpr Vec3 MODEL_ICON_ROTATION{5, 8, -9};
    static constexpr Vec3 MODEL_ICON_SCALE_OFFSET{0.9f, 0.9f, 0.9f};
    static constexpr Vec3 INGAME_COUNTER_SCENEOBJECT_POSITION{100, -7, 0};
    static constexpr float HUNT_BG_SCALE_OFFSET = -2;

    /// Sizes the icon and places it once more.
    void ForceUpdate();
    void SetSize();
    void SetPosition();

    IconPlacement _placement = IconPlacement::NotSet;
    /// Place once, then switch the component off; otherwise it places the icon every frame.
    bool RUN_ONCE = true;
    float HEIGHT_PAGE_PROGRESS = 28;  ///< UI units.
    Vec2 PAGE_ICON_POSITION{10.9f, 0.31f};
    float HEIGHT_INGAME = 31;
    Vec2 INGAME_COUNTER_ICON_POSITION{-18, -15.4f};
    Vec2 INGAME_COUNTER_BACKGROUND_POSITION{-31.6f, 0};
    float HEIGHT_SLIDE_IN = 33;
    Vec2 SLIDEIN_ICON_POSITION{37, 1};
    float HEIGHT_CELEBRATION_POPUP = 30;
    float CELEBRATION_POPUP_ICON_PADDING = 4;
    float CELEBRATION_POPUP_ICON_Y_OFFSET = 1;

private:
    void WhenCreated() override { ForceUpdate(); }
    void EachFrame() override { Place(); }
    void Place();
    float HeightForPlacement() const;
};

}  // namespace zemlin
