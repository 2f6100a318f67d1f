/*
 * Applies a promotion's colours, texts, sticker and remaining time to widgets that a popup passes
 * in. The functions keep no state of their own: the caller holds the timer that
 * CreatePromotionTimer returns and later gives it to StartPromotionTimer, which accepts null.
 */
#include "ui/popups/promotions/PromotionPopupParts.h"

#include "data/texts/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "meta/events/promotions/PromotionDefinition.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {

void ColorPromotionBeams(const Ref<Sprite>& background, const Ref<Sprite>& flash, Color flashColor, Color beamColor) {
    if (!background) {
        return;
    }
    for (Transform* child : background->Node().Children()) {
        // Children without a sprite are skipped, and deeper descendants are not visited. A null
        // flash equals none of the sprites found here, so they all take the beam colour.
        if (const Ref<Sprite> sprite = child->Owner().Get<Sprite>()) {
            sprite->SetColor(sprite == flash ? flashColor : beamColor);
        }
    }
}

Ref<TimerHelper> CreatePromotionTimer(const Ref<SceneObject>& prefab, const Ref<Transform>& container, Color content,
                                      Color background, HorizontalAlignment alignment) {
    if (!prefab || !container) {
        return nullptr;
    }
    const Ref<TimerHelper> timer = Instantiate(prefab, container)->Get<TimerHelper>();
    if (timer) {
        timer->SetTimerColors(content, background);
        timer->SetAlignment(alignment);
    }
    return timer;
}

void StartPromotionTimer(const Ref<TimerHelper>& timer, const PromotionDefinition& promotion,
                         const Ref<Layout>& timerLayout) {
    if (timer) {
        timer->StartTimer(promotion.TimeLeft());
    }
    // Aligned after the start, so that the layout works on a countdown that is already running.
    // This happens even when there is no timer.
    if (timerLayout) {
        timerLayout->Align();
    }
}

void ShowPromotionTitles(const Ref<Label>& title, const Ref<Label>& subtitle, const PromotionDefinition& promotion) {
    SetText(title, Strings::Get(promotion.TitleId()));
    SetColor(title, promotion.TitleTextColor());
    SetText(subtitle, Strings::Get(promotion.SubtitleId()));
    SetColor(subtitle, promotion.SubtitleTextColor());
}

void ShowPromotionSticker(const Ref<TextureWidget>& sticker, const PromotionDefinition& promotion, bool placed) {
    if (!sticker) {
        return;
    }
    sticker->SetTexture(promotion.StickerTexture());
    if (!placed) {
        return;
    }
    const Vec2 position = promotion.StickerPosition();
    const Vec2 size = promotion.StickerSize();
    sticker->Node().SetLocalPosition({position.x, position.y, 0});
    // The casts drop the fraction, so a width of 128.9 becomes 128.
    sticker->SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

}  // namespace zemlin
