#include "ui/menus/challenges/Page.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"
#include "foundation/application/SafeArea.h"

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
        own->SetHeight(own->Height() - SafeArea::OFFSET_TOP() - SafeArea::OFFSET_BOTTOM());
        Vec3 local = Node().LocalPosition();
        local.y += static_cast<float>(SafeArea::OFFSET_BOTTOM());
        Node().SetLocalPosition(local);
    }
}

}  // namespace zemlin
