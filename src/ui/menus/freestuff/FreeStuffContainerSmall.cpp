/*
 * Fills a narrow cell from its payload: paint, icon and text first, then alignment, and last the
 * video controller that drives the button.
 */
#include "ui/menus/freestuff/FreeStuffContainerSmall.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"
#include "ui/menus/freestuff/FreeStuffScreen.h"

namespace zemlin {

ENGINE_REGISTER(FreeStuffContainerSmall);

void FreeStuffContainerSmall::Describe(TypeBuilder<FreeStuffContainerSmall>& type) {
    type.Base<FreeStuffCell>();
}

void FreeStuffContainerSmall::Setup(const SmallFreeStuffContainerPayload& payload) {
    Paint(payload);
    if (_icon) {
        _icon->SetSpriteName(payload.iconSpriteName);
        if (const Ref<FitSpriteToWidget> fit = _icon->Owner().Get<FitSpriteToWidget>()) {
            fit->FitNow();
        }
    }
    if (_description) {
        // Shown as it stands, such as "x3" for the hoverboard; the wide cell looks its description
        // up as a key instead.
        _description->SetText(payload.descriptionString);
    }
    AlignText();
    SetupIconStars();
    StartVideo();
    SubscribeAlignText();
}

void FreeStuffContainerSmall::JoinTvIcons() {
    // The screen goes through this list to refresh the TV logos and empties it before each
    // rebuild.
    FreeStuffScreen::tvIconsSmall.push_back(Ref<FreeStuffContainerSmall>(this));
}

}  // namespace zemlin
