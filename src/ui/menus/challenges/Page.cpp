#include "ui/menus/challenges/Page.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Pivot.h"
#include "engine/widgets/Widget.h"
#include "foundation/application/SafeArea.h"
#include "ui/colors/ColorData.h"
#include "ui/menus/challenges/PageTop.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {

ENGINE_REGISTER(Page);

void Page::Describe(TypeBuilder<Page>& type) {
    type.Base<Component>().Field("topContainer", &Page::topContainer);
}

void Page::TopAlign(Ref<Widget> pageGuideWidget) {
    const Ref<Widget> own = Owner().Get<Widget>();
    if (!own || !pageGuideWidget) {
        return;
    }
    own->SetHeight(pageGuideWidget->Height());
    // World corners run bottom left, top left, top right, bottom right.
    const float guideTop = pageGuideWidget->WorldCorners()[1].y;
    const float ownTop = own->WorldCorners()[1].y;
    Vec3 position = Node().Position();
    position.y += guideTop - ownTop;
    Node().SetPosition(position);
    if (SafeArea::IsRestricted()) {
        // The page gives up the notch at its top, under the lowered top bar, and the home bar at its foot. Hung by
        // its foot, it would rise by the home bar; hung by another point, it rises by what keeps its top under the
        // bar.
        const float top = static_cast<float>(SafeArea::OFFSET_TOP());
        const float shorter = top + static_cast<float>(SafeArea::OFFSET_BOTTOM());
        own->SetHeight(own->Height() - static_cast<int>(shorter));
        Vec3 local = Node().LocalPosition();
        local.y += (1 - PivotFraction(own->GetPivot()).y) * shorter - top;
        Node().SetLocalPosition(local);
    }
}

FooterButton::FooterPayload Page::ChallengesFooterPayload() {
    FooterButton::FooterPayload payload;
    if (const Ref<ColorData> colors = ColorData::instance()) {
        payload.colorScheme.original = Color32::From(colors->myTourFooterColorMain);
        payload.colorScheme.selected = Color32::From(colors->myTourFooterColorSelected);
        payload.colorScheme.light = Color32::From(colors->myTourFooterColorLight);
    }
    payload.width = FOOTER_BUTTON_WIDTH;
    return payload;
}

Ref<TimerHelper> Page::MakeSlotTimer(PageTop& top, const Ref<TimerHelper>& timerPrefab) {
    if (!timerPrefab) {
        return nullptr;
    }
    const Ref<SceneObject> made = top.MakeSlotItem(
        [&timerPrefab](Ref<Widget> slot) {
            const Ref<TimerHelper> timer = Instantiate(timerPrefab, Ref<Transform>(&slot->Node()));
            timer->Node().SetLocalPosition(Vec3(0));
            return Ref<SceneObject>(&timer->Owner());
        },
        "TimerHelper");
    return made ? made->Get<TimerHelper>() : nullptr;
}

}  // namespace zemlin
