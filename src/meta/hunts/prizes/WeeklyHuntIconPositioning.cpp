/*
 * Sizes a sprite and positions its node from the tunable numbers that belong to `_placement`. The
 * creation hook runs ForceUpdate, which sizes first and then places; the frame hook only places
 * again, so a later change of height or sprite shows only after another sizing call. Sizing and
 * placing switch on the same enum but cover different cases: the counter background is positioned,
 * yet its size is left alone.
 */
#include "meta/hunts/prizes/WeeklyHuntIconPositioning.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"
#include "ui/layout/Layout.h"

namespace zemlin {

ENGINE_REGISTER(WeeklyHuntIconPositioning);

void WeeklyHuntIconPositioning::Describe(TypeBuilder<WeeklyHuntIconPositioning>& type) {
    type.Base<Component>()
        .Field("_placement", &WeeklyHuntIconPositioning::_placement)
        .Field("RUN_ONCE", &WeeklyHuntIconPositioning::RUN_ONCE)
        .Field("HEIGHT_PAGE_PROGRESS", &WeeklyHuntIconPositioning::HEIGHT_PAGE_PROGRESS)
        .Field("PAGE_ICON_POSITION", &WeeklyHuntIconPositioning::PAGE_ICON_POSITION)
        .Field("HEIGHT_INGAME", &WeeklyHuntIconPositioning::HEIGHT_INGAME)
        .Field("INGAME_COUNTER_ICON_POSITION", &WeeklyHuntIconPositioning::INGAME_COUNTER_ICON_POSITION)
        .Field("INGAME_COUNTER_BACKGROUND_POSITION", &WeeklyHuntIconPositioning::INGAME_COUNTER_BACKGROUND_POSITION)
        .Field("HEIGHT_SLIDE_IN", &WeeklyHuntIconPositioning::HEIGHT_SLIDE_IN)
        .Field("SLIDEIN_ICON_POSITION", &WeeklyHuntIconPositioning::SLIDEIN_ICON_POSITION)
        .Field("HEIGHT_CELEBRATION_POPUP", &WeeklyHuntIconPositioning::HEIGHT_CELEBRATION_POPUP)
        .Field("CELEBRATION_POPUP_ICON_PADDING", &WeeklyHuntIconPositioning::CELEBRATION_POPUP_ICON_PADDING)
        .Field("CELEBRATION_POPUP_ICON_Y_OFFSET", &WeeklyHuntIconPositioning::CELEBRATION_POPUP_ICON_Y_OFFSET);
}

void WeeklyHuntIconPositioning::ForceUpdate() {
    SetSize();
    Place();
}

void WeeklyHuntIconPositioning::Place() {
    SetPosition();
    // With RUN_ONCE set, the placing done at creation already ends here, so the component switches
    // itself off before it has had a frame.
    if (RUN_ONCE) {
        SetEnabled(false);
    }
}

float WeeklyHuntIconPositioning::HeightForPlacement() const {
    switch (_placement) {
        case IconPlacement::CelebrationPopup:
            return HEIGHT_CELEBRATION_POPUP;
        case IconPlacement::SlideIn:
            return HEIGHT_SLIDE_IN;
        case IconPlacement::IngameCounter:
            return HEIGHT_INGAME;
        case IconPlacement::WeeklyHuntPageProgress:
            return HEIGHT_PAGE_PROGRESS;
        // Zero tells SetSize to leave the sprite untouched; a HEIGHT field set to 0 has the same
        // effect.
        default:
            return 0;
    }
}

void WeeklyHuntIconPositioning::SetSize() {
    const float height = HeightForPlacement();
    const Ref<Sprite> sprite = Owner().Get<Sprite>();
    if (height == 0 || !sprite) {
        return;
    }
    sprite->FreeAspect();
    sprite->UseNaturalSize();
    const glm::ivec2 natural = sprite->NaturalSize();
    // Avoids dividing by zero. A 60 by 40 sprite gets the ratio 1.5; one without a natural height
    // keeps its aspect free and still gets the height below.
    if (natural.y > 0) {
        sprite->LockAspect(AspectLock::FromHeight, static_cast<float>(natural.x) / static_cast<float>(natural.y));
    }
    sprite->SetHeight(static_cast<int>(std::lround(height)));
}

void WeeklyHuntIconPositioning::SetPosition() {
    Transform& node = Owner().Node();
    const auto placeAt = [&node](Vec2 position) { node.SetLocalPosition(Vec3(position.x, position.y, 0)); };
    switch (_placement) {
        case IconPlacement::CelebrationPopup: {
            // Unlike the cases that use placeAt, which set x and y and put z at 0, this one
            // replaces y alone and keeps x and z.
            const Vec3 local = node.LocalPosition();
            node.SetLocalPosition(Vec3(local.x, CELEBRATION_POPUP_ICON_Y_OFFSET, local.z));
            if (const Ref<Transform> parent = node.Parent()) {
                if (const Ref<Layout> layout = parent->Owner().Get<Layout>()) {
                    layout->padding = static_cast<int>(std::lround(CELEBRATION_POPUP_ICON_PADDING));
                }
            }
            break;
        }
        case IconPlacement::SlideIn:
            placeAt(SLIDEIN_ICON_POSITION);
            break;
        case IconPlacement::IngameCounter:
            placeAt(INGAME_COUNTER_ICON_POSITION);
            break;
        case IconPlacement::IngameCounterBackground:
            placeAt(INGAME_COUNTER_BACKGROUND_POSITION);
            break;
        case IconPlacement::WeeklyHuntPageProgress:
            placeAt(PAGE_ICON_POSITION);
            break;
        default:
            break;  // Placed by the screen's own layout.
    }
}

}  // namespace zemlin
