/*
 * Builds the select button and the countdown inside a popup's slot, and writes the paired lists of
 * its analytics. Either builder can return null, so callers test the result.
 */
#include "ui/popups/limited/LimitedPopupParts.h"

#include "data/colors/GlobalColorsGenerated.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {

Ref<SceneObject> InstantiateSelectButton(const Ref<SceneObject>& prefab, const Ref<Widget>& slot) {
    if (!prefab || !slot) {
        return nullptr;
    }
    const Ref<SceneObject> button = Instantiate(prefab, Ref<Transform>(&slot->Node()));
    button->Node().SetLocalPosition(Vec3(0));
    // A prefab whose root has no widget keeps its own width.
    if (const Ref<Widget> widget = button->Get<Widget>()) {
        widget->SetWidth(slot->Width());
    }
    return button;
}

Ref<TimerHelper> InstantiateOfferTimer(const Ref<SceneObject>& prefab, const Ref<Widget>& slot) {
    if (!prefab || !slot) {
        return nullptr;
    }
    // Looks on the prefab's root only; without the component there, the result is null.
    const Ref<TimerHelper> timer = Instantiate(prefab, Ref<Transform>(&slot->Node()))->Get<TimerHelper>();
    if (timer) {
        timer->SetTimerColors(GlobalColorsGenerated::DISCOUNT_STICKER_LABEL_COLOR.ToColor(),
                              GlobalColorsGenerated::DISCOUNT_STICKER_COLOR.ToColor());
    }
    return timer;
}

void AppendAnalyticsPair(std::string& keys, std::string& values, const std::string& key, bool bought) {
    // The lists are matched by position, so a ";" inside a key would shift the pairs after it.
    keys += key + ";";
    values += bought ? "yes;" : "no;";
}

}  // namespace zemlin
